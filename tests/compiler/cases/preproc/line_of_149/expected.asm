;	Brenn C z80;
;	Coder (2.4,86/11/14)
;	Front End (2.7,84/11/28)
#include "asm86c.h"

.org _asm_exec_ram

#include "0CRTZ80.ASM"

; text segment
;int u000,u001,u002,u003,u004,u005,u006,u007,u008,u009,u010,u011,u012,u013,u014,u015,u016,u017,u018,u019,u020,u021,u022,u023,u024,u025,u026,u027,u028;
;int u000,u001,u002,u003,u004,u005,u006,u007,u008,u009,u010,u011,u012,u013,u014,u015,u016,u017,u018,u019,u020,u021,u022,u023,u024,u025,u026,u027,u028;
;                                                                                                                                                     ^
;******  line too long  ******
;int after;
; data segment
; Temporary data stored in Text Memory
u000:	.ds	2
u001:	.ds	2
u002:	.ds	2
u003:	.ds	2
u004:	.ds	2
u005:	.ds	2
u006:	.ds	2
u007:	.ds	2
u008:	.ds	2
u009:	.ds	2
u010:	.ds	2
u011:	.ds	2
u012:	.ds	2
u013:	.ds	2
u014:	.ds	2
u015:	.ds	2
u016:	.ds	2
u017:	.ds	2
u018:	.ds	2
u019:	.ds	2
u020:	.ds	2
u021:	.ds	2
u022:	.ds	2
u023:	.ds	2
u024:	.ds	2
u025:	.ds	2
u026:	.ds	2
u027:	.ds	2
u028:	.ds	2
after:	.ds	2

;1 error(s) in compilation
;	literal pool:0
;	global pool:448
;	Macro pool:36
.end
