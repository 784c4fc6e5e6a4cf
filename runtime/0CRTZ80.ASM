; 0CRTZ80.ASM: start-up code and run-time routines of compiled programs.
;
; The start-up code is the first code that runs. It clears the reserved
; space at the end of the program (see _image_end below), notes IY (the
; system flags, which every ROM call needs) in _cosiy when the library uses
; it, and jumps to main, which returns to the system. IX and IY need no
; saving here: every compiled function that uses one as its frame saves it.
;
; Each routine below starts with a ";#routine" line: the assembler leaves
; out every routine that the program does not use, directly or through
; another routine.
;
; Every routine is entered with call (_case with a jump), returns with the
; stack as it was and keeps IX and IY. Values are 16-bit two's complement:
; left operand in DE, right operand in HL, result in HL. The comment at each
; routine says what it needs, what it gives and which registers it changes
; ("changes" lists them all; every other register keeps its value). Decided
; here:
;   /  truncates toward zero; %  has the sign of the dividend;
;   x / 0 gives 0 and x % 0 gives x (the remainder stays in DE);
;   a shift count is taken as unsigned: 16 or more gives what shifting one
;   place at a time would give (0 for <<, 0 or -1 for >>).

;#routine _image_end
; The program's zero-filled globals at its end (reserved space) are not in
; the program file: they are cleared here, from _image_end up to
; _reserved_end, which the assembler defines. It keeps this only when the
; program has such space. Tools read the size of that space from these
; first two instructions, so they stay first and as they are.
	ld	hl,_image_end
	ld	bc,_reserved_end-_image_end
	xor	a
_crtclr:
	ld	(hl),a
	cpi			; HL on, BC down, P/V: BC is not 0 yet
	jp	pe,_crtclr
;#endroutine
;#routine _cosiy
	ld	(_cosiy),iy
;#endroutine
	jp	main		; main returns to the system itself

;#routine
; the system's IY, for the library's ROM calls
_cosiy:
	.dw	0

;#routine
; _gchar: HL = the byte at HL, sign-extended. Changes A, F.
_gchar:
	ld	a,(hl)
;#routine
; _sxt: HL = A, sign-extended. Changes A, F.
_sxt:
	ld	l,a
	rlca
	sbc	a,a
	ld	h,a
	ret

;#routine
; _gint: HL = the word at HL. Changes A.
_gint:
	ld	a,(hl)
	inc	hl
	ld	h,(hl)
	ld	l,a
	ret

;#routine
; _pchar: the byte L stored at DE; HL stays. Changes A.
_pchar:
	ld	a,l
	ld	(de),a
	ret

;#routine
; _pint: HL stored at DE, low byte first; HL stays. Changes DE (DE + 1).
_pint:
	ex	de,hl
	ld	(hl),e
	inc	hl
	ld	(hl),d
	ex	de,hl
	ret

;#routine
; _sub: HL = DE - HL. Changes DE (the old HL), F.
_sub:
	ex	de,hl
	or	a
	sbc	hl,de
	ret

;#routine
; _or: HL = DE | HL. Changes A, F.
_or:
	ld	a,l
	or	e
	ld	l,a
	ld	a,h
	or	d
	ld	h,a
	ret

;#routine
; _xor: HL = DE ^ HL. Changes A, F.
_xor:
	ld	a,l
	xor	e
	ld	l,a
	ld	a,h
	xor	d
	ld	h,a
	ret

;#routine
; _and: HL = DE & HL. Changes A, F.
_and:
	ld	a,l
	and	e
	ld	l,a
	ld	a,h
	and	d
	ld	h,a
	ret

;#routine
; _neg: HL = -HL. Changes A, F.
_neg:
	xor	a
	sub	l
	ld	l,a
	sbc	a,a
	sub	h
	ld	h,a
	ret

;#routine
; _com: HL = ~HL. Changes A, F.
_com:
	ld	a,h
	cpl
	ld	h,a
	ld	a,l
	cpl
	ld	l,a
	ret

