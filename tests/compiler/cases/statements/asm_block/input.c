int a, b;
f()
{
#asm
  ld a,(hl) ; note
#endasm
	a = 1;
}
