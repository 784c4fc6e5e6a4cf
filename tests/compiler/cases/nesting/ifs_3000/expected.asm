;	Brenn C z80;
;	Coder (2.4,86/11/14)
;	Front End (2.7,84/11/28)
#include "asm86c.h"

.org _asm_exec_ram

#include "0CRTZ80.ASM"

; text segment
f:
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_2
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_3
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_4
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_5
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_6
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_7
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_8
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_9
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_10
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_11
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_12
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_13
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_14
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_15
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_16
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_17
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_18
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_19
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_20
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_21
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_22
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_23
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_24
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_25
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_26
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_27
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_28
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_29
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_30
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_31
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_32
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_33
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_34
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_35
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_36
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_37
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_38
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_39
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_40
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_41
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_42
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_43
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_44
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_45
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_46
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_47
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_48
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_49
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_50
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_51
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_52
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_53
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_54
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_55
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_56
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_57
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_58
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_59
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_60
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_61
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_62
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_63
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_64
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_65
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_66
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_67
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_68
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_69
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_70
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_71
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_72
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_73
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_74
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_75
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_76
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_77
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_78
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_79
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_80
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_81
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_82
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_83
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_84
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_85
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_86
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_87
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_88
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_89
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_90
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_91
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_92
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_93
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_94
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_95
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_96
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_97
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_98
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_99
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_100
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_101
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_102
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_103
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_104
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_105
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_106
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_107
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_108
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_109
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_110
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_111
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_112
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_113
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_114
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_115
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_116
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_117
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_118
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_119
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_120
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_121
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_122
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_123
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_124
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_125
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_126
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_127
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_128
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_129
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_130
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_131
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_132
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_133
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_134
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_135
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_136
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_137
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_138
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_139
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_140
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_141
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_142
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_143
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_144
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_145
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_146
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_147
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_148
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_149
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_150
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_151
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_152
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_153
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_154
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_155
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_156
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_157
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_158
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_159
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_160
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_161
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_162
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_163
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_164
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_165
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_166
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_167
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_168
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_169
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_170
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_171
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_172
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_173
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_174
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_175
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_176
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_177
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_178
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_179
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_180
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_181
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_182
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_183
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_184
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_185
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_186
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_187
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_188
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_189
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_190
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_191
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_192
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_193
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_194
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_195
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_196
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_197
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_198
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_199
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_200
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_201
; if (a)
; ^
;******  statements nested too deeply  ******
_201:
_200:
_199:
_198:
_197:
_196:
_195:
_194:
_193:
_192:
_191:
_190:
_189:
_188:
_187:
_186:
_185:
_184:
_183:
_182:
_181:
_180:
_179:
_178:
_177:
_176:
_175:
_174:
_173:
_172:
_171:
_170:
_169:
_168:
_167:
_166:
_165:
_164:
_163:
_162:
_161:
_160:
_159:
_158:
_157:
_156:
_155:
_154:
_153:
_152:
_151:
_150:
_149:
_148:
_147:
_146:
_145:
_144:
_143:
_142:
_141:
_140:
_139:
_138:
_137:
_136:
_135:
_134:
_133:
_132:
_131:
_130:
_129:
_128:
_127:
_126:
_125:
_124:
_123:
_122:
_121:
_120:
_119:
_118:
_117:
_116:
_115:
_114:
_113:
_112:
_111:
_110:
_109:
_108:
_107:
_106:
_105:
_104:
_103:
_102:
_101:
_100:
_99:
_98:
_97:
_96:
_95:
_94:
_93:
_92:
_91:
_90:
_89:
_88:
_87:
_86:
_85:
_84:
_83:
_82:
_81:
_80:
_79:
_78:
_77:
_76:
_75:
_74:
_73:
_72:
_71:
_70:
_69:
_68:
_67:
_66:
_65:
_64:
_63:
_62:
_61:
_60:
_59:
_58:
_57:
_56:
_55:
_54:
_53:
_52:
_51:
_50:
_49:
_48:
_47:
_46:
_45:
_44:
_43:
_42:
_41:
_40:
_39:
_38:
_37:
_36:
_35:
_34:
_33:
_32:
_31:
_30:
_29:
_28:
_27:
_26:
_25:
_24:
_23:
_22:
_21:
_20:
_19:
_18:
_17:
_16:
_15:
_14:
_13:
_12:
_11:
_10:
_9:
_8:
_7:
_6:
_5:
_4:
_3:
_2:
_1:
	ret
; data segment
; Temporary data stored in Text Memory
a:	.ds	2

;1 error(s) in compilation
;	literal pool:0
;	global pool:56
;	Macro pool:36
.end
