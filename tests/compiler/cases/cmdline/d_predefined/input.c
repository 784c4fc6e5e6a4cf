char z[Z80];
