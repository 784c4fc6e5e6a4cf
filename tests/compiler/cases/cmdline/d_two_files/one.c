char b[SIZE];
#define L 3
T x;
