;	Brenn C z80;
;	Coder (2.4,86/11/14)
;	Front End (2.7,84/11/28)
#include "asm86c.h"

.org _asm_exec_ram

#include "0CRTZ80.ASM"

; text segment
f:
	ld	a,(c)	;static
	call	_sxt
	ld	a,l
	ld	(c),a
	ld	hl,(i)	;static
	ld	(i),hl	;static
	ld	hl,(p)	;static
	ld	(p),hl	;static
	ld	hl,(q)	;static
	ld	(q),hl	;static
	ld	hl,(ei)	;static
	ld	a,l
	ld	(sc),a
_1:
	ret
; data segment
; Temporary data stored in Text Memory
c:	.ds	1
i:	.ds	2
p:	.ds	2
q:	.ds	2
sc:	.ds	1

;0 error(s) in compilation
;	literal pool:0
;	global pool:126
;	Macro pool:36
.end
