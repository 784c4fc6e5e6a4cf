int 5x;
int y, *;
