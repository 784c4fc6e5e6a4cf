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
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_202
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_203
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_204
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_205
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_206
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_207
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_208
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_209
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_210
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_211
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_212
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_213
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_214
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_215
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_216
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_217
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_218
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_219
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_220
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_221
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_222
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_223
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_224
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_225
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_226
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_227
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_228
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_229
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_230
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_231
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_232
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_233
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_234
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_235
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_236
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_237
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_238
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_239
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_240
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_241
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_242
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_243
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_244
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_245
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_246
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_247
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_248
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_249
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_250
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_251
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_252
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_253
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_254
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_255
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_256
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_257
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_258
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_259
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_260
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_261
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_262
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_263
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_264
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_265
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_266
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_267
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_268
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_269
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_270
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_271
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_272
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_273
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_274
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_275
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_276
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_277
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_278
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_279
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_280
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_281
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_282
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_283
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_284
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_285
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_286
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_287
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_288
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_289
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_290
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_291
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_292
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_293
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_294
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_295
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_296
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_297
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_298
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_299
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_300
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_301
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_302
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_303
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_304
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_305
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_306
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_307
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_308
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_309
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_310
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_311
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_312
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_313
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_314
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_315
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_316
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_317
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_318
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_319
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_320
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_321
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_322
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_323
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_324
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_325
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_326
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_327
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_328
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_329
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_330
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_331
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_332
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_333
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_334
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_335
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_336
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_337
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_338
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_339
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_340
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_341
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_342
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_343
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_344
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_345
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_346
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_347
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_348
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_349
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_350
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_351
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_352
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_353
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_354
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_355
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_356
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_357
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_358
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_359
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_360
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_361
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_362
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_363
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_364
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_365
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_366
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_367
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_368
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_369
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_370
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_371
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_372
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_373
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_374
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_375
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_376
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_377
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_378
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_379
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_380
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_381
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_382
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_383
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_384
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_385
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_386
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_387
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_388
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_389
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_390
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_391
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_392
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_393
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_394
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_395
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_396
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_397
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_398
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_399
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_400
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_401
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_402
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_403
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_404
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_405
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_406
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_407
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_408
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_409
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_410
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_411
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_412
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_413
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_414
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_415
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_416
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_417
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_418
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_419
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_420
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_421
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_422
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_423
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_424
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_425
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_426
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_427
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_428
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_429
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_430
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_431
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_432
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_433
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_434
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_435
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_436
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_437
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_438
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_439
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_440
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_441
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_442
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_443
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_444
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_445
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_446
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_447
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_448
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_449
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_450
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_451
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_452
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_453
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_454
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_455
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_456
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_457
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_458
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_459
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_460
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_461
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_462
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_463
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_464
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_465
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_466
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_467
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_468
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_469
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_470
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_471
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_472
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_473
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_474
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_475
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_476
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_477
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_478
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_479
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_480
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_481
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_482
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_483
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_484
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_485
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_486
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_487
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_488
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_489
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_490
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_491
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_492
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_493
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_494
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_495
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_496
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_497
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_498
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_499
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_500
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_501
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_502
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_503
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_504
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_505
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_506
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_507
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_508
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_509
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_510
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_511
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_512
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_513
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_514
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_515
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_516
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_517
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_518
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_519
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_520
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_521
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_522
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_523
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_524
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_525
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_526
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_527
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_528
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_529
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_530
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_531
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_532
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_533
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_534
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_535
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_536
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_537
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_538
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_539
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_540
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_541
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_542
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_543
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_544
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_545
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_546
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_547
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_548
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_549
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_550
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_551
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_552
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_553
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_554
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_555
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_556
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_557
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_558
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_559
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_560
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_561
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_562
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_563
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_564
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_565
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_566
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_567
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_568
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_569
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_570
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_571
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_572
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_573
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_574
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_575
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_576
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_577
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_578
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_579
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_580
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_581
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_582
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_583
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_584
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_585
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_586
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_587
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_588
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_589
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_590
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_591
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_592
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_593
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_594
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_595
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_596
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_597
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_598
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_599
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_600
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_601
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_602
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_603
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_604
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_605
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_606
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_607
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_608
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_609
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_610
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_611
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_612
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_613
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_614
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_615
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_616
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_617
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_618
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_619
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_620
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_621
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_622
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_623
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_624
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_625
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_626
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_627
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_628
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_629
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_630
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_631
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_632
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_633
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_634
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_635
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_636
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_637
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_638
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_639
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_640
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_641
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_642
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_643
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_644
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_645
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_646
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_647
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_648
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_649
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_650
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_651
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_652
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_653
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_654
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_655
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_656
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_657
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_658
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_659
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_660
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_661
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_662
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_663
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_664
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_665
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_666
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_667
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_668
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_669
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_670
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_671
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_672
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_673
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_674
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_675
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_676
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_677
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_678
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_679
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_680
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_681
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_682
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_683
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_684
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_685
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_686
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_687
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_688
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_689
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_690
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_691
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_692
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_693
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_694
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_695
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_696
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_697
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_698
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_699
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_700
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_701
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_702
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_703
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_704
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_705
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_706
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_707
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_708
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_709
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_710
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_711
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_712
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_713
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_714
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_715
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_716
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_717
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_718
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_719
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_720
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_721
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_722
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_723
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_724
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_725
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_726
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_727
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_728
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_729
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_730
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_731
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_732
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_733
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_734
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_735
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_736
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_737
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_738
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_739
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_740
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_741
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_742
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_743
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_744
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_745
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_746
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_747
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_748
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_749
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_750
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_751
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_752
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_753
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_754
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_755
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_756
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_757
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_758
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_759
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_760
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_761
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_762
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_763
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_764
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_765
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_766
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_767
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_768
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_769
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_770
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_771
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_772
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_773
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_774
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_775
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_776
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_777
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_778
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_779
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_780
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_781
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_782
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_783
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_784
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_785
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_786
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_787
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_788
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_789
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_790
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_791
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_792
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_793
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_794
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_795
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_796
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_797
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_798
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_799
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_800
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_801
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_802
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_803
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_804
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_805
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_806
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_807
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_808
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_809
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_810
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_811
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_812
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_813
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_814
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_815
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_816
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_817
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_818
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_819
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_820
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_821
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_822
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_823
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_824
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_825
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_826
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_827
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_828
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_829
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_830
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_831
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_832
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_833
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_834
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_835
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_836
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_837
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_838
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_839
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_840
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_841
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_842
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_843
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_844
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_845
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_846
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_847
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_848
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_849
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_850
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_851
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_852
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_853
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_854
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_855
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_856
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_857
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_858
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_859
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_860
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_861
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_862
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_863
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_864
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_865
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_866
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_867
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_868
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_869
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_870
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_871
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_872
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_873
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_874
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_875
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_876
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_877
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_878
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_879
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_880
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_881
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_882
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_883
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_884
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_885
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_886
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_887
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_888
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_889
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_890
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_891
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_892
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_893
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_894
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_895
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_896
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_897
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_898
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_899
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_900
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_901
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_902
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_903
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_904
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_905
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_906
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_907
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_908
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_909
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_910
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_911
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_912
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_913
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_914
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_915
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_916
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_917
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_918
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_919
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_920
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_921
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_922
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_923
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_924
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_925
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_926
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_927
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_928
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_929
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_930
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_931
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_932
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_933
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_934
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_935
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_936
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_937
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_938
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_939
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_940
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_941
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_942
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_943
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_944
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_945
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_946
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_947
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_948
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_949
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_950
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_951
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_952
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_953
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_954
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_955
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_956
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_957
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_958
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_959
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_960
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_961
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_962
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_963
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_964
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_965
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_966
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_967
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_968
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_969
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_970
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_971
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_972
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_973
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_974
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_975
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_976
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_977
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_978
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_979
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_980
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_981
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_982
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_983
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_984
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_985
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_986
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_987
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_988
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_989
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_990
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_991
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_992
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_993
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_994
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_995
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_996
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_997
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_998
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_999
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_1000
	ld	hl,(a)	;static
	ld	a,h
	or	l
	jp	z,_1001
