;	Brenn C z80;
;	Coder (2.4,86/11/14)
;	Front End (2.7,84/11/28)
#include "asm86c.h"

.org _asm_exec_ram

#include "0CRTZ80.ASM"

; text segment
f:
	ld	hl,(a)	;static
	push	hl
	ld	hl,0
	pop	de
	call	_eq
	ld	a,h
	or	l
	jp	z,_2
	ld	hl,1
	ld	(a),hl	;static
	jp	_3
_2:
	ld	hl,(a)	;static
	push	hl
	ld	hl,1
	pop	de
	call	_eq
	ld	a,h
	or	l
	jp	z,_4
	ld	hl,2
	ld	(a),hl	;static
	jp	_5
_4:
	ld	hl,(a)	;static
	push	hl
	ld	hl,2
	pop	de
	call	_eq
	ld	a,h
	or	l
	jp	z,_6
	ld	hl,3
	ld	(a),hl	;static
	jp	_7
_6:
	ld	hl,(a)	;static
	push	hl
	ld	hl,3
	pop	de
	call	_eq
	ld	a,h
	or	l
	jp	z,_8
	ld	hl,4
	ld	(a),hl	;static
	jp	_9
_8:
	ld	hl,(a)	;static
	push	hl
	ld	hl,4
	pop	de
	call	_eq
	ld	a,h
	or	l
	jp	z,_10
	ld	hl,5
	ld	(a),hl	;static
	jp	_11
_10:
	ld	hl,(a)	;static
	push	hl
	ld	hl,5
	pop	de
	call	_eq
	ld	a,h
	or	l
	jp	z,_12
	ld	hl,6
	ld	(a),hl	;static
	jp	_13
_12:
	ld	hl,(a)	;static
	push	hl
	ld	hl,6
	pop	de
	call	_eq
	ld	a,h
	or	l
	jp	z,_14
	ld	hl,7
	ld	(a),hl	;static
	jp	_15
_14:
	ld	hl,(a)	;static
	push	hl
	ld	hl,7
	pop	de
	call	_eq
	ld	a,h
	or	l
	jp	z,_16
	ld	hl,8
	ld	(a),hl	;static
	jp	_17
_16:
	ld	hl,(a)	;static
	push	hl
	ld	hl,8
	pop	de
	call	_eq
	ld	a,h
	or	l
	jp	z,_18
	ld	hl,9
	ld	(a),hl	;static
	jp	_19
_18:
	ld	hl,(a)	;static
	push	hl
	ld	hl,9
	pop	de
	call	_eq
	ld	a,h
	or	l
	jp	z,_20
	ld	hl,10
	ld	(a),hl	;static
	jp	_21
_20:
	ld	hl,(a)	;static
	push	hl
	ld	hl,10
	pop	de
	call	_eq
	ld	a,h
	or	l
	jp	z,_22
	ld	hl,11
	ld	(a),hl	;static
	jp	_23
_22:
	ld	hl,(a)	;static
	push	hl
	ld	hl,11
	pop	de
	call	_eq
	ld	a,h
	or	l
	jp	z,_24
	ld	hl,12
	ld	(a),hl	;static
	jp	_25
_24:
	ld	hl,(a)	;static
	push	hl
	ld	hl,12
	pop	de
	call	_eq
	ld	a,h
	or	l
	jp	z,_26
	ld	hl,13
	ld	(a),hl	;static
	jp	_27
_26:
	ld	hl,(a)	;static
	push	hl
	ld	hl,13
	pop	de
	call	_eq
	ld	a,h
	or	l
	jp	z,_28
	ld	hl,14
	ld	(a),hl	;static
	jp	_29
_28:
	ld	hl,(a)	;static
	push	hl
	ld	hl,14
	pop	de
	call	_eq
	ld	a,h
	or	l
	jp	z,_30
	ld	hl,15
	ld	(a),hl	;static
	jp	_31
_30:
	ld	hl,(a)	;static
	push	hl
	ld	hl,15
	pop	de
	call	_eq
	ld	a,h
	or	l
	jp	z,_32
	ld	hl,16
	ld	(a),hl	;static
	jp	_33
_32:
	ld	hl,(a)	;static
	push	hl
	ld	hl,16
	pop	de
	call	_eq
	ld	a,h
	or	l
	jp	z,_34
	ld	hl,17
	ld	(a),hl	;static
	jp	_35
_34:
	ld	hl,(a)	;static
	push	hl
	ld	hl,17
	pop	de
	call	_eq
	ld	a,h
	or	l
	jp	z,_36
	ld	hl,18
	ld	(a),hl	;static
	jp	_37
_36:
	ld	hl,(a)	;static
	push	hl
	ld	hl,18
	pop	de
	call	_eq
	ld	a,h
	or	l
	jp	z,_38
	ld	hl,19
	ld	(a),hl	;static
	jp	_39
_38:
	ld	hl,(a)	;static
	push	hl
	ld	hl,19
	pop	de
	call	_eq
	ld	a,h
	or	l
	jp	z,_40
	ld	hl,20
	ld	(a),hl	;static
	jp	_41
_40:
	ld	hl,(a)	;static
	push	hl
	ld	hl,20
	pop	de
	call	_eq
	ld	a,h
	or	l
	jp	z,_42
	ld	hl,21
	ld	(a),hl	;static
	jp	_43
_42:
	ld	hl,(a)	;static
	push	hl
	ld	hl,21
	pop	de
	call	_eq
	ld	a,h
	or	l
	jp	z,_44
	ld	hl,22
	ld	(a),hl	;static
	jp	_45
_44:
	ld	hl,(a)	;static
	push	hl
	ld	hl,22
	pop	de
	call	_eq
	ld	a,h
	or	l
	jp	z,_46
	ld	hl,23
	ld	(a),hl	;static
	jp	_47
_46:
	ld	hl,(a)	;static
	push	hl
	ld	hl,23
	pop	de
	call	_eq
	ld	a,h
	or	l
	jp	z,_48
	ld	hl,24
	ld	(a),hl	;static
	jp	_49
_48:
	ld	hl,(a)	;static
	push	hl
	ld	hl,24
	pop	de
	call	_eq
	ld	a,h
	or	l
	jp	z,_50
	ld	hl,25
	ld	(a),hl	;static
	jp	_51
_50:
	ld	hl,(a)	;static
	push	hl
	ld	hl,25
	pop	de
	call	_eq
	ld	a,h
	or	l
	jp	z,_52
	ld	hl,26
	ld	(a),hl	;static
	jp	_53
_52:
	ld	hl,(a)	;static
	push	hl
	ld	hl,26
	pop	de
	call	_eq
	ld	a,h
	or	l
	jp	z,_54
	ld	hl,27
	ld	(a),hl	;static
	jp	_55
_54:
	ld	hl,(a)	;static
	push	hl
	ld	hl,27
	pop	de
	call	_eq
	ld	a,h
	or	l
	jp	z,_56
	ld	hl,28
	ld	(a),hl	;static
	jp	_57
_56:
	ld	hl,(a)	;static
	push	hl
	ld	hl,28
	pop	de
	call	_eq
	ld	a,h
	or	l
	jp	z,_58
	ld	hl,29
	ld	(a),hl	;static
	jp	_59
_58:
	ld	hl,(a)	;static
	push	hl
	ld	hl,29
	pop	de
	call	_eq
	ld	a,h
	or	l
	jp	z,_60
	ld	hl,30
	ld	(a),hl	;static
	jp	_61
_60:
	ld	hl,(a)	;static
	push	hl
	ld	hl,30
	pop	de
	call	_eq
	ld	a,h
	or	l
	jp	z,_62
	ld	hl,31
	ld	(a),hl	;static
	jp	_63
_62:
	ld	hl,(a)	;static
	push	hl
	ld	hl,31
	pop	de
	call	_eq
	ld	a,h
	or	l
	jp	z,_64
	ld	hl,32
	ld	(a),hl	;static
	jp	_65
_64:
	ld	hl,(a)	;static
	push	hl
	ld	hl,32
	pop	de
	call	_eq
	ld	a,h
	or	l
	jp	z,_66
	ld	hl,33
	ld	(a),hl	;static
	jp	_67
_66:
	ld	hl,(a)	;static
	push	hl
	ld	hl,33
	pop	de
	call	_eq
	ld	a,h
	or	l
	jp	z,_68
	ld	hl,34
	ld	(a),hl	;static
	jp	_69
_68:
	ld	hl,(a)	;static
	push	hl
	ld	hl,34
	pop	de
	call	_eq
	ld	a,h
	or	l
	jp	z,_70
	ld	hl,35
	ld	(a),hl	;static
	jp	_71
_70:
	ld	hl,(a)	;static
	push	hl
	ld	hl,35
	pop	de
	call	_eq
	ld	a,h
	or	l
	jp	z,_72
	ld	hl,36
	ld	(a),hl	;static
	jp	_73
_72:
	ld	hl,(a)	;static
	push	hl
	ld	hl,36
	pop	de
	call	_eq
	ld	a,h
	or	l
	jp	z,_74
	ld	hl,37
	ld	(a),hl	;static
	jp	_75
_74:
	ld	hl,(a)	;static
	push	hl
	ld	hl,37
	pop	de
	call	_eq
	ld	a,h
	or	l
	jp	z,_76
	ld	hl,38
	ld	(a),hl	;static
	jp	_77
_76:
	ld	hl,(a)	;static
	push	hl
	ld	hl,38
	pop	de
	call	_eq
	ld	a,h
	or	l
	jp	z,_78
	ld	hl,39
	ld	(a),hl	;static
	jp	_79
_78:
	ld	hl,(a)	;static
	push	hl
	ld	hl,39
	pop	de
	call	_eq
	ld	a,h
	or	l
	jp	z,_80
	ld	hl,40
	ld	(a),hl	;static
	jp	_81
_80:
	ld	hl,(a)	;static
	push	hl
	ld	hl,40
	pop	de
	call	_eq
	ld	a,h
	or	l
	jp	z,_82
	ld	hl,41
	ld	(a),hl	;static
	jp	_83
_82:
	ld	hl,(a)	;static
	push	hl
	ld	hl,41
	pop	de
	call	_eq
	ld	a,h
	or	l
	jp	z,_84
	ld	hl,42
	ld	(a),hl	;static
	jp	_85
_84:
	ld	hl,(a)	;static
	push	hl
	ld	hl,42
	pop	de
	call	_eq
	ld	a,h
	or	l
	jp	z,_86
	ld	hl,43
	ld	(a),hl	;static
	jp	_87
_86:
	ld	hl,(a)	;static
	push	hl
	ld	hl,43
	pop	de
	call	_eq
	ld	a,h
	or	l
	jp	z,_88
	ld	hl,44
	ld	(a),hl	;static
	jp	_89
_88:
	ld	hl,(a)	;static
	push	hl
	ld	hl,44
	pop	de
	call	_eq
	ld	a,h
	or	l
	jp	z,_90
	ld	hl,45
	ld	(a),hl	;static
	jp	_91
_90:
	ld	hl,(a)	;static
	push	hl
	ld	hl,45
	pop	de
	call	_eq
	ld	a,h
	or	l
	jp	z,_92
	ld	hl,46
	ld	(a),hl	;static
	jp	_93
_92:
	ld	hl,(a)	;static
	push	hl
	ld	hl,46
	pop	de
	call	_eq
	ld	a,h
	or	l
	jp	z,_94
	ld	hl,47
	ld	(a),hl	;static
	jp	_95
_94:
	ld	hl,(a)	;static
	push	hl
	ld	hl,47
	pop	de
	call	_eq
	ld	a,h
	or	l
	jp	z,_96
	ld	hl,48
	ld	(a),hl	;static
	jp	_97
_96:
	ld	hl,(a)	;static
	push	hl
	ld	hl,48
	pop	de
	call	_eq
	ld	a,h
	or	l
	jp	z,_98
	ld	hl,49
	ld	(a),hl	;static
	jp	_99
_98:
	ld	hl,(a)	;static
	push	hl
	ld	hl,49
	pop	de
	call	_eq
	ld	a,h
	or	l
	jp	z,_100
	ld	hl,50
	ld	(a),hl	;static
	jp	_101
_100:
	ld	hl,(a)	;static
	push	hl
	ld	hl,50
	pop	de
	call	_eq
	ld	a,h
	or	l
	jp	z,_102
	ld	hl,51
	ld	(a),hl	;static
	jp	_103
_102:
	ld	hl,(a)	;static
	push	hl
	ld	hl,51
	pop	de
	call	_eq
	ld	a,h
	or	l
	jp	z,_104
	ld	hl,52
	ld	(a),hl	;static
	jp	_105
_104:
	ld	hl,(a)	;static
	push	hl
	ld	hl,52
	pop	de
	call	_eq
	ld	a,h
	or	l
	jp	z,_106
	ld	hl,53
	ld	(a),hl	;static
	jp	_107
_106:
	ld	hl,(a)	;static
	push	hl
	ld	hl,53
	pop	de
	call	_eq
	ld	a,h
	or	l
	jp	z,_108
	ld	hl,54
	ld	(a),hl	;static
	jp	_109
_108:
	ld	hl,(a)	;static
	push	hl
	ld	hl,54
	pop	de
	call	_eq
	ld	a,h
	or	l
	jp	z,_110
	ld	hl,55
	ld	(a),hl	;static
	jp	_111
_110:
	ld	hl,(a)	;static
	push	hl
	ld	hl,55
	pop	de
	call	_eq
	ld	a,h
	or	l
	jp	z,_112
	ld	hl,56
	ld	(a),hl	;static
	jp	_113
_112:
	ld	hl,(a)	;static
	push	hl
	ld	hl,56
	pop	de
	call	_eq
	ld	a,h
	or	l
	jp	z,_114
	ld	hl,57
	ld	(a),hl	;static
	jp	_115
_114:
	ld	hl,(a)	;static
	push	hl
	ld	hl,57
	pop	de
	call	_eq
	ld	a,h
	or	l
	jp	z,_116
	ld	hl,58
	ld	(a),hl	;static
	jp	_117
_116:
	ld	hl,(a)	;static
	push	hl
	ld	hl,58
	pop	de
	call	_eq
	ld	a,h
	or	l
	jp	z,_118
	ld	hl,59
	ld	(a),hl	;static
	jp	_119
_118:
	ld	hl,(a)	;static
	push	hl
	ld	hl,59
	pop	de
	call	_eq
	ld	a,h
	or	l
	jp	z,_120
	ld	hl,60
	ld	(a),hl	;static
	jp	_121
_120:
	ld	hl,(a)	;static
	push	hl
	ld	hl,60
	pop	de
	call	_eq
	ld	a,h
	or	l
	jp	z,_122
	ld	hl,61
	ld	(a),hl	;static
	jp	_123
_122:
	ld	hl,(a)	;static
	push	hl
	ld	hl,61
	pop	de
	call	_eq
	ld	a,h
	or	l
	jp	z,_124
	ld	hl,62
	ld	(a),hl	;static
	jp	_125
_124:
	ld	hl,(a)	;static
	push	hl
	ld	hl,62
	pop	de
	call	_eq
	ld	a,h
	or	l
	jp	z,_126
	ld	hl,63
	ld	(a),hl	;static
	jp	_127
_126:
	ld	hl,(a)	;static
	push	hl
	ld	hl,63
	pop	de
	call	_eq
	ld	a,h
	or	l
	jp	z,_128
	ld	hl,64
	ld	(a),hl	;static
	jp	_129
