main()
{
	puts("abcdefg");
	puts("hijklmn");
}