;#routine
; _lneg: HL = 1 when HL is 0, else 0. Changes A, F.
_lneg:
	ld	a,h
	or	l
	ld	hl,0
	ret	nz
	inc	l
	ret

;#routine
; _bool: HL = 1 when HL is not 0, else 0. Changes A, F.
_bool:
	ld	a,h
	or	l
	ret	z
	ld	hl,1
	ret

;#routine
; _eq: HL = 1 when DE = HL, else 0. Changes F.
_eq:
	or	a
	sbc	hl,de
	ld	hl,1
	ret	z
	dec	l
	ret

;#routine
; _ne: HL = 1 when DE differs from HL, else 0. Changes F.
_ne:
	or	a
	sbc	hl,de
	ret	z
	ld	hl,1
	ret

; The comparisons subtract HL from DE a byte at a time in A: the carry is
; the unsigned "below"; the sign of the result, inverted when the
; subtraction overflowed, is the signed one. Each changes A, F and, where
; it swaps its operands first, DE (then DE = the old HL).

;#routine
; _gt: HL = 1 when DE > HL (signed), else 0: HL < DE.
_gt:
	ex	de,hl
;#routine
; _lt: HL = 1 when DE < HL (signed), else 0.
_lt:
	ld	a,e
	sub	l
	ld	a,d
	sbc	a,h
	ld	hl,0
	jp	po,_clt
	xor	$80
_clt:
	rlca
	rl	l
	ret

;#routine
; _le: HL = 1 when DE <= HL (signed), else 0: not HL < DE.
_le:
	ex	de,hl
;#routine
; _ge: HL = 1 when DE >= HL (signed), else 0.
_ge:
	ld	a,e
	sub	l
	ld	a,d
	sbc	a,h
	ld	hl,0
	jp	pe,_cge
	xor	$80
_cge:
	rlca
	rl	l
	ret

;#routine
; _ugt: HL = 1 when DE > HL (unsigned), else 0: HL < DE.
_ugt:
	ex	de,hl
;#routine
; _ult: HL = 1 when DE < HL (unsigned), else 0.
_ult:
	ld	a,e
	sub	l
	ld	a,d
	sbc	a,h
	ld	hl,0
	rl	l
	ret

;#routine
; _ule: HL = 1 when DE <= HL (unsigned), else 0: not HL < DE.
_ule:
	ex	de,hl
;#routine
; _uge: HL = 1 when DE >= HL (unsigned), else 0.
_uge:
	ld	a,e
	sub	l
	ld	a,d
	sbc	a,h
	ccf
	ld	hl,0
	rl	l
	ret

;#routine
; _mul: HL = DE * HL, the low 16 bits. Changes A, BC, DE, F.
; The low 16 bits of DE * HL are DE * L plus (E * H) * 256. An operand
; below 256 is taken as the multiplier, so the second part is 0; otherwise
; C = E * H (its low byte) first. DE * L goes from the multiplier's first
; 1 bit down: HL doubles and adds DE for every 1 bit.
_mul:
	ld	a,h
	or	a
	jr	z,_cmul2
	ld	a,d
	or	a
	jr	z,_cmul1
	ld	b,8
	xor	a
_cmul0:
	add	a,a
	sla	h
	jr	nc,_cmula
	add	a,e
_cmula:
	djnz	_cmul0
	ld	c,a
	jr	_cmul3
_cmul1:
	ex	de,hl
_cmul2:
	ld	c,0
_cmul3:
	ld	a,l
	or	a
	jr	z,_cmul7
	ld	b,8
_cmul4:
	add	a,a
	jr	c,_cmul5
	djnz	_cmul4
_cmul5:
	ld	h,d
	ld	l,e
	dec	b
	jr	z,_cmul8
_cmul6:
	add	hl,hl
	add	a,a
	jr	nc,_cmulb
	add	hl,de
