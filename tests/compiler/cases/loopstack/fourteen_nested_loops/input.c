int a, b;
f()
{
	while (a)
	while (a)
	while (a)
	while (a)
	while (a)
	while (a)
	while (a)
	while (a)
	while (a)
	while (a)
	while (a)
	while (a)
	while (a)
	while (a)
	{
		b = 1;
		break;
	}
}
