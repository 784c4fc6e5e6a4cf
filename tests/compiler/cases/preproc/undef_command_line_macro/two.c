#ifdef DBG
int leaked;
#endif
int two;
