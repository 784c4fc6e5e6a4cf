#define N 10
#define S short
#define F(a) a
#define X 1 /* one */
char a[N];
S y;
char x[X];
int bad N;
F;
