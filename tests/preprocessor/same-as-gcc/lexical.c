/* Comments, spliced lines, strings and character constants. */
int a = 1; /* a comment */ int b = 2;
int c = /* a comment
over two lines */ 3;
int d = 4; // a line comment
int e = 5\
6;
#def\
ine SPLIT 7
int f = SPLIT;
char *g = "N /* not a comment */ // nor this";
#define N 8
char *h = "N" 'N' "\"N\"";
int i = N/**/N;
int j = 1.5e+3 + 0x1p-2 + .5 + 1e-N;
int k = a+++b, l = a---b, m = a->b, n = a ... b;
   #   define INDENTED 9
int o = INDENTED;
#
int p = L'x' + u8"y"[0] + L"N";
