int a;
#asm extra words are ignored
  ld a,(hl) ; note
#define X 1
/* not a comment here */
   	 
	ret
#ifdef NOTHING
 #endasm and this too
int b;
