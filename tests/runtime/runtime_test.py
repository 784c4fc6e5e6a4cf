#!/usr/bin/env python3
"""Every run-time routine of 0CRTZ80.ASM called directly, with boundary and
random operands, checked against 16-bit arithmetic computed here.

A generated harness walks a table of (routine, DE, HL) triples, calls each
routine with IX and IY set to marker values and writes HL, DE and a scratch
word in hex; a "!" marks a call that changed IX or IY or did not return with
the stack as it was. Assembled with tiasm, run with tirun on both calculators.

Usage: runtime_test.py TIASM TIRUN RUNTIME_DIR WORKDIR"""
import os
import random
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "lib"))
import chain  # noqa: E402

TIASM, TIRUN, RUNTIME, WORK = sys.argv[1:5]
TOOLS = chain.Tools(runtime=RUNTIME, tiasm=TIASM, tirun=TIRUN)
WORK = os.path.abspath(WORK)
chain.copy_runtime(TOOLS.runtime, WORK)


def assemble_and_run(name, model, tirun_args=()):
    """Assembles WORK/NAME.asm and runs it: the finished tirun process, or a
    message when tiasm refused it."""
    raw, err = chain.finish(TOOLS, WORK, name + ".asm", name, model, packaged=False)
    if err:
        return err
    return chain.run_program(TOOLS, WORK, raw, model, tirun_args)


def s16(x):
    x &= 0xFFFF
    return x - 0x10000 if x & 0x8000 else x


def div(l, r):
    """Quotient truncated toward zero, remainder with the dividend's sign;
    x / 0 = 0 and x % 0 = x."""
    if r & 0xFFFF == 0:
        return 0, l & 0xFFFF
    a, b = s16(l), s16(r)
    q = abs(a) // abs(b)
    if (a < 0) != (b < 0):
        q = -q
    return q & 0xFFFF, (a - q * b) & 0xFFFF


def asr(l, r):
    c = r & 0xFFFF
    return (s16(l) >> min(c, 16)) & 0xFFFF


def asl(l, r):
    c = r & 0xFFFF
    return (l << c) & 0xFFFF if c < 16 else 0


# The bytes at _tdata, read by _gchar and _gint.
DATA = [0x00, 0x7F, 0x80, 0xFF, 0x01, 0xFE, 0x34, 0x12, 0x00, 0x80, 0xFF, 0x7F, 0x55]

# routine -> expected (HL, DE or None, scratch or None) for left operand l
# (DE) and right operand r (HL); A is loaded with l's low byte.
BINARY = {
    "_sub": lambda l, r: ((l - r) & 0xFFFF, None),
    "_mul": lambda l, r: ((l * r) & 0xFFFF, None),
    "_div": lambda l, r: div(l, r),
    "_or": lambda l, r: (l | r, None),
    "_xor": lambda l, r: (l ^ r, None),
    "_and": lambda l, r: (l & r, None),
    "_eq": lambda l, r: (int(l == r), None),
    "_ne": lambda l, r: (int(l != r), None),
    "_lt": lambda l, r: (int(s16(l) < s16(r)), None),
    "_le": lambda l, r: (int(s16(l) <= s16(r)), None),
    "_gt": lambda l, r: (int(s16(l) > s16(r)), None),
    "_ge": lambda l, r: (int(s16(l) >= s16(r)), None),
    "_ult": lambda l, r: (int(l < r), None),
    "_ule": lambda l, r: (int(l <= r), None),
    "_ugt": lambda l, r: (int(l > r), None),
    "_uge": lambda l, r: (int(l >= r), None),
}
SHIFTS = {"_asr": asr, "_asl": asl}
UNARY = {
    "_neg": lambda r: -r & 0xFFFF,
    "_com": lambda r: ~r & 0xFFFF,
    "_lneg": lambda r: int(r == 0),
    "_bool": lambda r: int(r != 0),
}

