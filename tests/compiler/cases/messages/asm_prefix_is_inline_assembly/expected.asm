;	Brenn C z80;
;	Coder (2.4,86/11/14)
;	Front End (2.7,84/11/28)
#include "asm86c.h"

.org _asm_exec_ram

#include "0CRTZ80.ASM"

; text segment
f:
; asmcount = 1;
;    ^
;******  missing bracket  ******
;(
; asmcount = 1;
;    ^
;******  Missing opening " in asm call  ******
; asmcount = 1;
;          ^
;******  undeclared variable  ******
	ld	hl,count
; asmcount = 1;
;           ^
;******  must be lvalue  ******
; asmcount = 1;
;            ^
;******  missing semicolon  ******
	ld	hl,1
_1:
	ret
; data segment
; Temporary data stored in Text Memory
a:	.ds	2
b:	.ds	2
g:	.ds	6
q:	.ds	2

;5 error(s) in compilation
;	literal pool:0
;	global pool:112
;	Macro pool:36
.end
