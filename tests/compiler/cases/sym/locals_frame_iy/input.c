f()
{
	int i;
	i;
}