_cmulb:
	djnz	_cmul6
_cmul8:
	ld	a,h
	add	a,c
	ld	h,a
	ret
_cmul7:
	ld	l,a
	ld	h,c
	ret

;#routine
; _div: HL = DE / HL, truncated toward zero; DE = the remainder, with the
; sign of the dividend. Dividing by 0 gives 0 and leaves the dividend in
; DE. Changes A, BC, F.
; The magnitudes (at most 32768) are divided unsigned. A divisor up to 128
; keeps the remainder in A: HL shifts the dividend out at the top and the
; quotient in at the bottom (a dividend below 256 starts 8 places on). A
; larger one leaves a quotient below 256: the remainder in HL starts as the
; dividend's high byte, and A shifts the low byte out and the quotient bits
; in, inverted (1 when the trial subtraction borrowed).
_div:
	ld	a,h
	or	l
	ret	z
	ld	b,d
	ld	a,d
	xor	h
	ld	c,a
	push	bc
	bit	7,h
	call	nz,_neg
	ex	de,hl
	bit	7,h
	call	nz,_neg
	ld	a,d
	or	a
	jr	nz,_cdiv3
	ld	a,e
	cp	129
	jr	nc,_cdiv3
	ld	c,e
	ld	b,16
	xor	a
	cp	h
	jr	nz,_cdiv1
	ld	h,l
	ld	l,a
	ld	b,8
_cdiv1:
	add	hl,hl
	rla
	cp	c
	jr	c,_cdiv2
	sub	c
	inc	l
_cdiv2:
	djnz	_cdiv1
	ld	e,a
	ld	d,b
	jr	_cdiv5
_cdiv3:
	ld	a,l
	ld	l,h
	ld	h,0
	ld	b,8
_cdiv4:
	rla
	adc	hl,hl
	sbc	hl,de
	jr	nc,_cdiv6
	add	hl,de
_cdiv6:
	djnz	_cdiv4
	rla
	cpl
	ex	de,hl
	ld	h,b
	ld	l,a
; HL = the quotient and DE = the remainder, both unsigned; the pushed word
; has B = the dividend's high byte (the remainder's sign) and C with bit 7
; set when the quotient is negative.
_cdiv5:
	pop	bc
	bit	7,b
	jr	z,_cdiv7
	ex	de,hl
	call	_neg
	ex	de,hl
_cdiv7:
	bit	7,c
	ret	z
	jp	_neg

;#routine
; _asr: HL = DE >> HL, the sign bit filling in. Changes A, B, DE (the old
; HL), F. A count from 8 to 15 moves the high byte down first.
_asr:
	ex	de,hl
	ld	a,d
	or	a
	jr	nz,_casr3
	ld	a,e
	cp	8
	jr	nc,_casr4
	or	a
	ret	z
_casr1:
	ld	b,a
_casr2:
	sra	h
	rr	l
	djnz	_casr2
	ret
_casr4:
	cp	16
	jr	nc,_casr3
	ld	l,h
	ld	a,h
	rla
	sbc	a,a
	ld	h,a
	ld	a,e
	sub	8
	ret	z
	jr	_casr1
_casr3:
	ld	a,h
	rla
	sbc	a,a
	ld	h,a
	ld	l,a
	ret

;#routine
; _udiv: HL = DE / HL, unsigned; DE = the remainder. Dividing by 0 gives 0
; and leaves the dividend in DE. Changes A, BC, F.
; The dividend shifts out of AC at the top into the remainder in HL, and
; the quotient bits in at the bottom of C. A remainder that overflows 16
; bits is past any divisor, so the divisor is taken from it at once.
_udiv:
	ld	a,h
	or	l
	ret	z
	ex	de,hl
	ld	a,h
	ld	c,l
	ld	hl,0
	ld	b,16
_cudiv1:
	sla	c
	rla
	adc	hl,hl
	jr	c,_cudiv2
	sbc	hl,de
	jr	nc,_cudiv3
	add	hl,de
	djnz	_cudiv1
	jr	_cudiv4
