;	Brenn C z80;
;	Coder (2.4,86/11/14)
;	Front End (2.7,84/11/28)
#include "asm86c.h"

.org _asm_exec_ram

#include "0CRTZ80.ASM"

; text segment
f:
	push	ix
	ld	ix,0
	add	ix,sp
	push	bc
	ex	de,hl
	ld	hl,-200
	add	hl,sp
	ld	sp,hl
	ex	de,hl
	dec	sp
	ld	hl,201	;-2(ix)
	add	hl,sp
	call	_gint
	ld	hl,0
	add	hl,sp
	call	_gchar
	ld	hl,207	;4(ix)
	add	hl,sp
	call	_gint
_1:
	ex	de,hl
	ld	hl,203
	add	hl,sp
	ld	sp,hl
	ex	de,hl
	pop	ix
	ret
; data segment
; Temporary data stored in Text Memory

;0 error(s) in compilation
;	literal pool:0
;	global pool:42
;	Macro pool:36
.end
