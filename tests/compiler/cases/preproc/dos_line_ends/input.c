#define N 3
char a[N];
#asm
	nop
#endasm
main()
{
}
