f(a, b) register char a; register b;
{
	return a;
}
