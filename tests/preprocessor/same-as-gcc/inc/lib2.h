#define LIB2 4
int from_lib2;
