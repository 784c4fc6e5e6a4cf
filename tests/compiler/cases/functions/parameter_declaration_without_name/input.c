f(a) int ;
{
}
