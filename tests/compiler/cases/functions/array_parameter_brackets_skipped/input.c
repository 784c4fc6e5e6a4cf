f(t, s, n) int t[
]; char s[; int n;
{
	return *t + s[1] + n;
}
