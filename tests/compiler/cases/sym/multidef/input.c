int x;
char x[10];
int counter_first;
int counter_second;
