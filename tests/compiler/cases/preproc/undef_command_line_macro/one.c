#undef DBG
int one;