_128:
	ld	hl,(a)	;static
	push	hl
	ld	hl,64
	pop	de
	call	_eq
	ld	a,h
	or	l
	jp	z,_130
	ld	hl,65
	ld	(a),hl	;static
	jp	_131
_130:
	ld	hl,(a)	;static
	push	hl
	ld	hl,65
	pop	de
	call	_eq
	ld	a,h
	or	l
	jp	z,_132
	ld	hl,66
	ld	(a),hl	;static
	jp	_133
_132:
	ld	hl,(a)	;static
	push	hl
	ld	hl,66
	pop	de
	call	_eq
	ld	a,h
	or	l
	jp	z,_134
	ld	hl,67
	ld	(a),hl	;static
	jp	_135
_134:
	ld	hl,(a)	;static
	push	hl
	ld	hl,67
	pop	de
	call	_eq
	ld	a,h
	or	l
	jp	z,_136
	ld	hl,68
	ld	(a),hl	;static
	jp	_137
_136:
	ld	hl,(a)	;static
	push	hl
	ld	hl,68
	pop	de
	call	_eq
	ld	a,h
	or	l
	jp	z,_138
	ld	hl,69
	ld	(a),hl	;static
	jp	_139
_138:
	ld	hl,(a)	;static
	push	hl
	ld	hl,69
	pop	de
	call	_eq
	ld	a,h
	or	l
	jp	z,_140
	ld	hl,70
	ld	(a),hl	;static
	jp	_141
_140:
	ld	hl,(a)	;static
	push	hl
	ld	hl,70
	pop	de
	call	_eq
	ld	a,h
	or	l
	jp	z,_142
	ld	hl,71
	ld	(a),hl	;static
	jp	_143
_142:
	ld	hl,(a)	;static
	push	hl
	ld	hl,71
	pop	de
	call	_eq
	ld	a,h
	or	l
	jp	z,_144
	ld	hl,72
	ld	(a),hl	;static
	jp	_145
_144:
	ld	hl,(a)	;static
	push	hl
	ld	hl,72
	pop	de
	call	_eq
	ld	a,h
	or	l
	jp	z,_146
	ld	hl,73
	ld	(a),hl	;static
	jp	_147
_146:
	ld	hl,(a)	;static
	push	hl
	ld	hl,73
	pop	de
	call	_eq
	ld	a,h
	or	l
	jp	z,_148
	ld	hl,74
	ld	(a),hl	;static
	jp	_149
_148:
	ld	hl,(a)	;static
	push	hl
	ld	hl,74
	pop	de
	call	_eq
	ld	a,h
	or	l
	jp	z,_150
	ld	hl,75
	ld	(a),hl	;static
	jp	_151
_150:
	ld	hl,(a)	;static
	push	hl
	ld	hl,75
	pop	de
	call	_eq
	ld	a,h
	or	l
	jp	z,_152
	ld	hl,76
	ld	(a),hl	;static
	jp	_153
_152:
	ld	hl,(a)	;static
	push	hl
	ld	hl,76
	pop	de
	call	_eq
	ld	a,h
	or	l
	jp	z,_154
	ld	hl,77
	ld	(a),hl	;static
	jp	_155
_154:
	ld	hl,(a)	;static
	push	hl
	ld	hl,77
	pop	de
	call	_eq
	ld	a,h
	or	l
	jp	z,_156
	ld	hl,78
	ld	(a),hl	;static
	jp	_157
_156:
	ld	hl,(a)	;static
	push	hl
	ld	hl,78
	pop	de
	call	_eq
	ld	a,h
	or	l
	jp	z,_158
	ld	hl,79
	ld	(a),hl	;static
	jp	_159
_158:
	ld	hl,(a)	;static
	push	hl
	ld	hl,79
	pop	de
	call	_eq
	ld	a,h
	or	l
	jp	z,_160
	ld	hl,80
	ld	(a),hl	;static
	jp	_161
_160:
	ld	hl,(a)	;static
	push	hl
	ld	hl,80
	pop	de
	call	_eq
	ld	a,h
	or	l
	jp	z,_162
	ld	hl,81
	ld	(a),hl	;static
	jp	_163
_162:
	ld	hl,(a)	;static
	push	hl
	ld	hl,81
	pop	de
	call	_eq
	ld	a,h
	or	l
	jp	z,_164
	ld	hl,82
	ld	(a),hl	;static
	jp	_165
_164:
	ld	hl,(a)	;static
	push	hl
	ld	hl,82
	pop	de
	call	_eq
	ld	a,h
	or	l
	jp	z,_166
	ld	hl,83
	ld	(a),hl	;static
	jp	_167
_166:
	ld	hl,(a)	;static
	push	hl
	ld	hl,83
	pop	de
	call	_eq
	ld	a,h
	or	l
	jp	z,_168
	ld	hl,84
	ld	(a),hl	;static
	jp	_169
_168:
	ld	hl,(a)	;static
	push	hl
	ld	hl,84
	pop	de
	call	_eq
	ld	a,h
	or	l
	jp	z,_170
	ld	hl,85
	ld	(a),hl	;static
	jp	_171
_170:
	ld	hl,(a)	;static
	push	hl
	ld	hl,85
	pop	de
	call	_eq
	ld	a,h
	or	l
	jp	z,_172
	ld	hl,86
	ld	(a),hl	;static
	jp	_173
_172:
	ld	hl,(a)	;static
	push	hl
	ld	hl,86
	pop	de
	call	_eq
	ld	a,h
	or	l
	jp	z,_174
	ld	hl,87
	ld	(a),hl	;static
	jp	_175
_174:
	ld	hl,(a)	;static
	push	hl
	ld	hl,87
	pop	de
	call	_eq
	ld	a,h
	or	l
	jp	z,_176
	ld	hl,88
	ld	(a),hl	;static
	jp	_177
_176:
	ld	hl,(a)	;static
	push	hl
	ld	hl,88
	pop	de
	call	_eq
	ld	a,h
	or	l
	jp	z,_178
	ld	hl,89
	ld	(a),hl	;static
	jp	_179
_178:
	ld	hl,(a)	;static
	push	hl
	ld	hl,89
	pop	de
	call	_eq
	ld	a,h
	or	l
	jp	z,_180
	ld	hl,90
	ld	(a),hl	;static
	jp	_181
_180:
	ld	hl,(a)	;static
	push	hl
	ld	hl,90
	pop	de
	call	_eq
	ld	a,h
	or	l
	jp	z,_182
	ld	hl,91
	ld	(a),hl	;static
	jp	_183
_182:
	ld	hl,(a)	;static
	push	hl
	ld	hl,91
	pop	de
	call	_eq
	ld	a,h
	or	l
	jp	z,_184
	ld	hl,92
	ld	(a),hl	;static
	jp	_185
_184:
	ld	hl,(a)	;static
	push	hl
	ld	hl,92
	pop	de
	call	_eq
	ld	a,h
	or	l
	jp	z,_186
	ld	hl,93
	ld	(a),hl	;static
	jp	_187
_186:
	ld	hl,(a)	;static
	push	hl
	ld	hl,93
	pop	de
	call	_eq
	ld	a,h
	or	l
	jp	z,_188
	ld	hl,94
	ld	(a),hl	;static
	jp	_189
_188:
	ld	hl,(a)	;static
	push	hl
	ld	hl,94
	pop	de
	call	_eq
	ld	a,h
	or	l
	jp	z,_190
	ld	hl,95
	ld	(a),hl	;static
	jp	_191
_190:
	ld	hl,(a)	;static
	push	hl
	ld	hl,95
	pop	de
	call	_eq
	ld	a,h
	or	l
	jp	z,_192
	ld	hl,96
	ld	(a),hl	;static
	jp	_193
_192:
	ld	hl,(a)	;static
	push	hl
	ld	hl,96
	pop	de
	call	_eq
	ld	a,h
	or	l
	jp	z,_194
	ld	hl,97
	ld	(a),hl	;static
	jp	_195
_194:
	ld	hl,(a)	;static
	push	hl
	ld	hl,97
	pop	de
	call	_eq
	ld	a,h
	or	l
	jp	z,_196
	ld	hl,98
	ld	(a),hl	;static
	jp	_197
_196:
	ld	hl,(a)	;static
	push	hl
	ld	hl,98
	pop	de
	call	_eq
	ld	a,h
	or	l
	jp	z,_198
	ld	hl,99
	ld	(a),hl	;static
	jp	_199
_198:
	ld	hl,(a)	;static
	push	hl
	ld	hl,99
	pop	de
	call	_eq
	ld	a,h
	or	l
	jp	z,_200
	ld	hl,100
	ld	(a),hl	;static
	jp	_201
_200:
	ld	hl,(a)	;static
	push	hl
	ld	hl,100
	pop	de
	call	_eq
	ld	a,h
	or	l
	jp	z,_202
	ld	hl,101
	ld	(a),hl	;static
	jp	_203
_202:
	ld	hl,(a)	;static
	push	hl
	ld	hl,101
	pop	de
	call	_eq
	ld	a,h
	or	l
	jp	z,_204
	ld	hl,102
	ld	(a),hl	;static
	jp	_205
_204:
	ld	hl,(a)	;static
	push	hl
	ld	hl,102
	pop	de
	call	_eq
	ld	a,h
	or	l
	jp	z,_206
	ld	hl,103
	ld	(a),hl	;static
	jp	_207
_206:
	ld	hl,(a)	;static
	push	hl
	ld	hl,103
	pop	de
	call	_eq
	ld	a,h
	or	l
	jp	z,_208
	ld	hl,104
	ld	(a),hl	;static
	jp	_209
_208:
	ld	hl,(a)	;static
	push	hl
	ld	hl,104
	pop	de
	call	_eq
	ld	a,h
	or	l
	jp	z,_210
	ld	hl,105
	ld	(a),hl	;static
	jp	_211
_210:
	ld	hl,(a)	;static
	push	hl
	ld	hl,105
	pop	de
	call	_eq
	ld	a,h
	or	l
	jp	z,_212
	ld	hl,106
	ld	(a),hl	;static
	jp	_213
_212:
	ld	hl,(a)	;static
	push	hl
	ld	hl,106
	pop	de
	call	_eq
	ld	a,h
	or	l
	jp	z,_214
	ld	hl,107
	ld	(a),hl	;static
	jp	_215
_214:
	ld	hl,(a)	;static
	push	hl
	ld	hl,107
	pop	de
	call	_eq
	ld	a,h
	or	l
	jp	z,_216
	ld	hl,108
	ld	(a),hl	;static
	jp	_217
_216:
	ld	hl,(a)	;static
	push	hl
	ld	hl,108
	pop	de
	call	_eq
	ld	a,h
	or	l
	jp	z,_218
	ld	hl,109
	ld	(a),hl	;static
	jp	_219
_218:
	ld	hl,(a)	;static
	push	hl
	ld	hl,109
	pop	de
	call	_eq
	ld	a,h
	or	l
	jp	z,_220
	ld	hl,110
	ld	(a),hl	;static
	jp	_221
_220:
	ld	hl,(a)	;static
	push	hl
	ld	hl,110
	pop	de
	call	_eq
	ld	a,h
	or	l
	jp	z,_222
	ld	hl,111
	ld	(a),hl	;static
	jp	_223
_222:
	ld	hl,(a)	;static
	push	hl
	ld	hl,111
	pop	de
	call	_eq
	ld	a,h
	or	l
	jp	z,_224
	ld	hl,112
	ld	(a),hl	;static
	jp	_225
_224:
	ld	hl,(a)	;static
	push	hl
	ld	hl,112
	pop	de
	call	_eq
	ld	a,h
	or	l
	jp	z,_226
	ld	hl,113
	ld	(a),hl	;static
	jp	_227
_226:
	ld	hl,(a)	;static
	push	hl
	ld	hl,113
	pop	de
	call	_eq
	ld	a,h
	or	l
	jp	z,_228
	ld	hl,114
	ld	(a),hl	;static
	jp	_229
_228:
	ld	hl,(a)	;static
	push	hl
	ld	hl,114
	pop	de
	call	_eq
	ld	a,h
	or	l
	jp	z,_230
	ld	hl,115
	ld	(a),hl	;static
	jp	_231
_230:
	ld	hl,(a)	;static
	push	hl
	ld	hl,115
	pop	de
	call	_eq
	ld	a,h
	or	l
	jp	z,_232
	ld	hl,116
	ld	(a),hl	;static
	jp	_233
_232:
	ld	hl,(a)	;static
	push	hl
	ld	hl,116
	pop	de
	call	_eq
	ld	a,h
	or	l
	jp	z,_234
	ld	hl,117
	ld	(a),hl	;static
	jp	_235
_234:
	ld	hl,(a)	;static
	push	hl
	ld	hl,117
	pop	de
	call	_eq
	ld	a,h
	or	l
	jp	z,_236
	ld	hl,118
	ld	(a),hl	;static
	jp	_237
_236:
	ld	hl,(a)	;static
	push	hl
	ld	hl,118
	pop	de
	call	_eq
	ld	a,h
	or	l
	jp	z,_238
	ld	hl,119
	ld	(a),hl	;static
	jp	_239
_238:
	ld	hl,(a)	;static
	push	hl
	ld	hl,119
	pop	de
	call	_eq
	ld	a,h
	or	l
	jp	z,_240
	ld	hl,120
	ld	(a),hl	;static
	jp	_241
_240:
	ld	hl,(a)	;static
	push	hl
	ld	hl,120
	pop	de
	call	_eq
	ld	a,h
	or	l
	jp	z,_242
	ld	hl,121
	ld	(a),hl	;static
	jp	_243
_242:
	ld	hl,(a)	;static
	push	hl
	ld	hl,121
	pop	de
	call	_eq
	ld	a,h
	or	l
	jp	z,_244
	ld	hl,122
	ld	(a),hl	;static
	jp	_245
_244:
	ld	hl,(a)	;static
	push	hl
	ld	hl,122
	pop	de
	call	_eq
	ld	a,h
	or	l
	jp	z,_246
	ld	hl,123
	ld	(a),hl	;static
	jp	_247
_246:
	ld	hl,(a)	;static
	push	hl
	ld	hl,123
	pop	de
	call	_eq
	ld	a,h
	or	l
	jp	z,_248
	ld	hl,124
	ld	(a),hl	;static
	jp	_249
_248:
	ld	hl,(a)	;static
	push	hl
	ld	hl,124
	pop	de
	call	_eq
	ld	a,h
	or	l
	jp	z,_250
	ld	hl,125
	ld	(a),hl	;static
	jp	_251
_250:
	ld	hl,(a)	;static
	push	hl
	ld	hl,125
	pop	de
	call	_eq
	ld	a,h
	or	l
	jp	z,_252
	ld	hl,126
	ld	(a),hl	;static
	jp	_253
_252:
	ld	hl,(a)	;static
	push	hl
	ld	hl,126
	pop	de
	call	_eq
	ld	a,h
	or	l
	jp	z,_254
	ld	hl,127
	ld	(a),hl	;static
	jp	_255
_254:
	ld	hl,(a)	;static
	push	hl
	ld	hl,127
	pop	de
	call	_eq
	ld	a,h
	or	l
	jp	z,_256
	ld	hl,128
	ld	(a),hl	;static
	jp	_257
_256:
	ld	hl,(a)	;static
	push	hl
	ld	hl,128
	pop	de
	call	_eq
	ld	a,h
	or	l
	jp	z,_258
	ld	hl,129
	ld	(a),hl	;static
	jp	_259
_258:
	ld	hl,(a)	;static
	push	hl
	ld	hl,129
	pop	de
	call	_eq
	ld	a,h
	or	l
	jp	z,_260
	ld	hl,130
	ld	(a),hl	;static
	jp	_261
