char c[SIZE];
#ifdef L
int leaked;
#endif
T y;
