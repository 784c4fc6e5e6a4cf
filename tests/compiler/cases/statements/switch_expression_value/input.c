int a, b;
f()
{
	switch (a + 1) ;
}