_cudiv2:
	or	a
	sbc	hl,de
_cudiv3:
	inc	c
	djnz	_cudiv1
_cudiv4:
	ex	de,hl
	ld	h,a
	ld	l,c
	ret

;#routine
; _lsr: HL = DE >> HL, zeros filling in. Changes A, B, DE (the old HL), F.
_lsr:
	ex	de,hl
	ld	a,d
	or	a
	jr	nz,_clsr2
	ld	a,e
	cp	16
	jr	nc,_clsr2
	or	a
	ret	z
	ld	b,a
_clsr1:
	srl	h
	rr	l
	djnz	_clsr1
	ret
_clsr2:
	ld	hl,0
	ret

;#routine
; _asl: HL = DE << HL. Changes A, B, DE (the old HL), F. A count from 8
; to 15 moves the low byte up first.
_asl:
	ex	de,hl
	ld	a,d
	or	a
	jr	nz,_casl3
	ld	a,e
	cp	8
	jr	nc,_casl4
	or	a
	ret	z
_casl1:
	ld	b,a
_casl2:
	add	hl,hl
	djnz	_casl2
	ret
_casl4:
	cp	16
	jr	nc,_casl3
	ld	h,l
	ld	l,0
	sub	8
	ret	z
	jr	_casl1
_casl3:
	ld	hl,0
	ret

;#routine
; _case: switch dispatch, entered with a jump: HL = the value, on the stack
; the address of the case table: pairs of words (value, code address),
; ended by a pair whose second word is 0 and whose first word is the default
; address. Takes the table address off the stack and jumps to the code of
; the first pair whose value is HL, or else to the default. Changes A, BC,
; DE, HL, F.
; A code address is never below 256 (programs run from RAM at $9D95 or
; $D748), so the high byte of the second word alone tells the end pair.
_case:
	ex	de,hl
	pop	hl
	ld	bc,3
_ccase1:
	ld	a,(hl)
	cp	e
	jr	z,_ccase4
_ccase2:
	add	hl,bc
	ld	a,(hl)
	inc	hl
	or	a
	jr	nz,_ccase1
; the end: the default address is its pair's first word
	ld	bc,-4
	add	hl,bc
	ld	a,(hl)
	inc	hl
	ld	h,(hl)
	ld	l,a
	jp	(hl)
; the low bytes agree: the value's high byte, and the end when the code
; address is 0 (then the default address is the value itself)
_ccase4:
	inc	hl
	ld	a,(hl)
	cp	d
	jr	z,_ccase6
	dec	hl
	jr	_ccase2
_ccase6:
	inc	hl
	ld	a,(hl)
	inc	hl
	ld	h,(hl)
	ld	l,a
	or	h
	jr	z,_ccase5
	jp	(hl)
_ccase5:
	ex	de,hl
	jp	(hl)

;#routine
; _cbyte: the same over values 0 to 255, with a table the optimizer writes:
; the number N of values (1 to 255), the N values as bytes, the default
; address, then the code addresses of the values from the last to the first.
; The search for the value is one block compare. Changes A, BC, DE, HL, F.
_cbyte:
	ex	de,hl
	pop	hl
	ld	c,(hl)
	ld	b,0
	inc	hl
	ld	a,d
	or	a
	jr	nz,_cbyte2
	ld	a,e
	cpir
; found at index I: HL and BC have moved past it, N-I-1 left; else BC = 0
; and HL is past the values. Either way HL + BC is the default's address.
	add	hl,bc
	jr	nz,_cbyte1
	inc	bc
	add	hl,bc
	add	hl,bc
_cbyte1:
	ld	a,(hl)
	inc	hl
	ld	h,(hl)
	ld	l,a
	jp	(hl)
; a value above 255: the default
_cbyte2:
	add	hl,bc
	jr	_cbyte1
