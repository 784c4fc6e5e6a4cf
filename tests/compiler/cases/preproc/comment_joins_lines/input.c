int a /* from here
to here */ , b;
int c /* and
again */ 5;
