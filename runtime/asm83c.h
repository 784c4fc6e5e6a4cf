; asm83c.h: what compiled programs and their library need to know of the
; TI-83: the load address, the ROM calls and the system RAM they use.

_asm_exec_ram	.equ	$9327

; ROM calls, entered with a plain call; IY must point at the system flags.
_putc	.equ	$4705
_disphl	.equ	$4709
_puts	.equ	$470D
_newline	.equ	$473D
_clrLCDFull	.equ	$4755
_homeup	.equ	$4775
_getkey	.equ	$4CFE

; System RAM: the home screen cursor and the text shadow (16 x 8).
_curRow	.equ	$800C
_curCol	.equ	$800D
_textShadow	.equ	$80C9

; What the library in calc.h calls to clear the home screen.
_crtcls	.equ	_clrLCDFull
