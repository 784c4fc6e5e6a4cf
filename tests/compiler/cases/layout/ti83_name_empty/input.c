#name ""
int x;