EDGES = [0, 1, 2, 3, 7, 10, 127, 128, 255, 256, 1000, 0x5555, 0x7FFE, 0x7FFF,
         0x8000, 0x8001, 0xAAAA, 0xFC18, 0xFF00, 0xFF80, 0xFFF6, 0xFFFE, 0xFFFF]
COUNTS = list(range(0, 18)) + [31, 255, 256, 0x7FFF, 0x8000, 0xFFF0, 0xFFFF]

rng = random.Random(5)


def vectors():
    """(routine, DE, HL, expected HL, expected DE or None, expected scratch or None)"""
    out = []
    for name, f in BINARY.items():
        pairs = [(l, r) for l in EDGES for r in EDGES]
        pairs += [(rng.randrange(0x10000), rng.randrange(0x10000)) for _ in range(60)]
        pairs += [(rng.randrange(0x10000), rng.randrange(1, 300)) for _ in range(20)]
        if name in ("_mul", "_div"):
            # every path: small and large operands of both signs
            for lo, hi in ((1, 128), (128, 256), (256, 0x8000), (0x8000, 0xFF01), (0xFF01, 0x10000)):
                pairs += [(rng.randrange(0x10000), rng.randrange(lo, hi)) for _ in range(40)]
                pairs += [(rng.randrange(lo, hi), rng.randrange(0x10000)) for _ in range(40)]
        for l, r in pairs:
            hl, de = f(l, r)
            out.append((name, l, r, hl, de, None))
    for name, f in SHIFTS.items():
        for l in EDGES + [rng.randrange(0x10000) for _ in range(6)]:
            for c in COUNTS:
                out.append((name, l, c, f(l, c), None, None))
    for name, f in UNARY.items():
        for r in EDGES + [rng.randrange(0x10000) for _ in range(20)]:
            out.append((name, rng.randrange(0x10000), r, f(r), None, None))
    for b in range(256):
        out.append(("_sxt", b, rng.randrange(0x10000), (b - 256 if b & 0x80 else b) & 0xFFFF, None, None))
    for i in range(len(DATA)):
        b = DATA[i]
        out.append(("_gchar", 0, "_tdata+%d" % i, (b - 256 if b & 0x80 else b) & 0xFFFF, None, None))
        if i + 1 < len(DATA):
            out.append(("_gint", 0, "_tdata+%d" % i, DATA[i] | DATA[i + 1] << 8, None, None))
    for v in EDGES:
        out.append(("_pchar", "_tscratch", v, v, None, 0xBE00 | (v & 0xFF)))
        out.append(("_pint", "_tscratch", v, v, None, v))
    return out


HARNESS = r"""
main:
	ld	hl,_tvec
_tloop:
	ld	e,(hl)
	inc	hl
	ld	d,(hl)
	inc	hl
	ld	a,d
	or	e
	ret	z
	ld	(_tfn),de
	ld	c,(hl)
	inc	hl
	ld	b,(hl)
	inc	hl
	ld	e,(hl)
	inc	hl
	ld	d,(hl)
	inc	hl
	ld	(_tptr),hl
	ld	hl,$BEEF
	ld	(_tscratch),hl
	ex	de,hl
	ld	d,b
	ld	e,c
	ld	bc,$C33C
	ld	a,e
	ld	ix,$A55A
	ld	iy,$5AA5
	ld	(_tsp),sp
	call	_tcall
	call	_treport
	ld	hl,(_tptr)
	jr	_tloop

; enters the routine at (_tfn) with HL and DE as they are
_tcall:
	push	hl
	ld	hl,(_tfn)
	ex	(sp),hl
	ret

_treport:
	ld	(_tbc),bc
	ld	(_ta),a
	push	hl
	push	de
	push	ix
	pop	bc
	ld	a,b
	cp	$A5
	jr	nz,_tbad
	ld	a,c
	cp	$5A
	jr	nz,_tbad
	push	iy
	pop	bc
	ld	a,b
	cp	$5A
	jr	nz,_tbad
	ld	a,c
	cp	$A5
	jr	nz,_tbad
	ld	hl,0
	add	hl,sp
	ex	de,hl
	ld	hl,(_tsp)
	or	a
	sbc	hl,de
	ld	de,6
	or	a
	sbc	hl,de
	jr	z,_tgood
_tbad:
	ld	iy,(_cosiy)
	ld	a,'!'
	call	_putc
_tgood:
	ld	iy,(_cosiy)
	pop	de
	pop	hl
	call	_thex
	ld	a,' '
	call	_putc
	ex	de,hl
	call	_thex
	ld	a,' '
	call	_putc
	ld	hl,(_tscratch)
	call	_thex
	ld	a,' '
	call	_putc
	ld	hl,(_tbc)
	call	_thex
	ld	a,' '
	call	_putc
	ld	a,(_ta)
	call	_thex2
	jp	_newline

; HL in 4 hex digits
_thex:
	ld	a,h
	call	_thex2
	ld	a,l
_thex2:
	push	af
	rra
	rra
	rra
	rra
	call	_thex1
	pop	af
_thex1:
	and	$0F
	add	a,'0'
	cp	'9'+1
	jr	c,_thex0
	add	a,7
_thex0:
	jp	_putc

_tfn:
	.dw	0
_tptr:
	.dw	0
_tsp:
	.dw	0
_tscratch:
	.dw	0
_tbc:
	.dw	0
_ta:
	.db	0
_tdata:
	.db	%s
_tvec:
"""


