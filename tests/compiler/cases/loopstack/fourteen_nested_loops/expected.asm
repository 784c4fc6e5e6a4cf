;	Brenn C z80;
;	Coder (2.4,86/11/14)
;	Front End (2.7,84/11/28)
#include "asm86c.h"

.org _asm_exec_ram

#include "0CRTZ80.ASM"

; text segment
f:
_2:
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_3
_4:
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_5
_6:
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_7
_8:
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_9
_10:
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_11
_12:
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_13
_14:
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_15
_16:
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_17
_18:
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_19
_20:
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_21
_22:
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_23
_24:
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_25
_26:
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_27
_28:
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_29
	ld	hl,1
	ld	(b),hl	;static
	jp	_29
	jp	_28
_29:
	jp	_26
_27:
	jp	_24
_25:
	jp	_22
_23:
	jp	_20
_21:
	jp	_18
_19:
	jp	_16
_17:
	jp	_14
_15:
	jp	_12
_13:
	jp	_10
_11:
	jp	_8
_9:
	jp	_6
_7:
	jp	_4
_5:
	jp	_2
_3:
_1:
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
