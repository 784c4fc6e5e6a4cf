int a;
5;
