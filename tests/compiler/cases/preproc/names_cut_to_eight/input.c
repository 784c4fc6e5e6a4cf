#define abcdefgh 5
char s[abcdefghijk];
char t[abcdefgh];
