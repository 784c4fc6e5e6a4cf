#define N 4
int a;
char b[N]; /* last */ char c;