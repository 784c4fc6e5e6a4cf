char a['x'];
int b;
