int a; /*$C*/
int b;
int c; /*$-C*/
int d;
int e; /*$c*/
int f;
