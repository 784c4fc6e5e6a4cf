;	Brenn C z80;
;	Coder (2.4,86/11/14)
;	Front End (2.7,84/11/28)
#include "asm86c.h"

.org _asm_exec_ram

#include "0CRTZ80.ASM"

; text segment
f:
_2:
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_3
	ld	hl,_4
	push	hl
	ld	hl,(b)	;static
	jp	_case
_6:
	jp	_2
_7:
	jp	_5
	jp	_5
; data segment
_4:
	.dw	1,_6,2,_7
	.dw	_5,0
; text segment
_5:
	jp	_2
_3:
_1:
	ret
; data segment
; Temporary data stored in Text Memory
a:	.ds	2
b:	.ds	2

;0 error(s) in compilation
;	literal pool:0
;	global pool:70
;	Macro pool:36
.end