_260:
	ld	hl,(a)	;static
	push	hl
	ld	hl,130
	pop	de
	call	_eq
	ld	a,h
	or	l
	jp	z,_262
	ld	hl,131
	ld	(a),hl	;static
	jp	_263
_262:
	ld	hl,(a)	;static
	push	hl
	ld	hl,131
	pop	de
	call	_eq
	ld	a,h
	or	l
	jp	z,_264
	ld	hl,132
	ld	(a),hl	;static
	jp	_265
_264:
	ld	hl,(a)	;static
	push	hl
	ld	hl,132
	pop	de
	call	_eq
	ld	a,h
	or	l
	jp	z,_266
	ld	hl,133
	ld	(a),hl	;static
	jp	_267
_266:
	ld	hl,(a)	;static
	push	hl
	ld	hl,133
	pop	de
	call	_eq
	ld	a,h
	or	l
	jp	z,_268
	ld	hl,134
	ld	(a),hl	;static
	jp	_269
_268:
	ld	hl,(a)	;static
	push	hl
	ld	hl,134
	pop	de
	call	_eq
	ld	a,h
	or	l
	jp	z,_270
	ld	hl,135
	ld	(a),hl	;static
	jp	_271
_270:
	ld	hl,(a)	;static
	push	hl
	ld	hl,135
	pop	de
	call	_eq
	ld	a,h
	or	l
	jp	z,_272
	ld	hl,136
	ld	(a),hl	;static
	jp	_273
_272:
	ld	hl,(a)	;static
	push	hl
	ld	hl,136
	pop	de
	call	_eq
	ld	a,h
	or	l
	jp	z,_274
	ld	hl,137
	ld	(a),hl	;static
	jp	_275
_274:
	ld	hl,(a)	;static
	push	hl
	ld	hl,137
	pop	de
	call	_eq
	ld	a,h
	or	l
	jp	z,_276
	ld	hl,138
	ld	(a),hl	;static
	jp	_277
_276:
	ld	hl,(a)	;static
	push	hl
	ld	hl,138
	pop	de
	call	_eq
	ld	a,h
	or	l
	jp	z,_278
	ld	hl,139
	ld	(a),hl	;static
	jp	_279
_278:
	ld	hl,(a)	;static
	push	hl
	ld	hl,139
	pop	de
	call	_eq
	ld	a,h
	or	l
	jp	z,_280
	ld	hl,140
	ld	(a),hl	;static
	jp	_281
_280:
	ld	hl,(a)	;static
	push	hl
	ld	hl,140
	pop	de
	call	_eq
	ld	a,h
	or	l
	jp	z,_282
	ld	hl,141
	ld	(a),hl	;static
	jp	_283
_282:
	ld	hl,(a)	;static
	push	hl
	ld	hl,141
	pop	de
	call	_eq
	ld	a,h
	or	l
	jp	z,_284
	ld	hl,142
	ld	(a),hl	;static
	jp	_285
_284:
	ld	hl,(a)	;static
	push	hl
	ld	hl,142
	pop	de
	call	_eq
	ld	a,h
	or	l
	jp	z,_286
	ld	hl,143
	ld	(a),hl	;static
	jp	_287
_286:
	ld	hl,(a)	;static
	push	hl
	ld	hl,143
	pop	de
	call	_eq
	ld	a,h
	or	l
	jp	z,_288
	ld	hl,144
	ld	(a),hl	;static
	jp	_289
_288:
	ld	hl,(a)	;static
	push	hl
	ld	hl,144
	pop	de
	call	_eq
	ld	a,h
	or	l
	jp	z,_290
	ld	hl,145
	ld	(a),hl	;static
	jp	_291
_290:
	ld	hl,(a)	;static
	push	hl
	ld	hl,145
	pop	de
	call	_eq
	ld	a,h
	or	l
	jp	z,_292
	ld	hl,146
	ld	(a),hl	;static
	jp	_293
_292:
	ld	hl,(a)	;static
	push	hl
	ld	hl,146
	pop	de
	call	_eq
	ld	a,h
	or	l
	jp	z,_294
	ld	hl,147
	ld	(a),hl	;static
	jp	_295
_294:
	ld	hl,(a)	;static
	push	hl
	ld	hl,147
	pop	de
	call	_eq
	ld	a,h
	or	l
	jp	z,_296
	ld	hl,148
	ld	(a),hl	;static
	jp	_297
_296:
	ld	hl,(a)	;static
	push	hl
	ld	hl,148
	pop	de
	call	_eq
	ld	a,h
	or	l
	jp	z,_298
	ld	hl,149
	ld	(a),hl	;static
	jp	_299
_298:
	ld	hl,(a)	;static
	push	hl
	ld	hl,149
	pop	de
	call	_eq
	ld	a,h
	or	l
	jp	z,_300
	ld	hl,150
	ld	(a),hl	;static
	jp	_301
_300:
	ld	hl,(a)	;static
	push	hl
	ld	hl,150
	pop	de
	call	_eq
	ld	a,h
	or	l
	jp	z,_302
	ld	hl,151
	ld	(a),hl	;static
	jp	_303
_302:
	ld	hl,(a)	;static
	push	hl
	ld	hl,151
	pop	de
	call	_eq
	ld	a,h
	or	l
	jp	z,_304
	ld	hl,152
	ld	(a),hl	;static
	jp	_305
_304:
	ld	hl,(a)	;static
	push	hl
	ld	hl,152
	pop	de
	call	_eq
	ld	a,h
	or	l
	jp	z,_306
	ld	hl,153
	ld	(a),hl	;static
	jp	_307
_306:
	ld	hl,(a)	;static
	push	hl
	ld	hl,153
	pop	de
	call	_eq
	ld	a,h
	or	l
	jp	z,_308
	ld	hl,154
	ld	(a),hl	;static
	jp	_309
_308:
	ld	hl,(a)	;static
	push	hl
	ld	hl,154
	pop	de
	call	_eq
	ld	a,h
	or	l
	jp	z,_310
	ld	hl,155
	ld	(a),hl	;static
	jp	_311
_310:
	ld	hl,(a)	;static
	push	hl
	ld	hl,155
	pop	de
	call	_eq
	ld	a,h
	or	l
	jp	z,_312
	ld	hl,156
	ld	(a),hl	;static
	jp	_313
_312:
	ld	hl,(a)	;static
	push	hl
	ld	hl,156
	pop	de
	call	_eq
	ld	a,h
	or	l
	jp	z,_314
	ld	hl,157
	ld	(a),hl	;static
	jp	_315
_314:
	ld	hl,(a)	;static
	push	hl
	ld	hl,157
	pop	de
	call	_eq
	ld	a,h
	or	l
	jp	z,_316
	ld	hl,158
	ld	(a),hl	;static
	jp	_317
_316:
	ld	hl,(a)	;static
	push	hl
	ld	hl,158
	pop	de
	call	_eq
	ld	a,h
	or	l
	jp	z,_318
	ld	hl,159
	ld	(a),hl	;static
	jp	_319
_318:
	ld	hl,(a)	;static
	push	hl
	ld	hl,159
	pop	de
	call	_eq
	ld	a,h
	or	l
	jp	z,_320
	ld	hl,160
	ld	(a),hl	;static
	jp	_321
_320:
	ld	hl,(a)	;static
	push	hl
	ld	hl,160
	pop	de
	call	_eq
	ld	a,h
	or	l
	jp	z,_322
	ld	hl,161
	ld	(a),hl	;static
	jp	_323
_322:
	ld	hl,(a)	;static
	push	hl
	ld	hl,161
	pop	de
	call	_eq
	ld	a,h
	or	l
	jp	z,_324
	ld	hl,162
	ld	(a),hl	;static
	jp	_325
_324:
	ld	hl,(a)	;static
	push	hl
	ld	hl,162
	pop	de
	call	_eq
	ld	a,h
	or	l
	jp	z,_326
	ld	hl,163
	ld	(a),hl	;static
	jp	_327
_326:
	ld	hl,(a)	;static
	push	hl
	ld	hl,163
	pop	de
	call	_eq
	ld	a,h
	or	l
	jp	z,_328
	ld	hl,164
	ld	(a),hl	;static
	jp	_329
_328:
	ld	hl,(a)	;static
	push	hl
	ld	hl,164
	pop	de
	call	_eq
	ld	a,h
	or	l
	jp	z,_330
	ld	hl,165
	ld	(a),hl	;static
	jp	_331
_330:
	ld	hl,(a)	;static
	push	hl
	ld	hl,165
	pop	de
	call	_eq
	ld	a,h
	or	l
	jp	z,_332
	ld	hl,166
	ld	(a),hl	;static
	jp	_333
_332:
	ld	hl,(a)	;static
	push	hl
	ld	hl,166
	pop	de
	call	_eq
	ld	a,h
	or	l
	jp	z,_334
	ld	hl,167
	ld	(a),hl	;static
	jp	_335
_334:
	ld	hl,(a)	;static
	push	hl
	ld	hl,167
	pop	de
	call	_eq
	ld	a,h
	or	l
	jp	z,_336
	ld	hl,168
	ld	(a),hl	;static
	jp	_337
_336:
	ld	hl,(a)	;static
	push	hl
	ld	hl,168
	pop	de
	call	_eq
	ld	a,h
	or	l
	jp	z,_338
	ld	hl,169
	ld	(a),hl	;static
	jp	_339
_338:
	ld	hl,(a)	;static
	push	hl
	ld	hl,169
	pop	de
	call	_eq
	ld	a,h
	or	l
	jp	z,_340
	ld	hl,170
	ld	(a),hl	;static
	jp	_341
_340:
	ld	hl,(a)	;static
	push	hl
	ld	hl,170
	pop	de
	call	_eq
	ld	a,h
	or	l
	jp	z,_342
	ld	hl,171
	ld	(a),hl	;static
	jp	_343
_342:
	ld	hl,(a)	;static
	push	hl
	ld	hl,171
	pop	de
	call	_eq
	ld	a,h
	or	l
	jp	z,_344
	ld	hl,172
	ld	(a),hl	;static
	jp	_345
_344:
	ld	hl,(a)	;static
	push	hl
	ld	hl,172
	pop	de
	call	_eq
	ld	a,h
	or	l
	jp	z,_346
	ld	hl,173
	ld	(a),hl	;static
	jp	_347
_346:
	ld	hl,(a)	;static
	push	hl
	ld	hl,173
	pop	de
	call	_eq
	ld	a,h
	or	l
	jp	z,_348
	ld	hl,174
	ld	(a),hl	;static
	jp	_349
_348:
	ld	hl,(a)	;static
	push	hl
	ld	hl,174
	pop	de
	call	_eq
	ld	a,h
	or	l
	jp	z,_350
	ld	hl,175
	ld	(a),hl	;static
	jp	_351
_350:
	ld	hl,(a)	;static
	push	hl
	ld	hl,175
	pop	de
	call	_eq
	ld	a,h
	or	l
	jp	z,_352
	ld	hl,176
	ld	(a),hl	;static
	jp	_353
_352:
	ld	hl,(a)	;static
	push	hl
	ld	hl,176
	pop	de
	call	_eq
	ld	a,h
	or	l
	jp	z,_354
	ld	hl,177
	ld	(a),hl	;static
	jp	_355
_354:
	ld	hl,(a)	;static
	push	hl
	ld	hl,177
	pop	de
	call	_eq
	ld	a,h
	or	l
	jp	z,_356
	ld	hl,178
	ld	(a),hl	;static
	jp	_357
_356:
	ld	hl,(a)	;static
	push	hl
	ld	hl,178
	pop	de
	call	_eq
	ld	a,h
	or	l
	jp	z,_358
	ld	hl,179
	ld	(a),hl	;static
	jp	_359
_358:
	ld	hl,(a)	;static
	push	hl
	ld	hl,179
	pop	de
	call	_eq
	ld	a,h
	or	l
	jp	z,_360
	ld	hl,180
	ld	(a),hl	;static
	jp	_361
_360:
	ld	hl,(a)	;static
	push	hl
	ld	hl,180
	pop	de
	call	_eq
	ld	a,h
	or	l
	jp	z,_362
	ld	hl,181
	ld	(a),hl	;static
	jp	_363
_362:
	ld	hl,(a)	;static
	push	hl
	ld	hl,181
	pop	de
	call	_eq
	ld	a,h
	or	l
	jp	z,_364
	ld	hl,182
	ld	(a),hl	;static
	jp	_365
_364:
	ld	hl,(a)	;static
	push	hl
	ld	hl,182
	pop	de
	call	_eq
	ld	a,h
	or	l
	jp	z,_366
	ld	hl,183
	ld	(a),hl	;static
	jp	_367
_366:
	ld	hl,(a)	;static
	push	hl
	ld	hl,183
	pop	de
	call	_eq
	ld	a,h
	or	l
	jp	z,_368
	ld	hl,184
	ld	(a),hl	;static
	jp	_369
_368:
	ld	hl,(a)	;static
	push	hl
	ld	hl,184
	pop	de
	call	_eq
	ld	a,h
	or	l
	jp	z,_370
	ld	hl,185
	ld	(a),hl	;static
	jp	_371
_370:
	ld	hl,(a)	;static
	push	hl
	ld	hl,185
	pop	de
	call	_eq
	ld	a,h
	or	l
	jp	z,_372
	ld	hl,186
	ld	(a),hl	;static
	jp	_373
_372:
	ld	hl,(a)	;static
	push	hl
	ld	hl,186
	pop	de
	call	_eq
	ld	a,h
	or	l
	jp	z,_374
	ld	hl,187
	ld	(a),hl	;static
	jp	_375
_374:
	ld	hl,(a)	;static
	push	hl
	ld	hl,187
	pop	de
	call	_eq
	ld	a,h
	or	l
	jp	z,_376
	ld	hl,188
	ld	(a),hl	;static
	jp	_377
_376:
	ld	hl,(a)	;static
	push	hl
	ld	hl,188
	pop	de
	call	_eq
	ld	a,h
	or	l
	jp	z,_378
	ld	hl,189
	ld	(a),hl	;static
	jp	_379
_378:
	ld	hl,(a)	;static
	push	hl
	ld	hl,189
	pop	de
	call	_eq
	ld	a,h
	or	l
	jp	z,_380
	ld	hl,190
	ld	(a),hl	;static
	jp	_381
_380:
	ld	hl,(a)	;static
	push	hl
	ld	hl,190
	pop	de
	call	_eq
	ld	a,h
	or	l
	jp	z,_382
	ld	hl,191
	ld	(a),hl	;static
	jp	_383
_382:
	ld	hl,(a)	;static
	push	hl
	ld	hl,191
	pop	de
	call	_eq
	ld	a,h
	or	l
	jp	z,_384
	ld	hl,192
	ld	(a),hl	;static
	jp	_385
_384:
	ld	hl,(a)	;static
	push	hl
	ld	hl,192
	pop	de
	call	_eq
	ld	a,h
	or	l
	jp	z,_386
	ld	hl,193
	ld	(a),hl	;static
	jp	_387
_386:
	ld	hl,(a)	;static
	push	hl
	ld	hl,193
	pop	de
	call	_eq
	ld	a,h
	or	l
	jp	z,_388
	ld	hl,194
	ld	(a),hl	;static
	jp	_389
_388:
	ld	hl,(a)	;static
	push	hl
	ld	hl,194
	pop	de
	call	_eq
	ld	a,h
	or	l
	jp	z,_390
	ld	hl,195
	ld	(a),hl	;static
	jp	_391
