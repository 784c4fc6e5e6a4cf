#define A 3
#undef A
#ifdef A
int bad;
#endif
#undef NOTDEF
#undef 9
int ok;