# The registers (of A, B, C, D, E) that each routine keeps, as its comment
# in 0CRTZ80.ASM says; the optimizer counts on them.
KEEPS = {"_gchar": "BCDE", "_sxt": "BCDE", "_gint": "BCDE", "_pchar": "BCDE", "_pint": "ABC",
         "_sub": "ABC", "_or": "BCDE", "_xor": "BCDE", "_and": "BCDE", "_neg": "BCDE", "_com": "BCDE",
         "_lneg": "BCDE", "_bool": "BCDE", "_eq": "ABCDE", "_ne": "ABCDE",
         "_lt": "BCDE", "_ge": "BCDE", "_ult": "BCDE", "_uge": "BCDE",
         "_gt": "BC", "_le": "BC", "_ugt": "BC", "_ule": "BC", "_mul": "", "_div": "", "_asr": "C", "_asl": "C"}


def kept(routine, l, fields):
    """Whether the registers the routine keeps came back as they went in:
    BC = $C33C, DE = the left operand, A = its low byte."""
    if isinstance(l, str):
        return True  # DE held an address: the routines with one keep no D or E
    keeps = KEEPS[routine]
    want = {"A": l & 0xFF, "B": 0xC3, "C": 0x3C, "D": l >> 8, "E": l & 0xFF}
    got = {"A": int(fields[4], 16), "B": int(fields[3][0:2], 16), "C": int(fields[3][2:4], 16),
           "D": int(fields[1][0:2], 16), "E": int(fields[1][2:4], 16)}
    return all(got[r] == want[r] for r in keeps)


def operand(v):
    return v if isinstance(v, str) else str(v)


def build_and_run(name, model, vecs):
    lines = ['#include "asm%dc.h"' % model, "", ".org _asm_exec_ram", "", '#include "0CRTZ80.ASM"', ""]
    lines.append(HARNESS % ",".join(str(b) for b in DATA))
    for v in vecs:
        lines.append("\t.dw\t%s,%s,%s" % (v[0], operand(v[1]), operand(v[2])))
    lines += ["\t.dw\t0", ".end", ""]
    with open(os.path.join(WORK, name + ".asm"), "w") as f:
        f.write("\n".join(lines))
    p = assemble_and_run(name, model)
    if isinstance(p, str):
        print("FAIL %s: %s" % (name, p))
        return 1
    if p.returncode != 0:
        print("FAIL %s: tirun status %d: %s" % (name, p.returncode, p.stderr))
        return 1
    got = p.stdout.split("\n")
    bad = 0
    for i, v in enumerate(vecs):
        routine, l, r, hl, de, scratch = v
        line = got[i] if i < len(got) else "<missing>"
        want = "%04X %s %s" % (hl, "%04X" % de if de is not None else "....",
                               "%04X" % scratch if scratch is not None else "....")
        ok = not line.startswith("!") and len(line) == 22
        fields = line.split(" ")
        if ok:
            ok = fields[0] == want[0:4] and (de is None or fields[1] == want[5:9]) and \
                (scratch is None or fields[2] == want[10:14]) and kept(routine, l, fields)
        if not ok:
            bad += 1
            if bad <= 20:
                print("FAIL %s: %s DE=%s HL=%s: got %r, want %s" % (name, routine, l, r, line, want))
    print("%s %s: %d calls" % ("ok  " if not bad else "FAIL", name, len(vecs)))
    return 1 if bad else 0