_390:
	ld	hl,(a)	;static
	push	hl
	ld	hl,195
	pop	de
	call	_eq
	ld	a,h
	or	l
	jp	z,_392
	ld	hl,196
	ld	(a),hl	;static
	jp	_393
_392:
	ld	hl,(a)	;static
	push	hl
	ld	hl,196
	pop	de
	call	_eq
	ld	a,h
	or	l
	jp	z,_394
	ld	hl,197
	ld	(a),hl	;static
	jp	_395
_394:
	ld	hl,(a)	;static
	push	hl
	ld	hl,197
	pop	de
	call	_eq
	ld	a,h
	or	l
	jp	z,_396
	ld	hl,198
	ld	(a),hl	;static
	jp	_397
_396:
	ld	hl,(a)	;static
	push	hl
	ld	hl,198
	pop	de
	call	_eq
	ld	a,h
	or	l
	jp	z,_398
	ld	hl,199
	ld	(a),hl	;static
	jp	_399
_398:
	ld	hl,(a)	;static
	push	hl
	ld	hl,199
	pop	de
	call	_eq
	ld	a,h
	or	l
	jp	z,_400
	ld	hl,200
	ld	(a),hl	;static
	jp	_401
_400:
	ld	hl,(a)	;static
	push	hl
	ld	hl,200
	pop	de
	call	_eq
	ld	a,h
	or	l
	jp	z,_402
	ld	hl,201
	ld	(a),hl	;static
	jp	_403
_402:
	ld	hl,(a)	;static
	push	hl
	ld	hl,201
	pop	de
	call	_eq
	ld	a,h
	or	l
	jp	z,_404
	ld	hl,202
	ld	(a),hl	;static
	jp	_405
_404:
	ld	hl,(a)	;static
	push	hl
	ld	hl,202
	pop	de
	call	_eq
	ld	a,h
	or	l
	jp	z,_406
	ld	hl,203
	ld	(a),hl	;static
	jp	_407
_406:
	ld	hl,(a)	;static
	push	hl
	ld	hl,203
	pop	de
	call	_eq
	ld	a,h
	or	l
	jp	z,_408
	ld	hl,204
	ld	(a),hl	;static
	jp	_409
_408:
	ld	hl,(a)	;static
	push	hl
	ld	hl,204
	pop	de
	call	_eq
	ld	a,h
	or	l
	jp	z,_410
	ld	hl,205
	ld	(a),hl	;static
	jp	_411
_410:
	ld	hl,(a)	;static
	push	hl
	ld	hl,205
	pop	de
	call	_eq
	ld	a,h
	or	l
	jp	z,_412
	ld	hl,206
	ld	(a),hl	;static
	jp	_413
_412:
	ld	hl,(a)	;static
	push	hl
	ld	hl,206
	pop	de
	call	_eq
	ld	a,h
	or	l
	jp	z,_414
	ld	hl,207
	ld	(a),hl	;static
	jp	_415
_414:
	ld	hl,(a)	;static
	push	hl
	ld	hl,207
	pop	de
	call	_eq
	ld	a,h
	or	l
	jp	z,_416
	ld	hl,208
	ld	(a),hl	;static
	jp	_417
_416:
	ld	hl,(a)	;static
	push	hl
	ld	hl,208
	pop	de
	call	_eq
	ld	a,h
	or	l
	jp	z,_418
	ld	hl,209
	ld	(a),hl	;static
	jp	_419
_418:
	ld	hl,(a)	;static
	push	hl
	ld	hl,209
	pop	de
	call	_eq
	ld	a,h
	or	l
	jp	z,_420
	ld	hl,210
	ld	(a),hl	;static
	jp	_421
_420:
	ld	hl,(a)	;static
	push	hl
	ld	hl,210
	pop	de
	call	_eq
	ld	a,h
	or	l
	jp	z,_422
	ld	hl,211
	ld	(a),hl	;static
	jp	_423
_422:
	ld	hl,(a)	;static
	push	hl
	ld	hl,211
	pop	de
	call	_eq
	ld	a,h
	or	l
	jp	z,_424
	ld	hl,212
	ld	(a),hl	;static
	jp	_425
_424:
	ld	hl,(a)	;static
	push	hl
	ld	hl,212
	pop	de
	call	_eq
	ld	a,h
	or	l
	jp	z,_426
	ld	hl,213
	ld	(a),hl	;static
	jp	_427
_426:
	ld	hl,(a)	;static
	push	hl
	ld	hl,213
	pop	de
	call	_eq
	ld	a,h
	or	l
	jp	z,_428
	ld	hl,214
	ld	(a),hl	;static
	jp	_429
_428:
	ld	hl,(a)	;static
	push	hl
	ld	hl,214
	pop	de
	call	_eq
	ld	a,h
	or	l
	jp	z,_430
	ld	hl,215
	ld	(a),hl	;static
	jp	_431
_430:
	ld	hl,(a)	;static
	push	hl
	ld	hl,215
	pop	de
	call	_eq
	ld	a,h
	or	l
	jp	z,_432
	ld	hl,216
	ld	(a),hl	;static
	jp	_433
_432:
	ld	hl,(a)	;static
	push	hl
	ld	hl,216
	pop	de
	call	_eq
	ld	a,h
	or	l
	jp	z,_434
	ld	hl,217
	ld	(a),hl	;static
	jp	_435
_434:
	ld	hl,(a)	;static
	push	hl
	ld	hl,217
	pop	de
	call	_eq
	ld	a,h
	or	l
	jp	z,_436
	ld	hl,218
	ld	(a),hl	;static
	jp	_437
_436:
	ld	hl,(a)	;static
	push	hl
	ld	hl,218
	pop	de
	call	_eq
	ld	a,h
	or	l
	jp	z,_438
	ld	hl,219
	ld	(a),hl	;static
	jp	_439
_438:
	ld	hl,(a)	;static
	push	hl
	ld	hl,219
	pop	de
	call	_eq
	ld	a,h
	or	l
	jp	z,_440
	ld	hl,220
	ld	(a),hl	;static
	jp	_441
_440:
	ld	hl,(a)	;static
	push	hl
	ld	hl,220
	pop	de
	call	_eq
	ld	a,h
	or	l
	jp	z,_442
	ld	hl,221
	ld	(a),hl	;static
	jp	_443
_442:
	ld	hl,(a)	;static
	push	hl
	ld	hl,221
	pop	de
	call	_eq
	ld	a,h
	or	l
	jp	z,_444
	ld	hl,222
	ld	(a),hl	;static
	jp	_445
_444:
	ld	hl,(a)	;static
	push	hl
	ld	hl,222
	pop	de
	call	_eq
	ld	a,h
	or	l
	jp	z,_446
	ld	hl,223
	ld	(a),hl	;static
	jp	_447
_446:
	ld	hl,(a)	;static
	push	hl
	ld	hl,223
	pop	de
	call	_eq
	ld	a,h
	or	l
	jp	z,_448
	ld	hl,224
	ld	(a),hl	;static
	jp	_449
_448:
	ld	hl,(a)	;static
	push	hl
	ld	hl,224
	pop	de
	call	_eq
	ld	a,h
	or	l
	jp	z,_450
	ld	hl,225
	ld	(a),hl	;static
	jp	_451
_450:
	ld	hl,(a)	;static
	push	hl
	ld	hl,225
	pop	de
	call	_eq
	ld	a,h
	or	l
	jp	z,_452
	ld	hl,226
	ld	(a),hl	;static
	jp	_453
_452:
	ld	hl,(a)	;static
	push	hl
	ld	hl,226
	pop	de
	call	_eq
	ld	a,h
	or	l
	jp	z,_454
	ld	hl,227
	ld	(a),hl	;static
	jp	_455
_454:
	ld	hl,(a)	;static
	push	hl
	ld	hl,227
	pop	de
	call	_eq
	ld	a,h
	or	l
	jp	z,_456
	ld	hl,228
	ld	(a),hl	;static
	jp	_457
_456:
	ld	hl,(a)	;static
	push	hl
	ld	hl,228
	pop	de
	call	_eq
	ld	a,h
	or	l
	jp	z,_458
	ld	hl,229
	ld	(a),hl	;static
	jp	_459
_458:
	ld	hl,(a)	;static
	push	hl
	ld	hl,229
	pop	de
	call	_eq
	ld	a,h
	or	l
	jp	z,_460
	ld	hl,230
	ld	(a),hl	;static
	jp	_461
_460:
	ld	hl,(a)	;static
	push	hl
	ld	hl,230
	pop	de
	call	_eq
	ld	a,h
	or	l
	jp	z,_462
	ld	hl,231
	ld	(a),hl	;static
	jp	_463
_462:
	ld	hl,(a)	;static
	push	hl
	ld	hl,231
	pop	de
	call	_eq
	ld	a,h
	or	l
	jp	z,_464
	ld	hl,232
	ld	(a),hl	;static
	jp	_465
_464:
	ld	hl,(a)	;static
	push	hl
	ld	hl,232
	pop	de
	call	_eq
	ld	a,h
	or	l
	jp	z,_466
	ld	hl,233
	ld	(a),hl	;static
	jp	_467
_466:
	ld	hl,(a)	;static
	push	hl
	ld	hl,233
	pop	de
	call	_eq
	ld	a,h
	or	l
	jp	z,_468
	ld	hl,234
	ld	(a),hl	;static
	jp	_469
_468:
	ld	hl,(a)	;static
	push	hl
	ld	hl,234
	pop	de
	call	_eq
	ld	a,h
	or	l
	jp	z,_470
	ld	hl,235
	ld	(a),hl	;static
	jp	_471
_470:
	ld	hl,(a)	;static
	push	hl
	ld	hl,235
	pop	de
	call	_eq
	ld	a,h
	or	l
	jp	z,_472
	ld	hl,236
	ld	(a),hl	;static
	jp	_473
_472:
	ld	hl,(a)	;static
	push	hl
	ld	hl,236
	pop	de
	call	_eq
	ld	a,h
	or	l
	jp	z,_474
	ld	hl,237
	ld	(a),hl	;static
	jp	_475
_474:
	ld	hl,(a)	;static
	push	hl
	ld	hl,237
	pop	de
	call	_eq
	ld	a,h
	or	l
	jp	z,_476
	ld	hl,238
	ld	(a),hl	;static
	jp	_477
_476:
	ld	hl,(a)	;static
	push	hl
	ld	hl,238
	pop	de
	call	_eq
	ld	a,h
	or	l
	jp	z,_478
	ld	hl,239
	ld	(a),hl	;static
	jp	_479
_478:
	ld	hl,(a)	;static
	push	hl
	ld	hl,239
	pop	de
	call	_eq
	ld	a,h
	or	l
	jp	z,_480
	ld	hl,240
	ld	(a),hl	;static
	jp	_481
_480:
	ld	hl,(a)	;static
	push	hl
	ld	hl,240
	pop	de
	call	_eq
	ld	a,h
	or	l
	jp	z,_482
	ld	hl,241
	ld	(a),hl	;static
	jp	_483
_482:
	ld	hl,(a)	;static
	push	hl
	ld	hl,241
	pop	de
	call	_eq
	ld	a,h
	or	l
	jp	z,_484
	ld	hl,242
	ld	(a),hl	;static
	jp	_485
_484:
	ld	hl,(a)	;static
	push	hl
	ld	hl,242
	pop	de
	call	_eq
	ld	a,h
	or	l
	jp	z,_486
	ld	hl,243
	ld	(a),hl	;static
	jp	_487
_486:
	ld	hl,(a)	;static
	push	hl
	ld	hl,243
	pop	de
	call	_eq
	ld	a,h
	or	l
	jp	z,_488
	ld	hl,244
	ld	(a),hl	;static
	jp	_489
_488:
	ld	hl,(a)	;static
	push	hl
	ld	hl,244
	pop	de
	call	_eq
	ld	a,h
	or	l
	jp	z,_490
	ld	hl,245
	ld	(a),hl	;static
	jp	_491
_490:
	ld	hl,(a)	;static
	push	hl
	ld	hl,245
	pop	de
	call	_eq
	ld	a,h
	or	l
	jp	z,_492
	ld	hl,246
	ld	(a),hl	;static
	jp	_493
_492:
	ld	hl,(a)	;static
	push	hl
	ld	hl,246
	pop	de
	call	_eq
	ld	a,h
	or	l
	jp	z,_494
	ld	hl,247
	ld	(a),hl	;static
	jp	_495
_494:
	ld	hl,(a)	;static
	push	hl
	ld	hl,247
	pop	de
	call	_eq
	ld	a,h
	or	l
	jp	z,_496
	ld	hl,248
	ld	(a),hl	;static
	jp	_497
_496:
	ld	hl,(a)	;static
	push	hl
	ld	hl,248
	pop	de
	call	_eq
	ld	a,h
	or	l
	jp	z,_498
	ld	hl,249
	ld	(a),hl	;static
	jp	_499
_498:
	ld	hl,(a)	;static
	push	hl
	ld	hl,249
	pop	de
	call	_eq
	ld	a,h
	or	l
	jp	z,_500
	ld	hl,250
	ld	(a),hl	;static
	jp	_501
_500:
	ld	hl,(a)	;static
	push	hl
	ld	hl,250
	pop	de
	call	_eq
	ld	a,h
	or	l
	jp	z,_502
	ld	hl,251
	ld	(a),hl	;static
	jp	_503
_502:
	ld	hl,(a)	;static
	push	hl
	ld	hl,251
	pop	de
	call	_eq
	ld	a,h
	or	l
	jp	z,_504
	ld	hl,252
	ld	(a),hl	;static
	jp	_505
_504:
	ld	hl,(a)	;static
	push	hl
	ld	hl,252
	pop	de
	call	_eq
	ld	a,h
	or	l
	jp	z,_506
	ld	hl,253
	ld	(a),hl	;static
	jp	_507
_506:
	ld	hl,(a)	;static
	push	hl
	ld	hl,253
	pop	de
	call	_eq
	ld	a,h
	or	l
	jp	z,_508
	ld	hl,254
	ld	(a),hl	;static
	jp	_509
_508:
	ld	hl,(a)	;static
	push	hl
	ld	hl,254
	pop	de
	call	_eq
	ld	a,h
	or	l
	jp	z,_510
	ld	hl,255
	ld	(a),hl	;static
	jp	_511
_510:
	ld	hl,(a)	;static
	push	hl
	ld	hl,255
	pop	de
	call	_eq
	ld	a,h
	or	l
	jp	z,_512
	ld	hl,256
	ld	(a),hl	;static
	jp	_513
_512:
	ld	hl,(a)	;static
	push	hl
	ld	hl,256
	pop	de
	call	_eq
	ld	a,h
	or	l
	jp	z,_514
	ld	hl,257
	ld	(a),hl	;static
	jp	_515
_514:
	ld	hl,(a)	;static
	push	hl
	ld	hl,257
	pop	de
	call	_eq
	ld	a,h
	or	l
	jp	z,_516
	ld	hl,258
	ld	(a),hl	;static
	jp	_517
_516:
	ld	hl,(a)	;static
	push	hl
	ld	hl,258
	pop	de
	call	_eq
	ld	a,h
	or	l
	jp	z,_518
	ld	hl,259
	ld	(a),hl	;static
	jp	_519
_518:
	ld	hl,(a)	;static
	push	hl
	ld	hl,259
	pop	de
	call	_eq
	ld	a,h
	or	l
	jp	z,_520
	ld	hl,260
	ld	(a),hl	;static
	jp	_521
