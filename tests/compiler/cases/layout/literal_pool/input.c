main()
{
	puts("abcdefghijklmnopqr");
}
