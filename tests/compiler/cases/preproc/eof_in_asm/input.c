int a;
#asm
 ld a,1
	ret
