;	Brenn C z80;
;	Coder (2.4,86/11/14)
;	Front End (2.7,84/11/28)
#include "asm86c.h"

.org _asm_exec_ram

#include "0CRTZ80.ASM"

; text segment
main:
	ld	hl,a
	push	hl
	ld	hl,2
	add	hl,hl
	pop	de
	add	hl,de
	push	hl
	ld	hl,9
	pop	de
	call	_pint
	ld	hl,a
	push	hl
	ld	hl,1
	add	hl,hl
	pop	de
	add	hl,de
	push	hl
	ld	hl,1
	add	hl,hl
	pop	de
	add	hl,de
	ld	(p),hl	;static
	ld	hl,(p)	;static
	call	_gint
	jp	_1
_1:
	ret
; data segment
; Temporary data stored in Text Memory
a:	.ds	6
p:	.ds	2

;0 error(s) in compilation
;	literal pool:0
;	global pool:70
;	Macro pool:36
.end
