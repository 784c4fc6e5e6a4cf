;	Brenn C z80;
;	Coder (2.4,86/11/14)
;	Front End (2.7,84/11/28)
#include "asm86c.h"

.org _asm_exec_ram

#include "0CRTZ80.ASM"

; text segment
f:
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_2
	ld	hl,(b)	;static
	jp	_3
_2:
; a = a ? b ? 1 : 2 : 3;
;           ^
;******  missing colon  ******
	ld	(a),hl	;static
; a = a ? b ? 1 : 2 : 3;
;           ^
;******  missing semicolon  ******
; a = a ? b ? 1 : 2 : 3;
;           ^
;******  invalid expression  ******
	ld	hl,0
; a = a ? b ? 1 : 2 : 3;
;             ^
;******  missing semicolon  ******
	ld	hl,1
; a = a ? b ? 1 : 2 : 3;
;               ^
;******  missing semicolon  ******
; a = a ? b ? 1 : 2 : 3;
;               ^
;******  invalid expression  ******
	ld	hl,0
; a = a ? b ? 1 : 2 : 3;
;                 ^
;******  missing semicolon  ******
	ld	hl,2
; a = a ? b ? 1 : 2 : 3;
;                   ^
;******  missing semicolon  ******
; a = a ? b ? 1 : 2 : 3;
;                   ^
;******  invalid expression  ******
	ld	hl,0
; a = a ? b ? 1 : 2 : 3;
;                     ^
;******  missing semicolon  ******
	ld	hl,3
_1:
	ret
; data segment
; Temporary data stored in Text Memory
a:	.ds	2
b:	.ds	2
g:	.ds	6
q:	.ds	2

;10 error(s) in compilation
;	literal pool:0
;	global pool:98
;	Macro pool:36
.end
