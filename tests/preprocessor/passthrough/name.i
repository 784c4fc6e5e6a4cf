#name "GAME"
#name "Joe's game"
int a; /*$C*/
int b;
/*$-C*/
int c;
int d;
