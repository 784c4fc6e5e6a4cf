int x; /* count */

char c;