; if (a)
; ^
;******  statements nested too deeply  ******
_1001:
_1000:
_999:
_998:
_997:
_996:
_995:
_994:
_993:
_992:
_991:
_990:
_989:
_988:
_987:
_986:
_985:
_984:
_983:
_982:
_981:
_980:
_979:
_978:
_977:
_976:
_975:
_974:
_973:
_972:
_971:
_970:
_969:
_968:
_967:
_966:
_965:
_964:
_963:
_962:
_961:
_960:
_959:
_958:
_957:
_956:
_955:
_954:
_953:
_952:
_951:
_950:
_949:
_948:
_947:
_946:
_945:
_944:
_943:
_942:
_941:
_940:
_939:
_938:
_937:
_936:
_935:
_934:
_933:
_932:
_931:
_930:
_929:
_928:
_927:
_926:
_925:
_924:
_923:
_922:
_921:
_920:
_919:
_918:
_917:
_916:
_915:
_914:
_913:
_912:
_911:
_910:
_909:
_908:
_907:
_906:
_905:
_904:
_903:
_902:
_901:
_900:
_899:
_898:
_897:
_896:
_895:
_894:
_893:
_892:
_891:
_890:
_889:
_888:
_887:
_886:
_885:
_884:
_883:
_882:
_881:
_880:
_879:
_878:
_877:
_876:
_875:
_874:
_873:
_872:
_871:
_870:
_869:
_868:
_867:
_866:
_865:
_864:
_863:
_862:
_861:
_860:
_859:
_858:
_857:
_856:
_855:
_854:
_853:
_852:
_851:
_850:
_849:
_848:
_847:
_846:
_845:
_844:
_843:
_842:
_841:
_840:
_839:
_838:
_837:
_836:
_835:
_834:
_833:
_832:
_831:
_830:
_829:
_828:
_827:
_826:
_825:
_824:
_823:
_822:
_821:
_820:
_819:
_818:
_817:
_816:
_815:
_814:
_813:
_812:
_811:
_810:
_809:
_808:
_807:
_806:
_805:
_804:
_803:
_802:
_801:
_800:
_799:
_798:
_797:
_796:
_795:
_794:
_793:
_792:
_791:
_790:
_789:
_788:
_787:
_786:
_785:
_784:
_783:
_782:
_781:
_780:
_779:
_778:
_777:
_776:
_775:
_774:
_773:
_772:
_771:
_770:
_769:
_768:
_767:
_766:
_765:
_764:
_763:
_762:
_761:
_760:
_759:
_758:
_757:
_756:
_755:
_754:
_753:
_752:
_751:
_750:
_749:
_748:
_747:
_746:
_745:
_744:
_743:
_742:
_741:
_740:
_739:
_738:
_737:
_736:
_735:
_734:
_733:
_732:
_731:
_730:
_729:
_728:
_727:
_726:
_725:
_724:
_723:
_722:
_721:
_720:
_719:
_718:
_717:
_716:
_715:
_714:
_713:
_712:
_711:
_710:
_709:
_708:
_707:
_706:
_705:
_704:
_703:
_702:
_701:
_700:
_699:
_698:
_697:
_696:
_695:
_694:
_693:
_692:
_691:
_690:
_689:
_688:
_687:
_686:
_685:
_684:
_683:
_682:
_681:
_680:
_679:
_678:
_677:
_676:
_675:
_674:
_673:
_672:
_671:
_670:
_669:
_668:
_667:
_666:
_665:
_664:
_663:
_662:
_661:
_660:
_659:
_658:
_657:
_656:
_655:
_654:
_653:
_652:
_651:
_650:
_649:
_648:
_647:
_646:
_645:
_644:
_643:
_642:
_641:
_640:
_639:
_638:
_637:
_636:
_635:
_634:
_633:
_632:
_631:
_630:
_629:
_628:
_627:
_626:
_625:
_624:
_623:
_622:
_621:
_620:
_619:
_618:
_617:
_616:
_615:
_614:
_613:
_612:
_611:
_610:
_609:
_608:
_607:
_606:
_605:
_604:
_603:
_602:
_601:
_600:
_599:
_598:
_597:
_596:
_595:
_594:
_593:
_592:
_591:
_590:
_589:
_588:
_587:
_586:
_585:
_584:
_583:
_582:
_581:
_580:
_579:
_578:
_577:
_576:
_575:
_574:
_573:
_572:
_571:
_570:
_569:
_568:
_567:
_566:
_565:
_564:
_563:
_562:
_561:
_560:
_559:
_558:
_557:
_556:
_555:
_554:
_553:
_552:
_551:
_550:
_549:
_548:
_547:
_546:
_545:
_544:
_543:
_542:
_541:
_540:
_539:
_538:
_537:
_536:
_535:
_534:
_533:
_532:
_531:
_530:
_529:
_528:
_527:
_526:
_525:
_524:
_523:
_522:
_521:
_520:
_519:
_518:
_517:
_516:
_515:
_514:
_513:
_512:
_511:
_510:
_509:
_508:
_507:
_506:
_505:
_504:
_503:
_502:
_501:
_500:
_499:
_498:
_497:
_496:
_495:
_494:
_493:
_492:
_491:
_490:
_489:
_488:
_487:
_486:
_485:
_484:
_483:
_482:
_481:
_480:
_479:
_478:
_477:
_476:
_475:
_474:
_473:
_472:
_471:
_470:
_469:
_468:
_467:
_466:
_465:
_464:
_463:
_462:
_461:
_460:
_459:
_458:
_457:
_456:
_455:
_454:
_453:
_452:
_451:
_450:
_449:
_448:
_447:
_446:
_445:
_444:
_443:
_442:
_441:
_440:
_439:
_438:
_437:
_436:
_435:
_434:
_433:
_432:
_431:
_430:
_429:
_428:
_427:
_426:
_425:
_424:
_423:
_422:
_421:
_420:
_419:
_418:
_417:
_416:
_415:
_414:
_413:
_412:
_411:
_410:
_409:
_408:
_407:
_406:
_405:
_404:
_403:
_402:
_401:
_400:
_399:
_398:
_397:
_396:
_395:
_394:
_393:
_392:
_391:
_390:
_389:
_388:
_387:
_386:
_385:
_384:
_383:
_382:
_381:
_380:
_379:
_378:
_377:
_376:
_375:
_374:
_373:
_372:
_371:
_370:
_369:
_368:
_367:
_366:
_365:
_364:
_363:
_362:
_361:
_360:
_359:
_358:
_357:
_356:
_355:
_354:
_353:
_352:
_351:
_350:
_349:
_348:
_347:
_346:
_345:
_344:
_343:
_342:
_341:
_340:
_339:
_338:
_337:
_336:
_335:
_334:
_333:
_332:
_331:
_330:
_329:
_328:
_327:
_326:
_325:
_324:
_323:
_322:
_321:
_320:
_319:
_318:
_317:
_316:
_315:
_314:
_313:
_312:
_311:
_310:
_309:
_308:
_307:
_306:
_305:
_304:
_303:
_302:
_301:
_300:
_299:
_298:
_297:
_296:
_295:
_294:
_293:
_292:
_291:
_290:
_289:
_288:
_287:
_286:
_285:
_284:
_283:
_282:
_281:
_280:
_279:
_278:
_277:
_276:
_275:
_274:
_273:
_272:
_271:
_270:
_269:
_268:
_267:
_266:
_265:
_264:
_263:
_262:
_261:
_260:
_259:
_258:
_257:
_256:
_255:
_254:
_253:
_252:
_251:
_250:
_249:
_248:
_247:
_246:
_245:
_244:
_243:
_242:
_241:
_240:
_239:
_238:
_237:
_236:
_235:
_234:
_233:
_232:
_231:
_230:
_229:
_228:
_227:
_226:
_225:
_224:
_223:
_222:
_221:
_220:
_219:
_218:
_217:
_216:
_215:
_214:
_213:
_212:
_211:
_210:
_209:
_208:
_207:
_206:
_205:
_204:
_203:
_202:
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
