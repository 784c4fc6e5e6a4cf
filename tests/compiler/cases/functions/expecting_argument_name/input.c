f(a) int b;
{
}
