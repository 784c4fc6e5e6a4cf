;	Brenn C z80;
;	Coder (2.4,86/11/14)
;	Front End (2.7,84/11/28)
#include "asm86c.h"

.org _asm_exec_ram

#include "0CRTZ80.ASM"

; text segment
;int a; /* first
;   second */ int b;
;#define N 4
;#ifdef NOPE
;int skipped;
;#endif
;char s[N];
;#asm
 nop
;#include "inc.h"
;int inc;
;int c; /*$-C*/
; data segment
; Temporary data stored in Text Memory
a:	.ds	2
b:	.ds	2
s:	.ds	4
inc:	.ds	2
c:	.ds	2
d:	.ds	2

;0 error(s) in compilation
;	literal pool:0
;	global pool:112
;	Macro pool:40
.end