_520:
	ld	hl,(a)	;static
	push	hl
	ld	hl,260
	pop	de
	call	_eq
	ld	a,h
	or	l
	jp	z,_522
	ld	hl,261
	ld	(a),hl	;static
	jp	_523
_522:
	ld	hl,(a)	;static
	push	hl
	ld	hl,261
	pop	de
	call	_eq
	ld	a,h
	or	l
	jp	z,_524
	ld	hl,262
	ld	(a),hl	;static
	jp	_525
_524:
	ld	hl,(a)	;static
	push	hl
	ld	hl,262
	pop	de
	call	_eq
	ld	a,h
	or	l
	jp	z,_526
	ld	hl,263
	ld	(a),hl	;static
	jp	_527
_526:
	ld	hl,(a)	;static
	push	hl
	ld	hl,263
	pop	de
	call	_eq
	ld	a,h
	or	l
	jp	z,_528
	ld	hl,264
	ld	(a),hl	;static
	jp	_529
_528:
	ld	hl,(a)	;static
	push	hl
	ld	hl,264
	pop	de
	call	_eq
	ld	a,h
	or	l
	jp	z,_530
	ld	hl,265
	ld	(a),hl	;static
	jp	_531
_530:
	ld	hl,(a)	;static
	push	hl
	ld	hl,265
	pop	de
	call	_eq
	ld	a,h
	or	l
	jp	z,_532
	ld	hl,266
	ld	(a),hl	;static
	jp	_533
_532:
	ld	hl,(a)	;static
	push	hl
	ld	hl,266
	pop	de
	call	_eq
	ld	a,h
	or	l
	jp	z,_534
	ld	hl,267
	ld	(a),hl	;static
	jp	_535
_534:
	ld	hl,(a)	;static
	push	hl
	ld	hl,267
	pop	de
	call	_eq
	ld	a,h
	or	l
	jp	z,_536
	ld	hl,268
	ld	(a),hl	;static
	jp	_537
_536:
	ld	hl,(a)	;static
	push	hl
	ld	hl,268
	pop	de
	call	_eq
	ld	a,h
	or	l
	jp	z,_538
	ld	hl,269
	ld	(a),hl	;static
	jp	_539
_538:
	ld	hl,(a)	;static
	push	hl
	ld	hl,269
	pop	de
	call	_eq
	ld	a,h
	or	l
	jp	z,_540
	ld	hl,270
	ld	(a),hl	;static
	jp	_541
_540:
	ld	hl,(a)	;static
	push	hl
	ld	hl,270
	pop	de
	call	_eq
	ld	a,h
	or	l
	jp	z,_542
	ld	hl,271
	ld	(a),hl	;static
	jp	_543
_542:
	ld	hl,(a)	;static
	push	hl
	ld	hl,271
	pop	de
	call	_eq
	ld	a,h
	or	l
	jp	z,_544
	ld	hl,272
	ld	(a),hl	;static
	jp	_545
_544:
	ld	hl,(a)	;static
	push	hl
	ld	hl,272
	pop	de
	call	_eq
	ld	a,h
	or	l
	jp	z,_546
	ld	hl,273
	ld	(a),hl	;static
	jp	_547
_546:
	ld	hl,(a)	;static
	push	hl
	ld	hl,273
	pop	de
	call	_eq
	ld	a,h
	or	l
	jp	z,_548
	ld	hl,274
	ld	(a),hl	;static
	jp	_549
_548:
	ld	hl,(a)	;static
	push	hl
	ld	hl,274
	pop	de
	call	_eq
	ld	a,h
	or	l
	jp	z,_550
	ld	hl,275
	ld	(a),hl	;static
	jp	_551
_550:
	ld	hl,(a)	;static
	push	hl
	ld	hl,275
	pop	de
	call	_eq
	ld	a,h
	or	l
	jp	z,_552
	ld	hl,276
	ld	(a),hl	;static
	jp	_553
_552:
	ld	hl,(a)	;static
	push	hl
	ld	hl,276
	pop	de
	call	_eq
	ld	a,h
	or	l
	jp	z,_554
	ld	hl,277
	ld	(a),hl	;static
	jp	_555
_554:
	ld	hl,(a)	;static
	push	hl
	ld	hl,277
	pop	de
	call	_eq
	ld	a,h
	or	l
	jp	z,_556
	ld	hl,278
	ld	(a),hl	;static
	jp	_557
_556:
	ld	hl,(a)	;static
	push	hl
	ld	hl,278
	pop	de
	call	_eq
	ld	a,h
	or	l
	jp	z,_558
	ld	hl,279
	ld	(a),hl	;static
	jp	_559
_558:
	ld	hl,(a)	;static
	push	hl
	ld	hl,279
	pop	de
	call	_eq
	ld	a,h
	or	l
	jp	z,_560
	ld	hl,280
	ld	(a),hl	;static
	jp	_561
_560:
	ld	hl,(a)	;static
	push	hl
	ld	hl,280
	pop	de
	call	_eq
	ld	a,h
	or	l
	jp	z,_562
	ld	hl,281
	ld	(a),hl	;static
	jp	_563
_562:
	ld	hl,(a)	;static
	push	hl
	ld	hl,281
	pop	de
	call	_eq
	ld	a,h
	or	l
	jp	z,_564
	ld	hl,282
	ld	(a),hl	;static
	jp	_565
_564:
	ld	hl,(a)	;static
	push	hl
	ld	hl,282
	pop	de
	call	_eq
	ld	a,h
	or	l
	jp	z,_566
	ld	hl,283
	ld	(a),hl	;static
	jp	_567
_566:
	ld	hl,(a)	;static
	push	hl
	ld	hl,283
	pop	de
	call	_eq
	ld	a,h
	or	l
	jp	z,_568
	ld	hl,284
	ld	(a),hl	;static
	jp	_569
_568:
	ld	hl,(a)	;static
	push	hl
	ld	hl,284
	pop	de
	call	_eq
	ld	a,h
	or	l
	jp	z,_570
	ld	hl,285
	ld	(a),hl	;static
	jp	_571
_570:
	ld	hl,(a)	;static
	push	hl
	ld	hl,285
	pop	de
	call	_eq
	ld	a,h
	or	l
	jp	z,_572
	ld	hl,286
	ld	(a),hl	;static
	jp	_573
_572:
	ld	hl,(a)	;static
	push	hl
	ld	hl,286
	pop	de
	call	_eq
	ld	a,h
	or	l
	jp	z,_574
	ld	hl,287
	ld	(a),hl	;static
	jp	_575
_574:
	ld	hl,(a)	;static
	push	hl
	ld	hl,287
	pop	de
	call	_eq
	ld	a,h
	or	l
	jp	z,_576
	ld	hl,288
	ld	(a),hl	;static
	jp	_577
_576:
	ld	hl,(a)	;static
	push	hl
	ld	hl,288
	pop	de
	call	_eq
	ld	a,h
	or	l
	jp	z,_578
	ld	hl,289
	ld	(a),hl	;static
	jp	_579
_578:
	ld	hl,(a)	;static
	push	hl
	ld	hl,289
	pop	de
	call	_eq
	ld	a,h
	or	l
	jp	z,_580
	ld	hl,290
	ld	(a),hl	;static
	jp	_581
_580:
	ld	hl,(a)	;static
	push	hl
	ld	hl,290
	pop	de
	call	_eq
	ld	a,h
	or	l
	jp	z,_582
	ld	hl,291
	ld	(a),hl	;static
	jp	_583
_582:
	ld	hl,(a)	;static
	push	hl
	ld	hl,291
	pop	de
	call	_eq
	ld	a,h
	or	l
	jp	z,_584
	ld	hl,292
	ld	(a),hl	;static
	jp	_585
_584:
	ld	hl,(a)	;static
	push	hl
	ld	hl,292
	pop	de
	call	_eq
	ld	a,h
	or	l
	jp	z,_586
	ld	hl,293
	ld	(a),hl	;static
	jp	_587
_586:
	ld	hl,(a)	;static
	push	hl
	ld	hl,293
	pop	de
	call	_eq
	ld	a,h
	or	l
	jp	z,_588
	ld	hl,294
	ld	(a),hl	;static
	jp	_589
_588:
	ld	hl,(a)	;static
	push	hl
	ld	hl,294
	pop	de
	call	_eq
	ld	a,h
	or	l
	jp	z,_590
	ld	hl,295
	ld	(a),hl	;static
	jp	_591
_590:
	ld	hl,(a)	;static
	push	hl
	ld	hl,295
	pop	de
	call	_eq
	ld	a,h
	or	l
	jp	z,_592
	ld	hl,296
	ld	(a),hl	;static
	jp	_593
_592:
	ld	hl,(a)	;static
	push	hl
	ld	hl,296
	pop	de
	call	_eq
	ld	a,h
	or	l
	jp	z,_594
	ld	hl,297
	ld	(a),hl	;static
	jp	_595
_594:
	ld	hl,(a)	;static
	push	hl
	ld	hl,297
	pop	de
	call	_eq
	ld	a,h
	or	l
	jp	z,_596
	ld	hl,298
	ld	(a),hl	;static
	jp	_597
_596:
	ld	hl,(a)	;static
	push	hl
	ld	hl,298
	pop	de
	call	_eq
	ld	a,h
	or	l
	jp	z,_598
	ld	hl,299
	ld	(a),hl	;static
	jp	_599
_598:
	ld	hl,(a)	;static
	push	hl
	ld	hl,299
	pop	de
	call	_eq
	ld	a,h
	or	l
	jp	z,_600
	ld	hl,300
	ld	(a),hl	;static
	jp	_601
_600:
	ld	hl,(a)	;static
	push	hl
	ld	hl,300
	pop	de
	call	_eq
	ld	a,h
	or	l
	jp	z,_602
	ld	hl,301
	ld	(a),hl	;static
	jp	_603
_602:
	ld	hl,(a)	;static
	push	hl
	ld	hl,301
	pop	de
	call	_eq
	ld	a,h
	or	l
	jp	z,_604
	ld	hl,302
	ld	(a),hl	;static
	jp	_605
_604:
	ld	hl,(a)	;static
	push	hl
	ld	hl,302
	pop	de
	call	_eq
	ld	a,h
	or	l
	jp	z,_606
	ld	hl,303
	ld	(a),hl	;static
	jp	_607
_606:
	ld	hl,(a)	;static
	push	hl
	ld	hl,303
	pop	de
	call	_eq
	ld	a,h
	or	l
	jp	z,_608
	ld	hl,304
	ld	(a),hl	;static
	jp	_609
_608:
	ld	hl,(a)	;static
	push	hl
	ld	hl,304
	pop	de
	call	_eq
	ld	a,h
	or	l
	jp	z,_610
	ld	hl,305
	ld	(a),hl	;static
	jp	_611
_610:
	ld	hl,(a)	;static
	push	hl
	ld	hl,305
	pop	de
	call	_eq
	ld	a,h
	or	l
	jp	z,_612
	ld	hl,306
	ld	(a),hl	;static
	jp	_613
_612:
	ld	hl,(a)	;static
	push	hl
	ld	hl,306
	pop	de
	call	_eq
	ld	a,h
	or	l
	jp	z,_614
	ld	hl,307
	ld	(a),hl	;static
	jp	_615
_614:
	ld	hl,(a)	;static
	push	hl
	ld	hl,307
	pop	de
	call	_eq
	ld	a,h
	or	l
	jp	z,_616
	ld	hl,308
	ld	(a),hl	;static
	jp	_617
_616:
	ld	hl,(a)	;static
	push	hl
	ld	hl,308
	pop	de
	call	_eq
	ld	a,h
	or	l
	jp	z,_618
	ld	hl,309
	ld	(a),hl	;static
	jp	_619
_618:
	ld	hl,(a)	;static
	push	hl
	ld	hl,309
	pop	de
	call	_eq
	ld	a,h
	or	l
	jp	z,_620
	ld	hl,310
	ld	(a),hl	;static
	jp	_621
_620:
	ld	hl,(a)	;static
	push	hl
	ld	hl,310
	pop	de
	call	_eq
	ld	a,h
	or	l
	jp	z,_622
	ld	hl,311
	ld	(a),hl	;static
	jp	_623
_622:
	ld	hl,(a)	;static
	push	hl
	ld	hl,311
	pop	de
	call	_eq
	ld	a,h
	or	l
	jp	z,_624
	ld	hl,312
	ld	(a),hl	;static
	jp	_625
_624:
	ld	hl,(a)	;static
	push	hl
	ld	hl,312
	pop	de
	call	_eq
	ld	a,h
	or	l
	jp	z,_626
	ld	hl,313
	ld	(a),hl	;static
	jp	_627
_626:
	ld	hl,(a)	;static
	push	hl
	ld	hl,313
	pop	de
	call	_eq
	ld	a,h
	or	l
	jp	z,_628
	ld	hl,314
	ld	(a),hl	;static
	jp	_629
_628:
	ld	hl,(a)	;static
	push	hl
	ld	hl,314
	pop	de
	call	_eq
	ld	a,h
	or	l
	jp	z,_630
	ld	hl,315
	ld	(a),hl	;static
	jp	_631
_630:
	ld	hl,(a)	;static
	push	hl
	ld	hl,315
	pop	de
	call	_eq
	ld	a,h
	or	l
	jp	z,_632
	ld	hl,316
	ld	(a),hl	;static
	jp	_633
_632:
	ld	hl,(a)	;static
	push	hl
	ld	hl,316
	pop	de
	call	_eq
	ld	a,h
	or	l
	jp	z,_634
	ld	hl,317
	ld	(a),hl	;static
	jp	_635
_634:
	ld	hl,(a)	;static
	push	hl
	ld	hl,317
	pop	de
	call	_eq
	ld	a,h
	or	l
	jp	z,_636
	ld	hl,318
	ld	(a),hl	;static
	jp	_637
_636:
	ld	hl,(a)	;static
	push	hl
	ld	hl,318
	pop	de
	call	_eq
	ld	a,h
	or	l
	jp	z,_638
	ld	hl,319
	ld	(a),hl	;static
	jp	_639
_638:
	ld	hl,(a)	;static
	push	hl
	ld	hl,319
	pop	de
	call	_eq
	ld	a,h
	or	l
	jp	z,_640
	ld	hl,320
	ld	(a),hl	;static
	jp	_641
_640:
	ld	hl,(a)	;static
	push	hl
	ld	hl,320
	pop	de
	call	_eq
	ld	a,h
	or	l
	jp	z,_642
	ld	hl,321
	ld	(a),hl	;static
	jp	_643
_642:
	ld	hl,(a)	;static
	push	hl
	ld	hl,321
	pop	de
	call	_eq
	ld	a,h
	or	l
	jp	z,_644
	ld	hl,322
	ld	(a),hl	;static
	jp	_645
_644:
	ld	hl,(a)	;static
	push	hl
	ld	hl,322
	pop	de
	call	_eq
	ld	a,h
	or	l
	jp	z,_646
	ld	hl,323
	ld	(a),hl	;static
	jp	_647
_646:
	ld	hl,(a)	;static
	push	hl
	ld	hl,323
	pop	de
	call	_eq
	ld	a,h
	or	l
	jp	z,_648
	ld	hl,324
	ld	(a),hl	;static
	jp	_649
_648:
	ld	hl,(a)	;static
	push	hl
	ld	hl,324
	pop	de
	call	_eq
	ld	a,h
	or	l
	jp	z,_650
	ld	hl,325
	ld	(a),hl	;static
	jp	_651
_650:
	ld	hl,(a)	;static
	push	hl
	ld	hl,325
	pop	de
	call	_eq
	ld	a,h
	or	l
	jp	z,_652
	ld	hl,326
	ld	(a),hl	;static
	jp	_653
