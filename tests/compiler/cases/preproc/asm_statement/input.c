#define N 10
main()
{
	asm("\tld a,N\n");
	asm("\tld a,1\n" "\tret\n");
	asm(
	  "\tnop" "\n");
	asm("x\\y\0z");
	asm(5);
}
