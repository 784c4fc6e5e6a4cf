/* Object-like and function-like macros, rescanning, # and ##. */
#define N 10
#define TWICE(a) ((a) + (a))
#define SQ(a) ((a) * (a))
#define CALL(f, v) f(v)
#define NEG -1
#define EMPTY
#define PLUS +
#define ID(x) x
#define CAT3(a, b, c) a ## b ## c
#define STR(x) #x
#define XSTR(x) STR(x)
#define LOG(fmt, ...) printf(fmt, ## __VA_ARGS__)
#define NAMED(fmt, args...) printf(fmt, args)
#define SELF SELF + 1
#define A B
#define B A
#define ARR(i) tab[i]

int a = N;
int b = TWICE(N) + SQ(N + 1);
int c = CALL(SQ, 3) + CALL(TWICE, CALL(SQ, 2));
int d = -NEG - -NEG;
int e = 1 PLUS+ 2 PLUS PLUS 3;
int f EMPTY = EMPTY 4;
int g = CAT3(1, 2, 3) + CAT3(x, , y) + CAT3(, , z);
char *h = STR(a + b) XSTR(N) STR("q\"" '\'') STR(  spaced   out  );
int i = SELF;
int j = A + B;
int k = ID(ID(ID(N)));
int l = ARR(ARR(2));
LOG("x");
LOG("x %d", 1);
NAMED("y %d %d", 1, 2);
int m = TWICE
(
  7
);
int n = ID(N) ID (N) ID;
int o = CAT3(<, <, =) CAT3(-, >, );
char *p = __FILE__;
int q = __LINE__;
#define LINE_OF_USE __LINE__
int r = LINE_OF_USE;
#undef N
int s = N;
#define N 20
int t = N;
#define PARENS(x) (x)
int u = PARENS((1, 2));
int v = ID(((1, 2), 3));
int w = ID({ (,) });
int cl = FROM_COMMAND_LINE; int ed = EMPTY_DEF 1;