_652:
	ld	hl,(a)	;static
	push	hl
	ld	hl,326
	pop	de
	call	_eq
	ld	a,h
	or	l
	jp	z,_654
	ld	hl,327
	ld	(a),hl	;static
	jp	_655
_654:
	ld	hl,(a)	;static
	push	hl
	ld	hl,327
	pop	de
	call	_eq
	ld	a,h
	or	l
	jp	z,_656
	ld	hl,328
	ld	(a),hl	;static
	jp	_657
_656:
	ld	hl,(a)	;static
	push	hl
	ld	hl,328
	pop	de
	call	_eq
	ld	a,h
	or	l
	jp	z,_658
	ld	hl,329
	ld	(a),hl	;static
	jp	_659
_658:
	ld	hl,(a)	;static
	push	hl
	ld	hl,329
	pop	de
	call	_eq
	ld	a,h
	or	l
	jp	z,_660
	ld	hl,330
	ld	(a),hl	;static
	jp	_661
_660:
	ld	hl,(a)	;static
	push	hl
	ld	hl,330
	pop	de
	call	_eq
	ld	a,h
	or	l
	jp	z,_662
	ld	hl,331
	ld	(a),hl	;static
	jp	_663
_662:
	ld	hl,(a)	;static
	push	hl
	ld	hl,331
	pop	de
	call	_eq
	ld	a,h
	or	l
	jp	z,_664
	ld	hl,332
	ld	(a),hl	;static
	jp	_665
_664:
	ld	hl,(a)	;static
	push	hl
	ld	hl,332
	pop	de
	call	_eq
	ld	a,h
	or	l
	jp	z,_666
	ld	hl,333
	ld	(a),hl	;static
	jp	_667
_666:
	ld	hl,(a)	;static
	push	hl
	ld	hl,333
	pop	de
	call	_eq
	ld	a,h
	or	l
	jp	z,_668
	ld	hl,334
	ld	(a),hl	;static
	jp	_669
_668:
	ld	hl,(a)	;static
	push	hl
	ld	hl,334
	pop	de
	call	_eq
	ld	a,h
	or	l
	jp	z,_670
	ld	hl,335
	ld	(a),hl	;static
	jp	_671
_670:
	ld	hl,(a)	;static
	push	hl
	ld	hl,335
	pop	de
	call	_eq
	ld	a,h
	or	l
	jp	z,_672
	ld	hl,336
	ld	(a),hl	;static
	jp	_673
_672:
	ld	hl,(a)	;static
	push	hl
	ld	hl,336
	pop	de
	call	_eq
	ld	a,h
	or	l
	jp	z,_674
	ld	hl,337
	ld	(a),hl	;static
	jp	_675
_674:
	ld	hl,(a)	;static
	push	hl
	ld	hl,337
	pop	de
	call	_eq
	ld	a,h
	or	l
	jp	z,_676
	ld	hl,338
	ld	(a),hl	;static
	jp	_677
_676:
	ld	hl,(a)	;static
	push	hl
	ld	hl,338
	pop	de
	call	_eq
	ld	a,h
	or	l
	jp	z,_678
	ld	hl,339
	ld	(a),hl	;static
	jp	_679
_678:
	ld	hl,(a)	;static
	push	hl
	ld	hl,339
	pop	de
	call	_eq
	ld	a,h
	or	l
	jp	z,_680
	ld	hl,340
	ld	(a),hl	;static
	jp	_681
_680:
	ld	hl,(a)	;static
	push	hl
	ld	hl,340
	pop	de
	call	_eq
	ld	a,h
	or	l
	jp	z,_682
	ld	hl,341
	ld	(a),hl	;static
	jp	_683
_682:
	ld	hl,(a)	;static
	push	hl
	ld	hl,341
	pop	de
	call	_eq
	ld	a,h
	or	l
	jp	z,_684
	ld	hl,342
	ld	(a),hl	;static
	jp	_685
_684:
	ld	hl,(a)	;static
	push	hl
	ld	hl,342
	pop	de
	call	_eq
	ld	a,h
	or	l
	jp	z,_686
	ld	hl,343
	ld	(a),hl	;static
	jp	_687
_686:
	ld	hl,(a)	;static
	push	hl
	ld	hl,343
	pop	de
	call	_eq
	ld	a,h
	or	l
	jp	z,_688
	ld	hl,344
	ld	(a),hl	;static
	jp	_689
_688:
	ld	hl,(a)	;static
	push	hl
	ld	hl,344
	pop	de
	call	_eq
	ld	a,h
	or	l
	jp	z,_690
	ld	hl,345
	ld	(a),hl	;static
	jp	_691
_690:
	ld	hl,(a)	;static
	push	hl
	ld	hl,345
	pop	de
	call	_eq
	ld	a,h
	or	l
	jp	z,_692
	ld	hl,346
	ld	(a),hl	;static
	jp	_693
_692:
	ld	hl,(a)	;static
	push	hl
	ld	hl,346
	pop	de
	call	_eq
	ld	a,h
	or	l
	jp	z,_694
	ld	hl,347
	ld	(a),hl	;static
	jp	_695
_694:
	ld	hl,(a)	;static
	push	hl
	ld	hl,347
	pop	de
	call	_eq
	ld	a,h
	or	l
	jp	z,_696
	ld	hl,348
	ld	(a),hl	;static
	jp	_697
_696:
	ld	hl,(a)	;static
	push	hl
	ld	hl,348
	pop	de
	call	_eq
	ld	a,h
	or	l
	jp	z,_698
	ld	hl,349
	ld	(a),hl	;static
	jp	_699
_698:
	ld	hl,(a)	;static
	push	hl
	ld	hl,349
	pop	de
	call	_eq
	ld	a,h
	or	l
	jp	z,_700
	ld	hl,350
	ld	(a),hl	;static
	jp	_701
_700:
	ld	hl,(a)	;static
	push	hl
	ld	hl,350
	pop	de
	call	_eq
	ld	a,h
	or	l
	jp	z,_702
	ld	hl,351
	ld	(a),hl	;static
	jp	_703
_702:
	ld	hl,(a)	;static
	push	hl
	ld	hl,351
	pop	de
	call	_eq
	ld	a,h
	or	l
	jp	z,_704
	ld	hl,352
	ld	(a),hl	;static
	jp	_705
_704:
	ld	hl,(a)	;static
	push	hl
	ld	hl,352
	pop	de
	call	_eq
	ld	a,h
	or	l
	jp	z,_706
	ld	hl,353
	ld	(a),hl	;static
	jp	_707
_706:
	ld	hl,(a)	;static
	push	hl
	ld	hl,353
	pop	de
	call	_eq
	ld	a,h
	or	l
	jp	z,_708
	ld	hl,354
	ld	(a),hl	;static
	jp	_709
_708:
	ld	hl,(a)	;static
	push	hl
	ld	hl,354
	pop	de
	call	_eq
	ld	a,h
	or	l
	jp	z,_710
	ld	hl,355
	ld	(a),hl	;static
	jp	_711
_710:
	ld	hl,(a)	;static
	push	hl
	ld	hl,355
	pop	de
	call	_eq
	ld	a,h
	or	l
	jp	z,_712
	ld	hl,356
	ld	(a),hl	;static
	jp	_713
_712:
	ld	hl,(a)	;static
	push	hl
	ld	hl,356
	pop	de
	call	_eq
	ld	a,h
	or	l
	jp	z,_714
	ld	hl,357
	ld	(a),hl	;static
	jp	_715
_714:
	ld	hl,(a)	;static
	push	hl
	ld	hl,357
	pop	de
	call	_eq
	ld	a,h
	or	l
	jp	z,_716
	ld	hl,358
	ld	(a),hl	;static
	jp	_717
_716:
	ld	hl,(a)	;static
	push	hl
	ld	hl,358
	pop	de
	call	_eq
	ld	a,h
	or	l
	jp	z,_718
	ld	hl,359
	ld	(a),hl	;static
	jp	_719
_718:
	ld	hl,(a)	;static
	push	hl
	ld	hl,359
	pop	de
	call	_eq
	ld	a,h
	or	l
	jp	z,_720
	ld	hl,360
	ld	(a),hl	;static
	jp	_721
_720:
	ld	hl,(a)	;static
	push	hl
	ld	hl,360
	pop	de
	call	_eq
	ld	a,h
	or	l
	jp	z,_722
	ld	hl,361
	ld	(a),hl	;static
	jp	_723
_722:
	ld	hl,(a)	;static
	push	hl
	ld	hl,361
	pop	de
	call	_eq
	ld	a,h
	or	l
	jp	z,_724
	ld	hl,362
	ld	(a),hl	;static
	jp	_725
_724:
	ld	hl,(a)	;static
	push	hl
	ld	hl,362
	pop	de
	call	_eq
	ld	a,h
	or	l
	jp	z,_726
	ld	hl,363
	ld	(a),hl	;static
	jp	_727
_726:
	ld	hl,(a)	;static
	push	hl
	ld	hl,363
	pop	de
	call	_eq
	ld	a,h
	or	l
	jp	z,_728
	ld	hl,364
	ld	(a),hl	;static
	jp	_729
_728:
	ld	hl,(a)	;static
	push	hl
	ld	hl,364
	pop	de
	call	_eq
	ld	a,h
	or	l
	jp	z,_730
	ld	hl,365
	ld	(a),hl	;static
	jp	_731
_730:
	ld	hl,(a)	;static
	push	hl
	ld	hl,365
	pop	de
	call	_eq
	ld	a,h
	or	l
	jp	z,_732
	ld	hl,366
	ld	(a),hl	;static
	jp	_733
_732:
	ld	hl,(a)	;static
	push	hl
	ld	hl,366
	pop	de
	call	_eq
	ld	a,h
	or	l
	jp	z,_734
	ld	hl,367
	ld	(a),hl	;static
	jp	_735
_734:
	ld	hl,(a)	;static
	push	hl
	ld	hl,367
	pop	de
	call	_eq
	ld	a,h
	or	l
	jp	z,_736
	ld	hl,368
	ld	(a),hl	;static
	jp	_737
_736:
	ld	hl,(a)	;static
	push	hl
	ld	hl,368
	pop	de
	call	_eq
	ld	a,h
	or	l
	jp	z,_738
	ld	hl,369
	ld	(a),hl	;static
	jp	_739
_738:
	ld	hl,(a)	;static
	push	hl
	ld	hl,369
	pop	de
	call	_eq
	ld	a,h
	or	l
	jp	z,_740
	ld	hl,370
	ld	(a),hl	;static
	jp	_741
_740:
	ld	hl,(a)	;static
	push	hl
	ld	hl,370
	pop	de
	call	_eq
	ld	a,h
	or	l
	jp	z,_742
	ld	hl,371
	ld	(a),hl	;static
	jp	_743
_742:
	ld	hl,(a)	;static
	push	hl
	ld	hl,371
	pop	de
	call	_eq
	ld	a,h
	or	l
	jp	z,_744
	ld	hl,372
	ld	(a),hl	;static
	jp	_745
_744:
	ld	hl,(a)	;static
	push	hl
	ld	hl,372
	pop	de
	call	_eq
	ld	a,h
	or	l
	jp	z,_746
	ld	hl,373
	ld	(a),hl	;static
	jp	_747
_746:
	ld	hl,(a)	;static
	push	hl
	ld	hl,373
	pop	de
	call	_eq
	ld	a,h
	or	l
	jp	z,_748
	ld	hl,374
	ld	(a),hl	;static
	jp	_749
_748:
	ld	hl,(a)	;static
	push	hl
	ld	hl,374
	pop	de
	call	_eq
	ld	a,h
	or	l
	jp	z,_750
	ld	hl,375
	ld	(a),hl	;static
	jp	_751
_750:
	ld	hl,(a)	;static
	push	hl
	ld	hl,375
	pop	de
	call	_eq
	ld	a,h
	or	l
	jp	z,_752
	ld	hl,376
	ld	(a),hl	;static
	jp	_753
_752:
	ld	hl,(a)	;static
	push	hl
	ld	hl,376
	pop	de
	call	_eq
	ld	a,h
	or	l
	jp	z,_754
	ld	hl,377
	ld	(a),hl	;static
	jp	_755
_754:
	ld	hl,(a)	;static
	push	hl
	ld	hl,377
	pop	de
	call	_eq
	ld	a,h
	or	l
	jp	z,_756
	ld	hl,378
	ld	(a),hl	;static
	jp	_757
_756:
	ld	hl,(a)	;static
	push	hl
	ld	hl,378
	pop	de
	call	_eq
	ld	a,h
	or	l
	jp	z,_758
	ld	hl,379
	ld	(a),hl	;static
	jp	_759
_758:
	ld	hl,(a)	;static
	push	hl
	ld	hl,379
	pop	de
	call	_eq
	ld	a,h
	or	l
	jp	z,_760
	ld	hl,380
	ld	(a),hl	;static
	jp	_761
_760:
	ld	hl,(a)	;static
	push	hl
	ld	hl,380
	pop	de
	call	_eq
	ld	a,h
	or	l
	jp	z,_762
	ld	hl,381
	ld	(a),hl	;static
	jp	_763
_762:
	ld	hl,(a)	;static
	push	hl
	ld	hl,381
	pop	de
	call	_eq
	ld	a,h
	or	l
	jp	z,_764
	ld	hl,382
	ld	(a),hl	;static
	jp	_765
_764:
	ld	hl,(a)	;static
	push	hl
	ld	hl,382
	pop	de
	call	_eq
	ld	a,h
	or	l
	jp	z,_766
	ld	hl,383
	ld	(a),hl	;static
	jp	_767
_766:
	ld	hl,(a)	;static
	push	hl
	ld	hl,383
	pop	de
	call	_eq
	ld	a,h
	or	l
	jp	z,_768
	ld	hl,384
	ld	(a),hl	;static
	jp	_769
_768:
	ld	hl,(a)	;static
	push	hl
	ld	hl,384
	pop	de
	call	_eq
	ld	a,h
	or	l
	jp	z,_770
	ld	hl,385
	ld	(a),hl	;static
	jp	_771
_770:
	ld	hl,(a)	;static
	push	hl
	ld	hl,385
	pop	de
	call	_eq
	ld	a,h
	or	l
	jp	z,_772
	ld	hl,386
	ld	(a),hl	;static
	jp	_773
_772:
	ld	hl,(a)	;static
	push	hl
	ld	hl,386
	pop	de
	call	_eq
	ld	a,h
	or	l
	jp	z,_774
	ld	hl,387
	ld	(a),hl	;static
	jp	_775
_774:
	ld	hl,(a)	;static
	push	hl
	ld	hl,387
	pop	de
	call	_eq
	ld	a,h
	or	l
	jp	z,_776
	ld	hl,388
	ld	(a),hl	;static
	jp	_777
_776:
	ld	hl,(a)	;static
	push	hl
	ld	hl,388
	pop	de
	call	_eq
	ld	a,h
	or	l
	jp	z,_778
	ld	hl,389
	ld	(a),hl	;static
	jp	_779
_778:
	ld	hl,(a)	;static
	push	hl
	ld	hl,389
	pop	de
	call	_eq
	ld	a,h
	or	l
	jp	z,_780
	ld	hl,390
	ld	(a),hl	;static
	jp	_781
_780:
	ld	hl,(a)	;static
	push	hl
	ld	hl,390
	pop	de
	call	_eq
	ld	a,h
	or	l
	jp	z,_782
	ld	hl,391
	ld	(a),hl	;static
	jp	_783
