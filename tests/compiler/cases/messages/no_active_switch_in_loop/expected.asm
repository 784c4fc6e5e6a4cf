;	Brenn C z80;
;	Coder (2.4,86/11/14)
;	Front End (2.7,84/11/28)
#include "asm86c.h"

.org _asm_exec_ram

#include "0CRTZ80.ASM"

; text segment
f:
_2:
	ld	hl,(b)	;static
	ld	a,h
	or	l
	jp	z,_3
; case a = 2;
;     ^
;******  no active switch  ******
	ld	hl,2
	ld	(a),hl	;static
	jp	_2
_3:
_1:
	ret
; data segment
; Temporary data stored in Text Memory
a:	.ds	2
b:	.ds	2
g:	.ds	6
q:	.ds	2

;1 error(s) in compilation
;	literal pool:0
;	global pool:98
;	Macro pool:36
.end
