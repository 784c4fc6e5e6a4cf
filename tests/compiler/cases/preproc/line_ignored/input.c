#line 5 "x.c"
int x;
# anything else
int y;
