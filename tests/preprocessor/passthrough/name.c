/* #name lines reach the compiler unexpanded; so do the C switches of comments. */
#define GAME "not this"
#name "GAME"
# name "Joe's game"
int a; /*$C*/
int b;
/* costs $-C */ int c;
/* $c and $X mean nothing */ int d;
