#name "Space Race"
int x;
