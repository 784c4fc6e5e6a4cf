int  x		5;
