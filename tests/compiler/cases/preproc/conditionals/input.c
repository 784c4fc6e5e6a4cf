#ifdef A
#ifdef B
int x;
#else
int y;
#endif
int z;
#endif
int w;
#ifndef Z80
int no;
#else
int yes;
#endif
  #ifdef brennc trailing text is ignored
int t;
#endif
#ifndef
NOTDEF
int nameonnextline;
#endif
#ifdef OPEN
int never;
