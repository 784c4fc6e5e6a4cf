int a, b;
f()
{
	switch (a) {
	case 'a':
	case -1:
	default:
		b = 3;
	}
}
