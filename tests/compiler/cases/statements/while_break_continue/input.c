int a, b;
f()
{
	while (a) {
		if (b) break;
		continue;
	}
}