_782:
	ld	hl,(a)	;static
	push	hl
	ld	hl,391
	pop	de
	call	_eq
	ld	a,h
	or	l
	jp	z,_784
	ld	hl,392
	ld	(a),hl	;static
	jp	_785
_784:
	ld	hl,(a)	;static
	push	hl
	ld	hl,392
	pop	de
	call	_eq
	ld	a,h
	or	l
	jp	z,_786
	ld	hl,393
	ld	(a),hl	;static
	jp	_787
_786:
	ld	hl,(a)	;static
	push	hl
	ld	hl,393
	pop	de
	call	_eq
	ld	a,h
	or	l
	jp	z,_788
	ld	hl,394
	ld	(a),hl	;static
	jp	_789
_788:
	ld	hl,(a)	;static
	push	hl
	ld	hl,394
	pop	de
	call	_eq
	ld	a,h
	or	l
	jp	z,_790
	ld	hl,395
	ld	(a),hl	;static
	jp	_791
_790:
	ld	hl,(a)	;static
	push	hl
	ld	hl,395
	pop	de
	call	_eq
	ld	a,h
	or	l
	jp	z,_792
	ld	hl,396
	ld	(a),hl	;static
	jp	_793
_792:
	ld	hl,(a)	;static
	push	hl
	ld	hl,396
	pop	de
	call	_eq
	ld	a,h
	or	l
	jp	z,_794
	ld	hl,397
	ld	(a),hl	;static
	jp	_795
_794:
	ld	hl,(a)	;static
	push	hl
	ld	hl,397
	pop	de
	call	_eq
	ld	a,h
	or	l
	jp	z,_796
	ld	hl,398
	ld	(a),hl	;static
	jp	_797
_796:
	ld	hl,(a)	;static
	push	hl
	ld	hl,398
	pop	de
	call	_eq
	ld	a,h
	or	l
	jp	z,_798
	ld	hl,399
	ld	(a),hl	;static
	jp	_799
_798:
	ld	hl,(a)	;static
	push	hl
	ld	hl,399
	pop	de
	call	_eq
	ld	a,h
	or	l
	jp	z,_800
	ld	hl,400
	ld	(a),hl	;static
	jp	_801
_800:
	ld	hl,(a)	;static
	push	hl
	ld	hl,400
	pop	de
	call	_eq
	ld	a,h
	or	l
	jp	z,_802
	ld	hl,401
	ld	(a),hl	;static
	jp	_803
_802:
	ld	hl,(a)	;static
	push	hl
	ld	hl,401
	pop	de
	call	_eq
	ld	a,h
	or	l
	jp	z,_804
	ld	hl,402
	ld	(a),hl	;static
	jp	_805
_804:
	ld	hl,(a)	;static
	push	hl
	ld	hl,402
	pop	de
	call	_eq
	ld	a,h
	or	l
	jp	z,_806
	ld	hl,403
	ld	(a),hl	;static
	jp	_807
_806:
	ld	hl,(a)	;static
	push	hl
	ld	hl,403
	pop	de
	call	_eq
	ld	a,h
	or	l
	jp	z,_808
	ld	hl,404
	ld	(a),hl	;static
	jp	_809
_808:
	ld	hl,(a)	;static
	push	hl
	ld	hl,404
	pop	de
	call	_eq
	ld	a,h
	or	l
	jp	z,_810
	ld	hl,405
	ld	(a),hl	;static
	jp	_811
_810:
	ld	hl,(a)	;static
	push	hl
	ld	hl,405
	pop	de
	call	_eq
	ld	a,h
	or	l
	jp	z,_812
	ld	hl,406
	ld	(a),hl	;static
	jp	_813
_812:
	ld	hl,(a)	;static
	push	hl
	ld	hl,406
	pop	de
	call	_eq
	ld	a,h
	or	l
	jp	z,_814
	ld	hl,407
	ld	(a),hl	;static
	jp	_815
_814:
	ld	hl,(a)	;static
	push	hl
	ld	hl,407
	pop	de
	call	_eq
	ld	a,h
	or	l
	jp	z,_816
	ld	hl,408
	ld	(a),hl	;static
	jp	_817
_816:
	ld	hl,(a)	;static
	push	hl
	ld	hl,408
	pop	de
	call	_eq
	ld	a,h
	or	l
	jp	z,_818
	ld	hl,409
	ld	(a),hl	;static
	jp	_819
_818:
	ld	hl,(a)	;static
	push	hl
	ld	hl,409
	pop	de
	call	_eq
	ld	a,h
	or	l
	jp	z,_820
	ld	hl,410
	ld	(a),hl	;static
	jp	_821
_820:
	ld	hl,(a)	;static
	push	hl
	ld	hl,410
	pop	de
	call	_eq
	ld	a,h
	or	l
	jp	z,_822
	ld	hl,411
	ld	(a),hl	;static
	jp	_823
_822:
	ld	hl,(a)	;static
	push	hl
	ld	hl,411
	pop	de
	call	_eq
	ld	a,h
	or	l
	jp	z,_824
	ld	hl,412
	ld	(a),hl	;static
	jp	_825
_824:
	ld	hl,(a)	;static
	push	hl
	ld	hl,412
	pop	de
	call	_eq
	ld	a,h
	or	l
	jp	z,_826
	ld	hl,413
	ld	(a),hl	;static
	jp	_827
_826:
	ld	hl,(a)	;static
	push	hl
	ld	hl,413
	pop	de
	call	_eq
	ld	a,h
	or	l
	jp	z,_828
	ld	hl,414
	ld	(a),hl	;static
	jp	_829
_828:
	ld	hl,(a)	;static
	push	hl
	ld	hl,414
	pop	de
	call	_eq
	ld	a,h
	or	l
	jp	z,_830
	ld	hl,415
	ld	(a),hl	;static
	jp	_831
_830:
	ld	hl,(a)	;static
	push	hl
	ld	hl,415
	pop	de
	call	_eq
	ld	a,h
	or	l
	jp	z,_832
	ld	hl,416
	ld	(a),hl	;static
	jp	_833
_832:
	ld	hl,(a)	;static
	push	hl
	ld	hl,416
	pop	de
	call	_eq
	ld	a,h
	or	l
	jp	z,_834
	ld	hl,417
	ld	(a),hl	;static
	jp	_835
_834:
	ld	hl,(a)	;static
	push	hl
	ld	hl,417
	pop	de
	call	_eq
	ld	a,h
	or	l
	jp	z,_836
	ld	hl,418
	ld	(a),hl	;static
	jp	_837
_836:
	ld	hl,(a)	;static
	push	hl
	ld	hl,418
	pop	de
	call	_eq
	ld	a,h
	or	l
	jp	z,_838
	ld	hl,419
	ld	(a),hl	;static
	jp	_839
_838:
	ld	hl,(a)	;static
	push	hl
	ld	hl,419
	pop	de
	call	_eq
	ld	a,h
	or	l
	jp	z,_840
	ld	hl,420
	ld	(a),hl	;static
	jp	_841
_840:
	ld	hl,(a)	;static
	push	hl
	ld	hl,420
	pop	de
	call	_eq
	ld	a,h
	or	l
	jp	z,_842
	ld	hl,421
	ld	(a),hl	;static
	jp	_843
_842:
	ld	hl,(a)	;static
	push	hl
	ld	hl,421
	pop	de
	call	_eq
	ld	a,h
	or	l
	jp	z,_844
	ld	hl,422
	ld	(a),hl	;static
	jp	_845
_844:
	ld	hl,(a)	;static
	push	hl
	ld	hl,422
	pop	de
	call	_eq
	ld	a,h
	or	l
	jp	z,_846
	ld	hl,423
	ld	(a),hl	;static
	jp	_847
_846:
	ld	hl,(a)	;static
	push	hl
	ld	hl,423
	pop	de
	call	_eq
	ld	a,h
	or	l
	jp	z,_848
	ld	hl,424
	ld	(a),hl	;static
	jp	_849
_848:
	ld	hl,(a)	;static
	push	hl
	ld	hl,424
	pop	de
	call	_eq
	ld	a,h
	or	l
	jp	z,_850
	ld	hl,425
	ld	(a),hl	;static
	jp	_851
_850:
	ld	hl,(a)	;static
	push	hl
	ld	hl,425
	pop	de
	call	_eq
	ld	a,h
	or	l
	jp	z,_852
	ld	hl,426
	ld	(a),hl	;static
	jp	_853
_852:
	ld	hl,(a)	;static
	push	hl
	ld	hl,426
	pop	de
	call	_eq
	ld	a,h
	or	l
	jp	z,_854
	ld	hl,427
	ld	(a),hl	;static
	jp	_855
_854:
	ld	hl,(a)	;static
	push	hl
	ld	hl,427
	pop	de
	call	_eq
	ld	a,h
	or	l
	jp	z,_856
	ld	hl,428
	ld	(a),hl	;static
	jp	_857
_856:
	ld	hl,(a)	;static
	push	hl
	ld	hl,428
	pop	de
	call	_eq
	ld	a,h
	or	l
	jp	z,_858
	ld	hl,429
	ld	(a),hl	;static
	jp	_859
_858:
	ld	hl,(a)	;static
	push	hl
	ld	hl,429
	pop	de
	call	_eq
	ld	a,h
	or	l
	jp	z,_860
	ld	hl,430
	ld	(a),hl	;static
	jp	_861
_860:
	ld	hl,(a)	;static
	push	hl
	ld	hl,430
	pop	de
	call	_eq
	ld	a,h
	or	l
	jp	z,_862
	ld	hl,431
	ld	(a),hl	;static
	jp	_863
_862:
	ld	hl,(a)	;static
	push	hl
	ld	hl,431
	pop	de
	call	_eq
	ld	a,h
	or	l
	jp	z,_864
	ld	hl,432
	ld	(a),hl	;static
	jp	_865
_864:
	ld	hl,(a)	;static
	push	hl
	ld	hl,432
	pop	de
	call	_eq
	ld	a,h
	or	l
	jp	z,_866
	ld	hl,433
	ld	(a),hl	;static
	jp	_867
_866:
	ld	hl,(a)	;static
	push	hl
	ld	hl,433
	pop	de
	call	_eq
	ld	a,h
	or	l
	jp	z,_868
	ld	hl,434
	ld	(a),hl	;static
	jp	_869
_868:
	ld	hl,(a)	;static
	push	hl
	ld	hl,434
	pop	de
	call	_eq
	ld	a,h
	or	l
	jp	z,_870
	ld	hl,435
	ld	(a),hl	;static
	jp	_871
_870:
	ld	hl,(a)	;static
	push	hl
	ld	hl,435
	pop	de
	call	_eq
	ld	a,h
	or	l
	jp	z,_872
	ld	hl,436
	ld	(a),hl	;static
	jp	_873
_872:
	ld	hl,(a)	;static
	push	hl
	ld	hl,436
	pop	de
	call	_eq
	ld	a,h
	or	l
	jp	z,_874
	ld	hl,437
	ld	(a),hl	;static
	jp	_875
_874:
	ld	hl,(a)	;static
	push	hl
	ld	hl,437
	pop	de
	call	_eq
	ld	a,h
	or	l
	jp	z,_876
	ld	hl,438
	ld	(a),hl	;static
	jp	_877
_876:
	ld	hl,(a)	;static
	push	hl
	ld	hl,438
	pop	de
	call	_eq
	ld	a,h
	or	l
	jp	z,_878
	ld	hl,439
	ld	(a),hl	;static
	jp	_879
_878:
	ld	hl,(a)	;static
	push	hl
	ld	hl,439
	pop	de
	call	_eq
	ld	a,h
	or	l
	jp	z,_880
	ld	hl,440
	ld	(a),hl	;static
	jp	_881
_880:
	ld	hl,(a)	;static
	push	hl
	ld	hl,440
	pop	de
	call	_eq
	ld	a,h
	or	l
	jp	z,_882
	ld	hl,441
	ld	(a),hl	;static
	jp	_883
_882:
	ld	hl,(a)	;static
	push	hl
	ld	hl,441
	pop	de
	call	_eq
	ld	a,h
	or	l
	jp	z,_884
	ld	hl,442
	ld	(a),hl	;static
	jp	_885
_884:
	ld	hl,(a)	;static
	push	hl
	ld	hl,442
	pop	de
	call	_eq
	ld	a,h
	or	l
	jp	z,_886
	ld	hl,443
	ld	(a),hl	;static
	jp	_887
_886:
	ld	hl,(a)	;static
	push	hl
	ld	hl,443
	pop	de
	call	_eq
	ld	a,h
	or	l
	jp	z,_888
	ld	hl,444
	ld	(a),hl	;static
	jp	_889
_888:
	ld	hl,(a)	;static
	push	hl
	ld	hl,444
	pop	de
	call	_eq
	ld	a,h
	or	l
	jp	z,_890
	ld	hl,445
	ld	(a),hl	;static
	jp	_891
_890:
	ld	hl,(a)	;static
	push	hl
	ld	hl,445
	pop	de
	call	_eq
	ld	a,h
	or	l
	jp	z,_892
	ld	hl,446
	ld	(a),hl	;static
	jp	_893
_892:
	ld	hl,(a)	;static
	push	hl
	ld	hl,446
	pop	de
	call	_eq
	ld	a,h
	or	l
	jp	z,_894
	ld	hl,447
	ld	(a),hl	;static
	jp	_895
_894:
	ld	hl,(a)	;static
	push	hl
	ld	hl,447
	pop	de
	call	_eq
	ld	a,h
	or	l
	jp	z,_896
	ld	hl,448
	ld	(a),hl	;static
	jp	_897
_896:
	ld	hl,(a)	;static
	push	hl
	ld	hl,448
	pop	de
	call	_eq
	ld	a,h
	or	l
	jp	z,_898
	ld	hl,449
	ld	(a),hl	;static
	jp	_899
_898:
	ld	hl,(a)	;static
	push	hl
	ld	hl,449
	pop	de
	call	_eq
	ld	a,h
	or	l
	jp	z,_900
	ld	hl,450
	ld	(a),hl	;static
	jp	_901
_900:
	ld	hl,(a)	;static
	push	hl
	ld	hl,450
	pop	de
	call	_eq
	ld	a,h
	or	l
	jp	z,_902
	ld	hl,451
	ld	(a),hl	;static
	jp	_903
_902:
	ld	hl,(a)	;static
	push	hl
	ld	hl,451
	pop	de
	call	_eq
	ld	a,h
	or	l
	jp	z,_904
	ld	hl,452
	ld	(a),hl	;static
	jp	_905
_904:
	ld	hl,(a)	;static
	push	hl
	ld	hl,452
	pop	de
	call	_eq
	ld	a,h
	or	l
	jp	z,_906
	ld	hl,453
	ld	(a),hl	;static
	jp	_907
_906:
	ld	hl,(a)	;static
	push	hl
	ld	hl,453
	pop	de
	call	_eq
	ld	a,h
	or	l
	jp	z,_908
	ld	hl,454
	ld	(a),hl	;static
	jp	_909
_908:
	ld	hl,(a)	;static
	push	hl
	ld	hl,454
	pop	de
	call	_eq
	ld	a,h
	or	l
	jp	z,_910
	ld	hl,455
	ld	(a),hl	;static
	jp	_911
_910:
	ld	hl,(a)	;static
	push	hl
	ld	hl,455
	pop	de
	call	_eq
	ld	a,h
	or	l
	jp	z,_912
	ld	hl,456
	ld	(a),hl	;static
	jp	_913
