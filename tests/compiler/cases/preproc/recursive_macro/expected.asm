;	Brenn C z80;
;	Coder (2.4,86/11/14)
;	Front End (2.7,84/11/28)
#include "asm86c.h"

.org _asm_exec_ram

#include "0CRTZ80.ASM"

; text segment
;int X;
;^
;******  recursive macro expansion  ******
;int A;
;^
;******  recursive macro expansion  ******
;char g[((((((((((((((((((((((((((((((((G))))))))))))))))))))))))))))))))];
;^
;******  recursive macro expansion  ******
;char g[((((((((((((((((((((((((((((((((G))))))))))))))))))))))))))))))))];
;       ^
;******  must be constant  ******
;char g[((((((((((((((((((((((((((((((((G))))))))))))))))))))))))))))))))];
;       ^
;******  missing bracket  ******
;]
;char g[((((((((((((((((((((((((((((((((G))))))))))))))))))))))))))))))))];
;       ^
;******  missing semicolon  ******
;char g[((((((((((((((((((((((((((((((((G))))))))))))))))))))))))))))))))];
;       ^
;******  illegal function or declaration  ******
; data segment
; Temporary data stored in Text Memory
X:	.ds	2
A:	.ds	2
g:	.ds	1
ok:	.ds	2

;7 error(s) in compilation
;	literal pool:0
;	global pool:84
;	Macro pool:54
.end
