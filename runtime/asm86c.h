; asm86c.h: what compiled programs and their library need to know of the
; TI-86: the load address, the ROM calls and the system RAM they use.

_asm_exec_ram	.equ	$D748

; ROM calls, entered with a plain call; IY must point at the system flags.
_putc	.equ	$4A2B
_puts	.equ	$4A37
_newline	.equ	$4A5F
_clrLCD	.equ	$4A7E
_clrScrn	.equ	$4A82
_homeup	.equ	$4A95
_vputs	.equ	$4AA5
_runindicoff	.equ	$4AB1
_getkey	.equ	$55AA
_divHLby10	.equ	$4044

; System RAM: the home screen cursor and the text shadow (21 x 8).
_curRow	.equ	$C00F
_curCol	.equ	$C010
_textShadow	.equ	$C0F9

; What the library in calc.h calls to clear the home screen.
_crtcls	.equ	_clrScrn
