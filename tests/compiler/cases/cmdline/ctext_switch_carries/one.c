int one;
/*$C*/
