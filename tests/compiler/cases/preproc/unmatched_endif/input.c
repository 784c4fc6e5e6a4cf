#endif
#else
int x;
#if 0
int y;
#endif
