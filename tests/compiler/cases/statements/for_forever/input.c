int a, b;
f()
{
	for (;;) {
		if (a) continue;
		break;
	}
}
