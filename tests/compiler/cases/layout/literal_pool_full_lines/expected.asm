;	Brenn C z80;
;	Coder (2.4,86/11/14)
;	Front End (2.7,84/11/28)
#include "asm86c.h"

.org _asm_exec_ram

#include "0CRTZ80.ASM"

; text segment
main:
	ld	hl,_0+0
	push	hl
	ld	a,1
	call	puts
	pop	bc
	ld	hl,_0+8
	push	hl
	ld	a,1
	call	puts
	pop	bc
_1:
	ret
; data segment
_0:	.db	97,98,99,100,101,102,103,0
	.db	104,105,106,107,108,109,110,0
; Temporary data stored in Text Memory

;0 error(s) in compilation
;	literal pool:16
;	global pool:56
;	Macro pool:36
.end
