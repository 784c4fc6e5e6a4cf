;	Brenn C z80;
;	Coder (2.4,86/11/14)
;	Front End (2.7,84/11/28)
#include "asm86c.h"

.org _asm_exec_ram

#include "0CRTZ80.ASM"

; text segment
six:
	push	bc
	push	bc
	push	bc
_1:
	pop	bc
	pop	bc
	pop	bc
	ret
five:
	dec	sp
	push	bc
	push	bc
_2:
	inc	sp
	pop	bc
	pop	bc
	ret
seven:
	ex	de,hl
	ld	hl,-7
	add	hl,sp
	ld	sp,hl
	ex	de,hl
_3:
	ex	de,hl
	ld	hl,7
	add	hl,sp
	ld	sp,hl
	ex	de,hl
	ret
one:
	dec	sp
_4:
	inc	sp
	ret
two:
	push	bc
_5:
	pop	bc
	ret
eight:
	push	bc
	ex	de,hl
	ld	hl,-8
	add	hl,sp
	ld	sp,hl
	ex	de,hl
_6:
	ex	de,hl
	ld	hl,10
	add	hl,sp
	ld	sp,hl
	ex	de,hl
	ret
none:
_7:
	ret
; data segment
; Temporary data stored in Text Memory

;0 error(s) in compilation
;	literal pool:0
;	global pool:126
;	Macro pool:36
.end
