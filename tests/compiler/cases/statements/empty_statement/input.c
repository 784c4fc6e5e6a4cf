int a, b;
f()
{
	;
}
