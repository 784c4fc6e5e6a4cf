int x;
"abc
