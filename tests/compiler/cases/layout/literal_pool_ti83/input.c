#name "Pool"
main()
{
	puts("ab\tc");
	puts("x" "y");
}
