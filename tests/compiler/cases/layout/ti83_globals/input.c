char c, s[3];
int i;
