f(s) char s[];
{
	return s[1];
}
