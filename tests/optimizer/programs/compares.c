/* expect: 22987 */
/* Signed comparisons with constants at the edges of their bytes, each of
   the four operators on a word held in BC, in the frame, in DE and in HL:
   the optimizer writes each in line. The value is the host's (16-bit
   arithmetic). */
int xs[14];
int k;

#define T(K) if (x < K) s = s + 1; if (x <= K) s = s + 2; if (x > K) s = s + 4; if (x >= K) s = s + 8; s = s * 3;
#define ALL T(-32768) T(-32767) T(-257) T(-256) T(-1) T(0) T(1) T(127) T(128) T(255) T(256) T(512) T(32766) T(32767)

inbc(x) int x;
{
	int s;
	s = 0;
	ALL
	return s;
}

inframe(x, y) int x, y;
{
	int s;
	s = y;
	ALL
	return s + y + x;
}

element(i) int i;
{
	int s;
	s = 0;
#undef T
#define T(K) if (xs[i] < K) s = s + 1; if (xs[i] <= K) s = s + 2; if (xs[i] > K) s = s + 4; if (xs[i] >= K) s = s + 8; s = s * 3;
	ALL
	return s;
}

sum(x, d) int x, d;
{
	int s;
	s = 0;
#undef T
#define T(K) if (x + d < K) s = s + 1; if (x + d <= K) s = s + 2; if (x + d > K) s = s + 4; if (x + d >= K) s = s + 8; s = s * 3;
	ALL
	return s;
}

main()
{
	int i, h;
	xs[0] = -32768; xs[1] = -32767; xs[2] = -257; xs[3] = -256; xs[4] = -1; xs[5] = 0; xs[6] = 1;
	xs[7] = 128; xs[8] = 255; xs[9] = 256; xs[10] = 511; xs[11] = 512; xs[12] = 32766; xs[13] = 32767;
	h = 0;
	for (i = 0; i < 14; i++) {
		h = h * 7 + inbc(xs[i]);
		h = h * 7 + inframe(xs[i], 0);
		h = h * 7 + element(i);
		h = h * 7 + sum(xs[i] - 1, 1);
	}
	return h;
}
