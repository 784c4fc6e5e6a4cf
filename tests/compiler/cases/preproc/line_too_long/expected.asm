;	Brenn C z80;
;	Coder (2.4,86/11/14)
;	Front End (2.7,84/11/28)
#include "asm86c.h"

.org _asm_exec_ram

#include "0CRTZ80.ASM"

; text segment
;int L,M
;       ^
;******  line too long  ******
;int v0000000,v0000001,v0000002,v0000003,v0000004,v0000005,v0000006,v0000007,v0000008,v0000009,w0000000,w0000001,w0000002,w0000003,w0000004,w0000005,w
;                                                                                                                                                     ^
;******  line too long  ******
; data segment
; Temporary data stored in Text Memory
v0000000:	.ds	2
v0000001:	.ds	2
v0000002:	.ds	2
v0000003:	.ds	2
v0000004:	.ds	2
v0000005:	.ds	2
v0000006:	.ds	2
v0000007:	.ds	2
v0000008:	.ds	2
v0000009:	.ds	2
w0000000:	.ds	2
w0000001:	.ds	2
w0000002:	.ds	2
w0000003:	.ds	2
w0000004:	.ds	2
w0000005:	.ds	2
w:	.ds	2

;2 error(s) in compilation
;	literal pool:0
;	global pool:266
;	Macro pool:220
.end
