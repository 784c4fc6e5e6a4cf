int a, b;
f()
{
	asm("\tnop\n" "\tdi\n");
}
