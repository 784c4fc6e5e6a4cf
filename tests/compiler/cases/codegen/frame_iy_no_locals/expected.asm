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
g:
	push	iy
	ld	iy,0
	add	iy,sp
_1:
	pop	iy
	ret
; data segment
; Temporary data stored in Text Memory

;0 error(s) in compilation
;	literal pool:0
;	global pool:42
;	Macro pool:36
Description:
	.db "TI-83C Program",0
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
