int a, b;
f()
{
#define X 1
#line 5
	a = 1;
}
