/* hello.c: greets from the calculator */
char *msg;

main()
{
	msg = "Hello, world!";
}
