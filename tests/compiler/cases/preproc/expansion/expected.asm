;	Brenn C z80;
;	Coder (2.4,86/11/14)
;	Front End (2.7,84/11/28)
#include "asm86c.h"

.org _asm_exec_ram

#include "0CRTZ80.ASM"

; text segment
;int bad 10;
;        ^
;******  missing semicolon  ******
;int bad 10;
;        ^
;******  illegal function or declaration  ******
;(a) a;
;^
;******  illegal function or declaration  ******
; data segment
; Temporary data stored in Text Memory
a:	.ds	10
y:	.ds	2
x:	.ds	1
bad:	.ds	2

;3 error(s) in compilation
;	literal pool:0
;	global pool:84
;	Macro pool:71
.end
