#define end stop
int end;
#define	X 1
#define	X 2
char x[X];
#define
