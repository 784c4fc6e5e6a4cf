;	Brenn C z80;
;	Coder (2.4,86/11/14)
;	Front End (2.7,84/11/28)
#include "asm86c.h"

.org _asm_exec_ram

#include "0CRTZ80.ASM"

; text segment
f:
	dec	sp
	push	bc
	dec	sp
	push	bc
	push	bc
	push	bc
	ex	de,hl
	ld	hl,-8
	add	hl,sp
	ld	sp,hl
	ex	de,hl
	push	bc
	ld	hl,19	;-1
	add	hl,sp
	call	_gchar
	ld	hl,17	;-3
	add	hl,sp
	call	_gint
	ld	hl,12	;-8
	add	hl,sp
	ld	hl,10	;-10
	add	hl,sp
	call	_gint
	ld	hl,2	;-18
	add	hl,sp
	ld	hl,0	;-20
	add	hl,sp
	call	_gint
_1:
	ex	de,hl
	ld	hl,20
	add	hl,sp
	ld	sp,hl
	ex	de,hl
	ret
; data segment
; Temporary data stored in Text Memory

;0 error(s) in compilation
;	literal pool:0
;	global pool:42
;	Macro pool:36
.end
