int a, b;
f()
{
	switch (a) {
	default: ;
	default: ;
	}
}