CASE_TABLES = {
    # routine: (values tried, the table, a table that sends 5 to the default, output wanted)
    "_case": ("5,-1,-32768,32767,0,6,4,256,1,-2,$FFFF,_tdef,_tdef+$100,_tdef^$FF",
              "\t.dw\t5,_tc1\n\t.dw\t-1,_tc2\n\t.dw\t-32768,_tc3\n\t.dw\t256,_tc1\n\t.dw\t0,_tc2\n\t.dw\t_tdef,0",
              "\t.dw\t_tafter,0", "abcdbddaddbddd"),
    # a count, the values as bytes, the default, the code addresses from the last value to the first
    "_cbyte": ("5,0,255,7,6,256,$FFFF,1,$1FF,$105,4,254",
               "\t.db\t5\n\t.db\t5,0,255,7,254\n\t.dw\t_tdef\n\t.dw\t_tc3,_tc1,_tc3,_tc2,_tc1",
               "\t.db\t1\n\t.db\t4\n\t.dw\t_tafter,_tdef", "abcadddddddc"),
}


def case_test(model, routine):
    """A switch dispatch routine: values found in the table, the default, a
    table without the value; the table address is taken off the stack."""
    values, table, other, want = CASE_TABLES[routine]
    src = ['#include "asm%dc.h"' % model, ".org _asm_exec_ram", '#include "0CRTZ80.ASM"', r"""
main:
	ld	hl,0
	add	hl,sp
	ld	(_tsp),hl
	ld	hl,_tvals
_tnext:
	ld	de,_tvend
	or	a
	sbc	hl,de
	ret	z
	add	hl,de
	ld	e,(hl)
	inc	hl
	ld	d,(hl)
	inc	hl
	ld	(_tptr),hl
	ld	hl,_ttab
	push	hl
	ex	de,hl
	jp	ROUTINE
_tc1:
	ld	a,'a'
	jr	_tout
_tc2:
	ld	a,'b'
	jr	_tout
_tc3:
	ld	a,'c'
	jr	_tout
_tdef:
	ld	a,'d'
_tout:
	call	_putc
	ld	hl,0
	add	hl,sp
	ld	de,(_tsp)
	or	a
	sbc	hl,de
	ld	a,'!'
	call	nz,_putc
	ld	hl,_tempty
	push	hl
	ld	hl,5
	jp	ROUTINE
_tafter:
	ld	hl,(_tptr)
	jr	_tnext
_tsp:
	.dw	0
_tptr:
	.dw	0
_tvals:
	.dw	VALUES
_tvend:
_ttab:
TABLE
_tempty:
OTHER
.end
""".replace("ROUTINE", routine).replace("VALUES", values).replace("TABLE", table).replace("OTHER", other)]
    with open(os.path.join(WORK, "%s%d.asm" % (routine[1:], model)), "w") as f:
        f.write("\n".join(src))
    p = assemble_and_run("%s%d" % (routine[1:], model), model)
    if isinstance(p, str):
        print("FAIL %s%d: %s" % (routine, model, p))
        return 1
    if p.returncode != 0 or p.stdout != want:
        print("FAIL %s%d: status %d, output %r, want %r %s" % (routine, model, p.returncode, p.stdout, want, p.stderr))
        return 1
    print("ok   %s%d" % (routine, model))
    return 0


