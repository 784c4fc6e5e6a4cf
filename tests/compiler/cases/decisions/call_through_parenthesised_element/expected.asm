;	Brenn C z80;
;	Coder (2.4,86/11/14)
;	Front End (2.7,84/11/28)
#include "asm86c.h"

.org _asm_exec_ram

#include "0CRTZ80.ASM"

; text segment
plus1:
	ld	hl,2	;2
	add	hl,sp
	call	_gint
	push	hl
	ld	hl,1
	pop	de
	add	hl,de
	jp	_1
_1:
	ret
addr:
	ld	hl,plus1
_2:
	ret
main:
	push	bc
	push	bc
	ld	hl,0	;-4
	add	hl,sp
	push	hl
	ld	hl,1
	add	hl,hl
	pop	de
	add	hl,de
	push	hl
	ld	a,0
	call	addr
	pop	de
	call	_pint
	ld	hl,0	;-4
	add	hl,sp
	push	hl
	ld	hl,1
	add	hl,hl
	pop	de
	add	hl,de
	call	_gint
	push	hl
	ld	hl,4
	ex	(sp),hl
	push	hl
	ld	a,1
	ld	hl,$+5
	ex	(sp),hl
	jp	(hl)
	pop	bc
	jp	_3
_3:
	pop	bc
	pop	bc
	ret
; data segment
; Temporary data stored in Text Memory

;0 error(s) in compilation
;	literal pool:0
;	global pool:70
;	Macro pool:36
.end
