;	Brenn C z80;
;	Coder (2.4,86/11/14)
;	Front End (2.7,84/11/28)
#include "asm86c.h"

.org _asm_exec_ram

#include "0CRTZ80.ASM"

; text segment
f:
; zz();
;   ^
;******  global symbol table overflow  ******
	push	hl
	ld	a,0
	ld	hl,$+5
	ex	(sp),hl
	jp	(hl)
_1:
	ret
; data segment
; Temporary data stored in Text Memory
g0:	.ds	2
g1:	.ds	2
g2:	.ds	2
g3:	.ds	2
g4:	.ds	2
g5:	.ds	2
g6:	.ds	2
g7:	.ds	2
g8:	.ds	2
g9:	.ds	2
g10:	.ds	2
g11:	.ds	2
g12:	.ds	2
g13:	.ds	2
g14:	.ds	2
g15:	.ds	2
g16:	.ds	2
g17:	.ds	2
g18:	.ds	2
g19:	.ds	2
g20:	.ds	2
g21:	.ds	2
g22:	.ds	2
g23:	.ds	2
g24:	.ds	2
g25:	.ds	2
g26:	.ds	2
g27:	.ds	2
g28:	.ds	2
g29:	.ds	2
g30:	.ds	2
g31:	.ds	2
g32:	.ds	2
g33:	.ds	2
g34:	.ds	2
g35:	.ds	2
g36:	.ds	2
g37:	.ds	2
g38:	.ds	2
g39:	.ds	2
g40:	.ds	2
g41:	.ds	2
g42:	.ds	2
g43:	.ds	2
g44:	.ds	2
g45:	.ds	2
g46:	.ds	2
g47:	.ds	2
g48:	.ds	2
g49:	.ds	2
g50:	.ds	2
g51:	.ds	2
g52:	.ds	2
g53:	.ds	2
g54:	.ds	2
g55:	.ds	2
g56:	.ds	2
g57:	.ds	2
g58:	.ds	2
g59:	.ds	2
g60:	.ds	2
g61:	.ds	2
g62:	.ds	2
g63:	.ds	2
g64:	.ds	2
g65:	.ds	2
g66:	.ds	2
g67:	.ds	2
g68:	.ds	2
g69:	.ds	2
g70:	.ds	2
g71:	.ds	2
g72:	.ds	2
g73:	.ds	2
g74:	.ds	2
g75:	.ds	2
g76:	.ds	2
g77:	.ds	2
g78:	.ds	2
g79:	.ds	2
g80:	.ds	2
g81:	.ds	2
g82:	.ds	2
g83:	.ds	2
g84:	.ds	2
g85:	.ds	2
g86:	.ds	2
g87:	.ds	2
g88:	.ds	2
g89:	.ds	2
g90:	.ds	2
g91:	.ds	2
g92:	.ds	2
g93:	.ds	2
g94:	.ds	2
g95:	.ds	2
g96:	.ds	2
g97:	.ds	2
g98:	.ds	2
g99:	.ds	2
g100:	.ds	2
g101:	.ds	2
g102:	.ds	2
g103:	.ds	2
g104:	.ds	2
g105:	.ds	2
g106:	.ds	2
g107:	.ds	2
g108:	.ds	2
g109:	.ds	2
g110:	.ds	2
g111:	.ds	2
g112:	.ds	2
g113:	.ds	2
g114:	.ds	2
g115:	.ds	2
g116:	.ds	2
g117:	.ds	2
g118:	.ds	2
g119:	.ds	2
g120:	.ds	2
g121:	.ds	2
g122:	.ds	2
g123:	.ds	2
g124:	.ds	2
g125:	.ds	2
g126:	.ds	2
g127:	.ds	2
g128:	.ds	2
g129:	.ds	2
g130:	.ds	2
g131:	.ds	2
g132:	.ds	2
g133:	.ds	2
g134:	.ds	2
g135:	.ds	2
g136:	.ds	2
g137:	.ds	2
g138:	.ds	2
g139:	.ds	2
g140:	.ds	2
g141:	.ds	2
g142:	.ds	2
g143:	.ds	2
g144:	.ds	2

;1 error(s) in compilation
;	literal pool:0
;	global pool:2072
;	Macro pool:36
.end
