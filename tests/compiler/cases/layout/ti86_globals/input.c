char c;
int i;
char *p;
int *q;
char s[10];
int a[10];
