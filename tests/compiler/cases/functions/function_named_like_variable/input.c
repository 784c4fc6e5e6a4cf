int g;
g()
{
}
