int a;
main()
{
	switch (a) {
	case 1:
		do a = 1;
	}
	return a;
}
