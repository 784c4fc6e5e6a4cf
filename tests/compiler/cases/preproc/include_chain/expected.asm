;	Brenn C z80;
;	Coder (2.4,86/11/14)
;	Front End (2.7,84/11/28)
#include "asm86c.h"

.org _asm_exec_ram

#include "0CRTZ80.ASM"

; text segment
;#include "d.h"
;              ^
;******  too many nested includes  ******
;#include "a.h" 
;               ^
;******  incorrect delimiter  ******
;#include "a.h" 
;               ^
;******  Could not open include file  ******
;#include a.h
;          ^
;******  Could not open include file  ******
;#include "missing.h"
;                    ^
;******  Could not open include file  ******
;#include "
;          ^
;******  incorrect delimiter  ******
;#include "
;          ^
;******  Could not open include file  ******
; data segment
; Temporary data stored in Text Memory
a1:	.ds	2
b1:	.ds	2
c1:	.ds	2
c2:	.ds	2
b2:	.ds	2
a2:	.ds	2
m:	.ds	2
sys:	.ds	2
last:	.ds	2

;7 error(s) in compilation
;	literal pool:0
;	global pool:154
;	Macro pool:36
.end
