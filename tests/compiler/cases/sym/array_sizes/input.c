char n[-5];
char m[5;
char big[40000];
int ibig[20000];
char ok[32767];
