int a, b;
f()
{
	while (1) ;
}
