;	Brenn C z80;
;	Coder (2.4,86/11/14)
;	Front End (2.7,84/11/28)
#include "asm86c.h"

.org _asm_exec_ram

#include "0CRTZ80.ASM"

; text segment
main:
	ld	hl,_2
	push	hl
	ld	hl,(a)	;static
	jp	_case
_4:
_5:
	ld	hl,1
	ld	(a),hl	;static
; }
; ^
;******  missing while  ******
; }
; ^
;******  missing semicolon  ******
	jp	_3
; data segment
_2:
	.dw	1,_4
	.dw	_3,0
; text segment
_3:
	ld	hl,(a)	;static
	jp	_1
_1:
	ret
; data segment
; Temporary data stored in Text Memory
a:	.ds	2

;2 error(s) in compilation
;	literal pool:0
;	global pool:56
;	Macro pool:36
.end
