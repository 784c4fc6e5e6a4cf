int a, b;
f()
{
	switch (a) {
	case 1:
		b = 1;
		break;
	case 2:
		b = 2;
	}
}
