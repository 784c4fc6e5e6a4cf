int d1;