def startup_test(model):
    """The start-up code runs main, which returns main's HL to the system.
    IX and IY are main's to keep, as every compiled function keeps them."""
    with open(os.path.join(WORK, "start%d.asm" % model), "w") as f:
        f.write('#include "asm%dc.h"\n.org _asm_exec_ram\n#include "0CRTZ80.ASM"\n'
                "main:\n\tpush\tiy\n\tld\tiy,0\n\tld\thl,-42\n\tpop\tiy\n\tret\n.end\n" % model)
    p = assemble_and_run("start%d" % model, model, ["--print-hl"])
    if isinstance(p, str):
        print("FAIL start%d: %s" % (model, p))
        return 1
    if p.returncode != 0 or p.stdout != "-42\n":
        print("FAIL start%d: status %d, %r %s" % (model, p.returncode, p.stdout, p.stderr))
        return 1
    print("ok   start%d" % model)
    return 0


def clear_test(model):
    """Reserved space at the end of a program stays out of its binary, and
    the start-up code clears it before main (tirun fills it with leftovers):
    main returns the number of bytes of it that are not zero."""
    size = 3000
    with open(os.path.join(WORK, "clear%d.asm" % model), "w") as f:
        f.write('#include "asm%dc.h"\n.org _asm_exec_ram\n#include "0CRTZ80.ASM"\n'
                "main:\n\tld\thl,_tbuf\n\tld\tbc,%d\n\tld\tde,0\n_tnext:\n\tld\ta,(hl)\n"
                "\tor\ta\n\tjr\tz,_tzero\n\tinc\tde\n_tzero:\n\tinc\thl\n\tdec\tbc\n\tld\ta,b\n"
                "\tor\tc\n\tjr\tnz,_tnext\n\tex\tde,hl\n\tret\n_tbuf:\t.ds\t%d\n.end\n" % (model, size, size))
    p = assemble_and_run("clear%d" % model, model, ["--print-hl", "--stats"])
    if isinstance(p, str):
        print("FAIL clear%d: %s" % (model, p))
        return 1
    binary = os.path.join(WORK, chain.raw_name("clear%d" % model, model))
    if p.returncode != 0 or p.stdout != "0\n" or os.path.getsize(binary) >= size or \
            "zero-filled:   %d bytes" % size not in p.stderr:
        print("FAIL clear%d: status %d, %r %s, %d bytes" % (model, p.returncode, p.stdout, p.stderr,
                                                            os.path.getsize(binary)))
        return 1
    print("ok   clear%d (%d bytes)" % (model, os.path.getsize(binary)))
    return 0


