;	Brenn C z80;
;	Coder (2.4,86/11/14)
;	Front End (2.7,84/11/28)
#include "asm86c.h"

.org _asm_exec_ram

#include "0CRTZ80.ASM"

; text segment
count:
	jp	_3
; Temporary data stored in Text Memory
_2:	.ds	2
; text segment
_3:
	ld	hl,_2	;static
	push	hl
	ld	hl,_2	;static
	call	_gint
	push	hl
	ld	hl,1
	pop	de
	add	hl,de
	pop	de
	call	_pint
	ld	hl,_2	;static
	call	_gint
	jp	_1
_1:
	ret
main:
	ld	a,0
	call	count
	ld	a,0
	call	count
	jp	_4
_4:
	ret
; data segment
; Temporary data stored in Text Memory

;0 error(s) in compilation
;	literal pool:0
;	global pool:56
;	Macro pool:36
.end
