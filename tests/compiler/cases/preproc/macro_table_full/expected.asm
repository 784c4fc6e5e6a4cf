;	Brenn C z80;
;	Coder (2.4,86/11/14)
;	Front End (2.7,84/11/28)
#include "asm86c.h"

.org _asm_exec_ram

#include "0CRTZ80.ASM"

; text segment
;#define BIG ccccccccccccccccccccccccccccccccccccccccccccc
;                                                         ^
;******  macro table full  ******
;#define RR 12345
;                ^
;******  macro table full  ******
;#define S 1
;           ^
;******  macro table full  ******
; data segment
; Temporary data stored in Text Memory
q:	.ds	7
r:	.ds	12345
m0:	.ds	2

;3 error(s) in compilation
;	literal pool:0
;	global pool:70
;	Macro pool:4999
.end
