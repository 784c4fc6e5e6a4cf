int a;
char *q;
f()
{
	q = "ab" "cd";
}
