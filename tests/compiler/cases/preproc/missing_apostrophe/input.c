main()
{
	'x
}
