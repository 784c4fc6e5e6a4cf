f(a, a) int a;
{
}
