;	Brenn C z80;
;	Coder (2.4,86/11/14)
;	Front End (2.7,84/11/28)
#include "asm86c.h"

.org _asm_exec_ram

#include "0CRTZ80.ASM"

; text segment
f:
	push	bc
	dec	sp
	dec	sp
	push	bc
	push	bc
	ld	hl,6	;-2
	add	hl,sp
	push	hl
	ld	hl,1
	pop	de
	call	_pint
	ld	hl,0	;-8
	add	hl,sp
	push	hl
	ld	hl,0
	pop	de
	add	hl,de
	push	hl
	ld	hl,7	;-3
	add	hl,sp
	call	_gchar
	pop	de
	call	_pchar
_1:
	ex	de,hl
	ld	hl,8
	add	hl,sp
	ld	sp,hl
	ex	de,hl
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
