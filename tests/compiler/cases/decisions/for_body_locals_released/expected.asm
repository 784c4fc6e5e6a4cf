;	Brenn C z80;
;	Coder (2.4,86/11/14)
;	Front End (2.7,84/11/28)
#include "asm86c.h"

.org _asm_exec_ram

#include "0CRTZ80.ASM"

; text segment
main:
	push	bc
	ld	hl,0	;-2
	add	hl,sp
	push	hl
	ld	hl,0
	pop	de
	call	_pint
_2:
	ld	hl,0	;-2
	add	hl,sp
	call	_gint
	push	hl
	ld	hl,3
	pop	de
	call	_lt
	ld	a,h
	or	l
	jp	nz,_4
	jp	_5
_3:
	ld	hl,0	;-2
	add	hl,sp
	push	hl
	call	_gint
	inc	hl
	pop	de
	call	_pint
	dec	hl
	jp	_2
_4:
	dec	sp
	ld	hl,0	;-3
	add	hl,sp
	push	hl
	ld	hl,1
	pop	de
	call	_pchar
	inc	sp
	jp	_3
_5:
	ld	hl,0	;-2
	add	hl,sp
	call	_gint
	jp	_1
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
