#define X X
#define A B
#define B A
#define G (G)
int X;
int A;
char g[G];
int ok;
