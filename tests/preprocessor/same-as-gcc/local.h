#define LOCAL 1
int from_local;
