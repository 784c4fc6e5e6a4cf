#name "Keeps"
int a;
