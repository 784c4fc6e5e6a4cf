/* break and continue in nested loops whose bodies declare locals: the
   stack must come out level however a body is left. */
#include "calc.h"
show(v) int v; { printd(v); putchar(' '); }
main()
{
	int i, total, cnt;
	total = 0;
	for (i = 0; i < 5; i++) {
		int j;
		j = 0;
		while (1) {
			int k;
			char pad[3];
			k = i * 10 + j;
			j++;
			if (j > 4) break;
			if (j % 2) continue;
			total += k;
		}
		if (i == 3) continue;
		total += 1000;
	}
	show(total);
	do { int z; z = 5; total -= z; if (total < 9000) break; } while (1);
	show(total);
	cnt = 0;
	for (i = 0; i < 2000; i++) {
		int a;
		char b[3];
		a = i;
		if (a & 1) continue;
		cnt++;
	}
	show(cnt);
	cnt = 0;
	i = 0;
	while (i < 300) {
		int x, y;
		i++;
		x = 0;
		do {
			char c;
			int q;
			x++;
			if (x == 2) continue;
			if (x > 3) break;
			cnt++;
		} while (x < 10);
	}
	show(cnt);
	newline();
}