def library_test(model):
    """The routines of calc.h called as compiled code calls them (arguments
    pushed left to right, popped by the caller), with IX and IY holding frame
    values that must survive; tirun checks that every ROM call gets the
    system's IY."""
    with open(os.path.join(RUNTIME, "calc.h")) as f:
        text = f.read()
    body = text[text.index("#asm\n") + 5:text.index("#endasm")]
    calls = [("cls", []), ("print", ["_ts1"]), ("newline", []), ("printd", [0]), ("putchar", [32]),
             ("printd", [-32768]), ("putchar", [32]), ("printd", [32767]), ("putchar", [10]),
             ("printd", [-1]), ("putchar", [44]), ("printd", [10]), ("putchar", [44]), ("printd", [9]),
             ("puts", ["_ts2"]), ("gotoxy", [3, 5]), ("putchar", [42]), ("gotoxy", [0, 7]),
             ("print", ["_ts3"]), ("getkey", []), ("printd", ["@hl"]), ("getkey", []), ("printd", ["@hl"]),
             ("puts", ["_ts4"])]
    code = ['#include "asm%dc.h"' % model, ".org _asm_exec_ram", '#include "0CRTZ80.ASM"', "main:",
            "\tld\tix,$A55A", "\tld\tiy,$5AA5"]
    for k, (fn, args) in enumerate(calls):
        for a in args:
            if a == "@hl":
                code.append("\tld\thl,(_tres)")
            else:
                code.append("\tld\thl,%s" % a)
            code.append("\tpush\thl")
        code += ["\tld\ta,%d" % len(args), "\tcall\t%s" % fn, "\tld\t(_tres),hl"]
        code += ["\tpop\tbc"] * len(args)
        code += ["\tpush\tix", "\tpop\tbc", "\tld\ta,b", "\txor\t$A5", "\tor\tc", "\txor\t$5A",
                 "\tjp\tnz,_tbad", "\tpush\tiy", "\tpop\tbc", "\tld\ta,b", "\txor\t$5A", "\tor\tc",
                 "\txor\t$A5", "\tjp\tnz,_tbad"]
    code += ["\tld\tiy,(_cosiy)", "\tld\thl,0", "\tret", "_tbad:", "\tld\tiy,(_cosiy)", "\tld\thl,-1", "\tret",
             "_tres:", "\t.dw\t0", '_ts1:\n\t.db\t"Hi there",0', '_ts2:\n\t.db\t" line\\nbreak",0',
             '_ts3:\n\t.db\t"the bottom line wraps and scrolls",0', '_ts4:\n\t.db\t"",0', body, ".end", ""]
    with open(os.path.join(WORK, "lib%d.asm" % model), "w") as f:
        f.write("\n".join(code))
    p = assemble_and_run("lib%d" % model, model, ["--keys", "ENTER,0x8F", "--screen", "--print-hl"])
    if isinstance(p, str):
        print("FAIL lib%d: %s" % (model, p))
        return 1
    enter = 6 if model == 86 else 5
    cols = 21 if model == 86 else 16
    text_out = ("Hi there\n0 -32768 32767\n-1,10,9 line\nbreak\n*the bottom line wraps and scrolls"
                "%d143\n" % enter)
    if p.returncode != 0 or not p.stdout.startswith(text_out) or not p.stdout.endswith("0\n"):
        print("FAIL lib%d: status %d\n%s\n%s" % (model, p.returncode, p.stdout, p.stderr))
        return 1
    rows = [line[1:-1] for line in p.stdout.split("\n") if line.startswith("|")]
    if len(rows) != 8 or any(len(r) != cols for r in rows):
        print("FAIL lib%d: screen %r" % (model, rows))
        return 1
    # The text written at row 7 wraps and scrolls the screen; the last puts
    # leaves an empty bottom row; the '*' at column 3 of row 5 moved up with it.
    tail = "the bottom line wraps and scrolls%d143" % enter
    wrapped = [tail[i:i + cols] for i in range(0, len(tail), cols)]
    want_bottom = [w.ljust(cols) for w in wrapped] + [" " * cols]
    if rows[8 - len(want_bottom):] != want_bottom or rows[5 - len(want_bottom) + 1][3] != "*":
        print("FAIL lib%d: screen\n%s" % (model, "\n".join(rows)))
        return 1
    print("ok   lib%d" % model)
    return 0


failed = 0
runs = 0
all_vecs = vectors()
# Each routine alone: the assembler keeps only what the program uses, so
# every routine must bring along what it needs.
for routine in sorted(set(v[0] for v in all_vecs)):
    runs += 1
    failed += build_and_run("alone_%s" % routine[1:], 86, [v for v in all_vecs if v[0] == routine][::7])
CHUNK = 900
for k in range(0, len(all_vecs), CHUNK):
    runs += 1
    failed += build_and_run("vec86_%d" % (k // CHUNK), 86, all_vecs[k:k + CHUNK])
# The TI-83 with a sample of every routine.
runs += 1
failed += build_and_run("vec83", 83, all_vecs[::9])
for model in (86, 83):
    runs += 3
    failed += library_test(model)
    for routine in CASE_TABLES:
        failed += case_test(model, routine)
    failed += startup_test(model)
    failed += clear_test(model)
print("%d passed, %d failed" % (runs - failed, failed))
sys.exit(1 if failed else 0)
