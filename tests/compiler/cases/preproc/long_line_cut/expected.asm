;	Brenn C z80;
;	Coder (2.4,86/11/14)
;	Front End (2.7,84/11/28)
#include "asm86c.h"

.org _asm_exec_ram

#include "0CRTZ80.ASM"

; text segment
;int v000,v001,v002,v003,v004,v005,v006,v007,v008,v009,v010,v011,v012,v013,v014,v015,v016,v017,v018,v019,v020,v021,v022,v023,v024,v025,v026,v027,v028x
;int v000,v001,v002,v003,v004,v005,v006,v007,v008,v009,v010,v011,v012,v013,v014,v015,v016,v017,v018,v019,v020,v021,v022,v023,v024,v025,v026,v027,v028x
;                                                                                                                                                     ^
;******  line too long  ******
;;
;char z;
; data segment
; Temporary data stored in Text Memory
v000:	.ds	2
v001:	.ds	2
v002:	.ds	2
v003:	.ds	2
v004:	.ds	2
v005:	.ds	2
v006:	.ds	2
v007:	.ds	2
v008:	.ds	2
v009:	.ds	2
v010:	.ds	2
v011:	.ds	2
v012:	.ds	2
v013:	.ds	2
v014:	.ds	2
v015:	.ds	2
v016:	.ds	2
v017:	.ds	2
v018:	.ds	2
v019:	.ds	2
v020:	.ds	2
v021:	.ds	2
v022:	.ds	2
v023:	.ds	2
v024:	.ds	2
v025:	.ds	2
v026:	.ds	2
v027:	.ds	2
v028x:	.ds	2
z:	.ds	1

;1 error(s) in compilation
;	literal pool:0
;	global pool:448
;	Macro pool:36
.end
