int a, b;
f()
{
	while (a) {
		switch (b) {
		case 1:
			continue;
		case 2:
			break;
		}
	}
}
