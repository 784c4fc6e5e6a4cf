;	Brenn C z80;
;	Coder (2.4,86/11/14)
;	Front End (2.7,84/11/28)
#include "asm86c.h"

.org _asm_exec_ram

#include "0CRTZ80.ASM"

; text segment
main:
	ld a,N
	ld a,1
	ret
	nop
x\yz; asm(5);
;     ^
;******  Missing opening " in asm call  ******
	ld	hl,5
; asm(5);
;      ^
;******  missing semicolon  ******
; asm(5);
;      ^
;******  invalid expression  ******
	ld	hl,0
;}
;^
;******  missing semicolon  ******
_1:
	ret
; data segment
; Temporary data stored in Text Memory

;4 error(s) in compilation
;	literal pool:0
;	global pool:42
;	Macro pool:41
.end
