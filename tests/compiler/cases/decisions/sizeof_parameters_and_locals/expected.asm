;	Brenn C z80;
;	Coder (2.4,86/11/14)
;	Front End (2.7,84/11/28)
#include "asm86c.h"

.org _asm_exec_ram

#include "0CRTZ80.ASM"

; text segment
f:
	push	bc
	push	bc
	push	bc
	push	bc
	dec	sp
	dec	sp
	push	bc
	push	bc
	ld	hl,2
	push	hl
	ld	hl,2
	pop	de
	add	hl,de
	push	hl
	ld	hl,2
	pop	de
	add	hl,de
	push	hl
	ld	hl,6
	pop	de
	add	hl,de
	push	hl
	ld	hl,1
	pop	de
	add	hl,de
	push	hl
	ld	hl,5
	pop	de
	add	hl,de
	jp	_1
_1:
	ex	de,hl
	ld	hl,14
	add	hl,sp
	ld	sp,hl
	ex	de,hl
	ret
main:
	ld	hl,1
	push	hl
	ld	hl,2
	push	hl
	ld	a,2
	call	f
	pop	bc
	pop	bc
	jp	_2
_2:
	ret
; data segment
; Temporary data stored in Text Memory

;0 error(s) in compilation
;	literal pool:0
;	global pool:56
;	Macro pool:36
.end
