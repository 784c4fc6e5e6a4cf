;	Brenn C z80;
;	Coder (2.4,86/11/14)
;	Front End (2.7,84/11/28)
#include "asm86c.h"

.org _asm_exec_ram

#include "0CRTZ80.ASM"

; text segment
main:
	ld	hl,a
	ld	(p),hl	;static
	ld	hl,1
	ld	(i),hl	;static
	ld	hl,(i)	;static
	push	hl
	ld	hl,(p)	;static
	pop	de
	ex	de,hl
	add	hl,hl
	ex	de,hl
	add	hl,de
	ld	(i),hl	;static
	ld	hl,5
	ld	(j),hl	;static
	ld	hl,(j)	;static
	push	hl
	ld	hl,(p)	;static
	pop	de
	call	_sub
	ld	(j),hl	;static
	ld	hl,(i)	;static
	push	hl
	ld	hl,(j)	;static
	pop	de
	add	hl,de
	jp	_1
_1:
	ret
; data segment
; Temporary data stored in Text Memory
i:	.ds	2
j:	.ds	2
p:	.ds	2
a:	.ds	4

;0 error(s) in compilation
;	literal pool:0
;	global pool:98
;	Macro pool:36
.end
