six() { char a[6]; }
five() { char a[5]; }
seven() { char a[7]; }
one() { char c; }
two() { int i; }
eight() { int i; char b[8]; }
none() { }
