;	Brenn C z80;
;	Coder (2.4,86/11/14)
;	Front End (2.7,84/11/28)
#include "asm83c.h"

.org _asm_exec_ram

	nop
	jr	prog_start
	.dw	$0000
	.dw	Description
	.dw	Icon
	.dw	$0000

prog_start:

#include "0CRTZ80.ASM"

; text segment
main:
	ld	hl,_0+0
	push	hl
	ld	a,1
	call	puts
	pop	bc
	ld	hl,_0+5
	push	hl
	ld	a,1
	call	puts
	pop	bc
_1:
	ret
; data segment
_0:	.db	97,98,9,99,0,120,121,0
; Temporary data stored in Text Memory

;0 error(s) in compilation
;	literal pool:8
;	global pool:56
;	Macro pool:36
Description:
	.db "Pool",0
Icon:
	.db %11111111
	.db %10000001
	.db %10000001
	.db %10000001
	.db %10000001
	.db %10000001
	.db %10000001
	.db %11111111
.end
