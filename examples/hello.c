/* hello.c: greets from the calculator */
#include "calc.h"
char *msg;

main()
{
	msg = "Hello, world!";
	puts(msg);
}
