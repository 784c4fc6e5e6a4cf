;	Brenn C z80;
;	Coder (2.4,86/11/14)
;	Front End (2.7,84/11/28)
#include "asm86c.h"

.org _asm_exec_ram

#include "0CRTZ80.ASM"

; text segment
;char n[-5];
;         ^
;******  negative size illegal  ******
;char m[5;
;        ^
;******  missing bracket  ******
;]
;char big[40000];
;               ^
;******  array too large  ******
;int ibig[20000];
;               ^
;******  array too large  ******
; data segment
; Temporary data stored in Text Memory
n:	.ds	5
m:	.ds	5
big:	.ds	1
ibig:	.ds	2
ok:	.ds	32767

;4 error(s) in compilation
;	literal pool:0
;	global pool:98
;	Macro pool:36
.end
