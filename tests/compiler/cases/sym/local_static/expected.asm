;	Brenn C z80;
;	Coder (2.4,86/11/14)
;	Front End (2.7,84/11/28)
#include "asm86c.h"

.org _asm_exec_ram

#include "0CRTZ80.ASM"

; text segment
f:
	jp	_3
; Temporary data stored in Text Memory
_2:	.ds	10
; text segment
_3:
	jp	_5
; Temporary data stored in Text Memory
_4:	.ds	2
; text segment
_5:
	push	bc
	ld	hl,_4	;static
	call	_gint
	ld	hl,_2	;static
	ld	hl,0	;-2
	add	hl,sp
	call	_gint
_1:
	pop	bc
	ret
; data segment
; Temporary data stored in Text Memory

;0 error(s) in compilation
;	literal pool:0
;	global pool:42
;	Macro pool:36
.end
