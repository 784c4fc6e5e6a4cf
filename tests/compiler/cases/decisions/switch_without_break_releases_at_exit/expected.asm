;	Brenn C z80;
;	Coder (2.4,86/11/14)
;	Front End (2.7,84/11/28)
#include "asm86c.h"

.org _asm_exec_ram

#include "0CRTZ80.ASM"

; text segment
sw:
	push	bc
	ld	hl,0	;-2
	add	hl,sp
	push	hl
	ld	hl,0
	pop	de
	call	_pint
	ld	hl,_2
	push	hl
	ld	hl,6	;2
	add	hl,sp
	call	_gint
	jp	_case
_4:
	ld	hl,0	;-2
	add	hl,sp
	push	hl
	ld	hl,10
	pop	de
	call	_pint
_5:
	push	bc
	ld	hl,0	;-4
	add	hl,sp
	push	hl
	ld	hl,2
	pop	de
	call	_pint
	ld	hl,2	;-2
	add	hl,sp
	push	hl
	ld	hl,4	;-2
	add	hl,sp
	call	_gint
	push	hl
	ld	hl,4	;-4
	add	hl,sp
	call	_gint
	pop	de
	add	hl,de
	pop	de
	call	_pint
	jp	_3
; data segment
_2:
	.dw	1,_4
	.dw	_5,0
; text segment
_3:
	pop	bc
	ld	hl,0	;-2
	add	hl,sp
	call	_gint
	jp	_1
_1:
	pop	bc
	ret
main:
	ld	hl,1
	push	hl
	ld	a,1
	call	sw
	pop	bc
	push	hl
	ld	hl,10
	pop	de
	call	_mul
	push	hl
	ld	hl,3
	push	hl
	ld	a,1
	call	sw
	pop	bc
	pop	de
	add	hl,de
	jp	_6
_6:
	ret
; data segment
; Temporary data stored in Text Memory

;0 error(s) in compilation
;	literal pool:0
;	global pool:56
;	Macro pool:36
.end
