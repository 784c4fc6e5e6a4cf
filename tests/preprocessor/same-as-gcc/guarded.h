#ifndef GUARDED
#define GUARDED 6
int from_guarded;
#endif