_912:
	ld	hl,(a)	;static
	push	hl
	ld	hl,456
	pop	de
	call	_eq
	ld	a,h
	or	l
	jp	z,_914
	ld	hl,457
	ld	(a),hl	;static
	jp	_915
_914:
	ld	hl,(a)	;static
	push	hl
	ld	hl,457
	pop	de
	call	_eq
	ld	a,h
	or	l
	jp	z,_916
	ld	hl,458
	ld	(a),hl	;static
	jp	_917
_916:
	ld	hl,(a)	;static
	push	hl
	ld	hl,458
	pop	de
	call	_eq
	ld	a,h
	or	l
	jp	z,_918
	ld	hl,459
	ld	(a),hl	;static
	jp	_919
_918:
	ld	hl,(a)	;static
	push	hl
	ld	hl,459
	pop	de
	call	_eq
	ld	a,h
	or	l
	jp	z,_920
	ld	hl,460
	ld	(a),hl	;static
	jp	_921
_920:
	ld	hl,(a)	;static
	push	hl
	ld	hl,460
	pop	de
	call	_eq
	ld	a,h
	or	l
	jp	z,_922
	ld	hl,461
	ld	(a),hl	;static
	jp	_923
_922:
	ld	hl,(a)	;static
	push	hl
	ld	hl,461
	pop	de
	call	_eq
	ld	a,h
	or	l
	jp	z,_924
	ld	hl,462
	ld	(a),hl	;static
	jp	_925
_924:
	ld	hl,(a)	;static
	push	hl
	ld	hl,462
	pop	de
	call	_eq
	ld	a,h
	or	l
	jp	z,_926
	ld	hl,463
	ld	(a),hl	;static
	jp	_927
_926:
	ld	hl,(a)	;static
	push	hl
	ld	hl,463
	pop	de
	call	_eq
	ld	a,h
	or	l
	jp	z,_928
	ld	hl,464
	ld	(a),hl	;static
	jp	_929
_928:
	ld	hl,(a)	;static
	push	hl
	ld	hl,464
	pop	de
	call	_eq
	ld	a,h
	or	l
	jp	z,_930
	ld	hl,465
	ld	(a),hl	;static
	jp	_931
_930:
	ld	hl,(a)	;static
	push	hl
	ld	hl,465
	pop	de
	call	_eq
	ld	a,h
	or	l
	jp	z,_932
	ld	hl,466
	ld	(a),hl	;static
	jp	_933
_932:
	ld	hl,(a)	;static
	push	hl
	ld	hl,466
	pop	de
	call	_eq
	ld	a,h
	or	l
	jp	z,_934
	ld	hl,467
	ld	(a),hl	;static
	jp	_935
_934:
	ld	hl,(a)	;static
	push	hl
	ld	hl,467
	pop	de
	call	_eq
	ld	a,h
	or	l
	jp	z,_936
	ld	hl,468
	ld	(a),hl	;static
	jp	_937
_936:
	ld	hl,(a)	;static
	push	hl
	ld	hl,468
	pop	de
	call	_eq
	ld	a,h
	or	l
	jp	z,_938
	ld	hl,469
	ld	(a),hl	;static
	jp	_939
_938:
	ld	hl,(a)	;static
	push	hl
	ld	hl,469
	pop	de
	call	_eq
	ld	a,h
	or	l
	jp	z,_940
	ld	hl,470
	ld	(a),hl	;static
	jp	_941
_940:
	ld	hl,(a)	;static
	push	hl
	ld	hl,470
	pop	de
	call	_eq
	ld	a,h
	or	l
	jp	z,_942
	ld	hl,471
	ld	(a),hl	;static
	jp	_943
_942:
	ld	hl,(a)	;static
	push	hl
	ld	hl,471
	pop	de
	call	_eq
	ld	a,h
	or	l
	jp	z,_944
	ld	hl,472
	ld	(a),hl	;static
	jp	_945
_944:
	ld	hl,(a)	;static
	push	hl
	ld	hl,472
	pop	de
	call	_eq
	ld	a,h
	or	l
	jp	z,_946
	ld	hl,473
	ld	(a),hl	;static
	jp	_947
_946:
	ld	hl,(a)	;static
	push	hl
	ld	hl,473
	pop	de
	call	_eq
	ld	a,h
	or	l
	jp	z,_948
	ld	hl,474
	ld	(a),hl	;static
	jp	_949
_948:
	ld	hl,(a)	;static
	push	hl
	ld	hl,474
	pop	de
	call	_eq
	ld	a,h
	or	l
	jp	z,_950
	ld	hl,475
	ld	(a),hl	;static
	jp	_951
_950:
	ld	hl,(a)	;static
	push	hl
	ld	hl,475
	pop	de
	call	_eq
	ld	a,h
	or	l
	jp	z,_952
	ld	hl,476
	ld	(a),hl	;static
	jp	_953
_952:
	ld	hl,(a)	;static
	push	hl
	ld	hl,476
	pop	de
	call	_eq
	ld	a,h
	or	l
	jp	z,_954
	ld	hl,477
	ld	(a),hl	;static
	jp	_955
_954:
	ld	hl,(a)	;static
	push	hl
	ld	hl,477
	pop	de
	call	_eq
	ld	a,h
	or	l
	jp	z,_956
	ld	hl,478
	ld	(a),hl	;static
	jp	_957
_956:
	ld	hl,(a)	;static
	push	hl
	ld	hl,478
	pop	de
	call	_eq
	ld	a,h
	or	l
	jp	z,_958
	ld	hl,479
	ld	(a),hl	;static
	jp	_959
_958:
	ld	hl,(a)	;static
	push	hl
	ld	hl,479
	pop	de
	call	_eq
	ld	a,h
	or	l
	jp	z,_960
	ld	hl,480
	ld	(a),hl	;static
	jp	_961
_960:
	ld	hl,(a)	;static
	push	hl
	ld	hl,480
	pop	de
	call	_eq
	ld	a,h
	or	l
	jp	z,_962
	ld	hl,481
	ld	(a),hl	;static
	jp	_963
_962:
	ld	hl,(a)	;static
	push	hl
	ld	hl,481
	pop	de
	call	_eq
	ld	a,h
	or	l
	jp	z,_964
	ld	hl,482
	ld	(a),hl	;static
	jp	_965
_964:
	ld	hl,(a)	;static
	push	hl
	ld	hl,482
	pop	de
	call	_eq
	ld	a,h
	or	l
	jp	z,_966
	ld	hl,483
	ld	(a),hl	;static
	jp	_967
_966:
	ld	hl,(a)	;static
	push	hl
	ld	hl,483
	pop	de
	call	_eq
	ld	a,h
	or	l
	jp	z,_968
	ld	hl,484
	ld	(a),hl	;static
	jp	_969
_968:
	ld	hl,(a)	;static
	push	hl
	ld	hl,484
	pop	de
	call	_eq
	ld	a,h
	or	l
	jp	z,_970
	ld	hl,485
	ld	(a),hl	;static
	jp	_971
_970:
	ld	hl,(a)	;static
	push	hl
	ld	hl,485
	pop	de
	call	_eq
	ld	a,h
	or	l
	jp	z,_972
	ld	hl,486
	ld	(a),hl	;static
	jp	_973
_972:
	ld	hl,(a)	;static
	push	hl
	ld	hl,486
	pop	de
	call	_eq
	ld	a,h
	or	l
	jp	z,_974
	ld	hl,487
	ld	(a),hl	;static
	jp	_975
_974:
	ld	hl,(a)	;static
	push	hl
	ld	hl,487
	pop	de
	call	_eq
	ld	a,h
	or	l
	jp	z,_976
	ld	hl,488
	ld	(a),hl	;static
	jp	_977
_976:
	ld	hl,(a)	;static
	push	hl
	ld	hl,488
	pop	de
	call	_eq
	ld	a,h
	or	l
	jp	z,_978
	ld	hl,489
	ld	(a),hl	;static
	jp	_979
_978:
	ld	hl,(a)	;static
	push	hl
	ld	hl,489
	pop	de
	call	_eq
	ld	a,h
	or	l
	jp	z,_980
	ld	hl,490
	ld	(a),hl	;static
	jp	_981
_980:
	ld	hl,(a)	;static
	push	hl
	ld	hl,490
	pop	de
	call	_eq
	ld	a,h
	or	l
	jp	z,_982
	ld	hl,491
	ld	(a),hl	;static
	jp	_983
_982:
	ld	hl,(a)	;static
	push	hl
	ld	hl,491
	pop	de
	call	_eq
	ld	a,h
	or	l
	jp	z,_984
	ld	hl,492
	ld	(a),hl	;static
	jp	_985
_984:
	ld	hl,(a)	;static
	push	hl
	ld	hl,492
	pop	de
	call	_eq
	ld	a,h
	or	l
	jp	z,_986
	ld	hl,493
	ld	(a),hl	;static
	jp	_987
_986:
	ld	hl,(a)	;static
	push	hl
	ld	hl,493
	pop	de
	call	_eq
	ld	a,h
	or	l
	jp	z,_988
	ld	hl,494
	ld	(a),hl	;static
	jp	_989
_988:
	ld	hl,(a)	;static
	push	hl
	ld	hl,494
	pop	de
	call	_eq
	ld	a,h
	or	l
	jp	z,_990
	ld	hl,495
	ld	(a),hl	;static
	jp	_991
_990:
	ld	hl,(a)	;static
	push	hl
	ld	hl,495
	pop	de
	call	_eq
	ld	a,h
	or	l
	jp	z,_992
	ld	hl,496
	ld	(a),hl	;static
	jp	_993
_992:
	ld	hl,(a)	;static
	push	hl
	ld	hl,496
	pop	de
	call	_eq
	ld	a,h
	or	l
	jp	z,_994
	ld	hl,497
	ld	(a),hl	;static
	jp	_995
_994:
	ld	hl,(a)	;static
	push	hl
	ld	hl,497
	pop	de
	call	_eq
	ld	a,h
	or	l
	jp	z,_996
	ld	hl,498
	ld	(a),hl	;static
	jp	_997
_996:
	ld	hl,(a)	;static
	push	hl
	ld	hl,498
	pop	de
	call	_eq
	ld	a,h
	or	l
	jp	z,_998
	ld	hl,499
	ld	(a),hl	;static
	jp	_999
_998:
	ld	hl,(a)	;static
	push	hl
	ld	hl,499
	pop	de
	call	_eq
	ld	a,h
	or	l
	jp	z,_1000
	ld	hl,500
	ld	(a),hl	;static
_1000:
_999:
_997:
_995:
_993:
_991:
_989:
_987:
_985:
_983:
_981:
_979:
_977:
_975:
_973:
_971:
_969:
_967:
_965:
_963:
_961:
_959:
_957:
_955:
_953:
_951:
_949:
_947:
_945:
_943:
_941:
_939:
_937:
_935:
_933:
_931:
_929:
_927:
_925:
_923:
_921:
_919:
_917:
_915:
_913:
_911:
_909:
_907:
_905:
_903:
_901:
_899:
_897:
_895:
_893:
_891:
_889:
_887:
_885:
_883:
_881:
_879:
_877:
_875:
_873:
_871:
_869:
_867:
_865:
_863:
_861:
_859:
_857:
_855:
_853:
_851:
_849:
_847:
_845:
_843:
_841:
_839:
_837:
_835:
_833:
_831:
_829:
_827:
_825:
_823:
_821:
_819:
_817:
_815:
_813:
_811:
_809:
_807:
_805:
_803:
_801:
_799:
_797:
_795:
_793:
_791:
_789:
_787:
_785:
_783:
_781:
_779:
_777:
_775:
_773:
_771:
_769:
_767:
_765:
_763:
_761:
_759:
_757:
_755:
_753:
_751:
_749:
_747:
_745:
_743:
_741:
_739:
_737:
_735:
_733:
_731:
_729:
_727:
_725:
_723:
_721:
_719:
_717:
_715:
_713:
_711:
_709:
_707:
_705:
_703:
_701:
_699:
_697:
_695:
_693:
_691:
_689:
_687:
_685:
_683:
_681:
_679:
_677:
_675:
_673:
_671:
_669:
_667:
_665:
_663:
_661:
_659:
_657:
_655:
_653:
_651:
_649:
_647:
_645:
_643:
_641:
_639:
_637:
_635:
_633:
_631:
_629:
_627:
_625:
_623:
_621:
_619:
_617:
_615:
_613:
_611:
_609:
_607:
_605:
_603:
_601:
_599:
_597:
_595:
_593:
_591:
_589:
_587:
_585:
_583:
_581:
_579:
_577:
_575:
_573:
_571:
_569:
_567:
_565:
_563:
_561:
_559:
_557:
_555:
_553:
_551:
_549:
_547:
_545:
_543:
_541:
_539:
_537:
_535:
_533:
_531:
_529:
_527:
_525:
_523:
_521:
_519:
_517:
_515:
_513:
_511:
_509:
_507:
_505:
_503:
_501:
_499:
_497:
_495:
_493:
_491:
_489:
_487:
_485:
_483:
_481:
_479:
_477:
_475:
_473:
_471:
_469:
_467:
_465:
_463:
_461:
_459:
_457:
_455:
_453:
_451:
_449:
_447:
_445:
_443:
_441:
_439:
_437:
_435:
_433:
_431:
_429:
_427:
_425:
_423:
_421:
_419:
_417:
_415:
_413:
_411:
_409:
_407:
_405:
_403:
_401:
_399:
_397:
_395:
_393:
_391:
_389:
_387:
_385:
_383:
_381:
_379:
_377:
_375:
_373:
_371:
_369:
_367:
_365:
_363:
_361:
_359:
_357:
_355:
_353:
_351:
_349:
_347:
_345:
_343:
_341:
_339:
_337:
_335:
_333:
_331:
_329:
_327:
_325:
_323:
_321:
_319:
_317:
_315:
_313:
_311:
_309:
_307:
_305:
_303:
_301:
_299:
_297:
_295:
_293:
_291:
_289:
_287:
_285:
_283:
_281:
_279:
_277:
_275:
_273:
_271:
_269:
_267:
_265:
_263:
_261:
_259:
_257:
_255:
_253:
_251:
_249:
_247:
_245:
_243:
_241:
_239:
_237:
_235:
_233:
_231:
_229:
_227:
_225:
_223:
_221:
_219:
_217:
_215:
_213:
_211:
_209:
_207:
_205:
_203:
_201:
_199:
_197:
_195:
_193:
_191:
_189:
_187:
_185:
_183:
_181:
_179:
_177:
_175:
_173:
_171:
_169:
_167:
_165:
_163:
_161:
_159:
_157:
_155:
_153:
_151:
_149:
_147:
_145:
_143:
_141:
_139:
_137:
_135:
_133:
_131:
_129:
_127:
_125:
_123:
_121:
_119:
_117:
_115:
_113:
_111:
_109:
_107:
_105:
_103:
_101:
_99:
_97:
_95:
_93:
_91:
_89:
_87:
_85:
_83:
_81:
_79:
_77:
_75:
_73:
_71:
_69:
_67:
_65:
_63:
_61:
_59:
_57:
_55:
_53:
_51:
_49:
_47:
_45:
_43:
_41:
_39:
_37:
_35:
_33:
_31:
_29:
_27:
_25:
_23:
_21:
_19:
_17:
_15:
_13:
_11:
_9:
_7:
_5:
_3:
_1:
	ret
; data segment
; Temporary data stored in Text Memory
a:	.ds	2

;0 error(s) in compilation
;	literal pool:0
;	global pool:56
;	Macro pool:36
.end
