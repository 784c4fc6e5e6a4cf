#!/usr/bin/env python3
"""copt's jump passes: the size it counts for each instruction is the
assembler's (a jump is made short exactly at the limit of its reach and not
one byte past it, and the assembler takes the result), the jumps it leaves
long, and the loops it turns so that a round runs one jump. Programs with
such loops run the same with and without the optimizer in same_results.py
(tests/optimizer/programs/loops.c).

usage: jumps_test.py COPT RULES TIASM DRAV
"""
import os
import re
import subprocess
import sys
import tempfile

COPT, RULES, TIASM, DRAV = (os.path.abspath(a) for a in sys.argv[1:5])
failures = []
work = tempfile.mkdtemp(prefix="jumps_test.")
NO_RULES = os.path.join(work, "none")
open(NO_RULES, "w").close()


def check(cond, what):
    if not cond:
        failures.append(what)
        print("FAIL:", what)


def asm(lines):
    """Lines as the compiler writes them: "op a,b" becomes tab, op, tab, a,b."""
    out = []
    for l in lines:
        if l.endswith(":") or re.match(r"^\w+\s*(:|\.equ)", l):
            out.append(l)
        else:
            op, _, rest = l.partition(" ")
            out.append("\t" + op + ("\t" + rest if rest else ""))
    return "".join(x + "\n" for x in out)


def copt(text, rules=NO_RULES):
    r = subprocess.run([COPT, rules], input=text, capture_output=True, text=True, timeout=60)
    if r.returncode != 0:
        print(r.stderr)
    return [" ".join(l.split()) for l in r.stdout.splitlines() if not l.startswith(";")]


def assemble(text):
    """The bytes tiasm makes of the text, or None."""
    src, out = os.path.join(work, "t.asm"), os.path.join(work, "t.bin")
    with open(src, "w") as f:
        f.write(text)
    r = subprocess.run([TIASM, "-t80", "-b", src, out], capture_output=True, text=True, timeout=60)
    if r.returncode != 0:
        return None
    with open(out, "rb") as f:
        return f.read()


# Names the instructions below use, defined after the code.
NAMES = ["_any .equ 1010", "flags .equ 1000", "seed .equ 1002", "a .equ 1004", "_gint .equ 1006", "far .equ 1008"]

# Every kind of instruction the compiler and copt write, and some more.
FORMS = [
    "nop", "ld a,h", "ld l,(ix-2)", "ld (ix-6),l", "ld (iy+3),7", "ld a,(hl)", "ld (hl),1", "ld a,(de)",
    "ld (bc),a", "ld a,(seed)", "ld (seed),a", "ld hl,flags", "ld de,a", "ld bc,-3", "ld sp,hl", "ld hl,(seed)",
    "ld (seed),hl", "ld de,(seed)", "ld (seed),bc", "ld ix,0", "ld iy,(seed)", "ld (seed),ix", "ld a,12",
    "ld c,(hl)", "ld sp,ix", "ld a,i", "push bc", "push ix", "pop af", "pop iy", "ex de,hl", "ex (sp),hl",
    "ex (sp),ix", "ex af,af'", "exx", "add hl,de", "add ix,sp", "add iy,iy", "adc hl,bc", "sbc hl,de",
    "add a,l", "sub (ix+6)", "sbc a,(ix+7)", "and 127", "xor e", "or (hl)", "cp (iy-1)", "sub 3", "inc (ix-2)",
    "dec hl", "inc ix", "inc a", "dec (hl)", "sra h", "rr l", "rl (ix+3)", "srl (hl)", "bit 7,h", "set 1,(ix-1)",
    "res 0,(hl)", "rlca", "rra", "cpl", "neg", "scf", "ccf", "daa", "call _gint", "call nz,_gint",
    "ret nc", "rst 56", "ldir", "cpi", "di", "ei", "halt", "im 1", "in a,(1)", "out (1),a",
    "jp c,far", ".db 1,2,3", ".dw flags,0", ".ds 5",
]


def jump_over(filler):
    return ["f:", "ld a,h", "or l", "jp z,_9"] + filler + ["_9:", "call _any", "ret"] + NAMES


def fill(form, size, total):
    """The form as often as fits in `total` bytes, the rest nops first."""
    return ["nop"] * (total % size) + [form] * (total // size)


for form in FORMS:
    size = len(assemble(asm(NAMES + [".org 0", form])) or b"")
    check(size > 0, "tiasm assembles " + form)
    if size == 0:
        continue
    for total, short in ((127, True), (128, False)):
        filler = fill(form, size, total)
        out = copt(asm(jump_over(filler)))
        made = "jr z,_9" in out
        check(made == short and (made or "jp z,_9" in out),
              "%s over %d bytes of %s: %s" % ("short" if short else "long", total, form, out[:4]))
        check(out[4:4 + len(filler)] == filler, "the bytes between stay as they are: " + form)
        check(assemble("\n".join(out) + "\n") is not None, "tiasm takes the jumps made short over " + form)

# Backward: the jump's own 2 bytes count too.
for form in ("nop", "ld l,(ix-2)", "inc (ix-2)", "ld hl,flags"):
    size = len(assemble(asm(NAMES + [".org 0", form])))
    for total, short in ((126, True), (127, False)):
        filler = fill(form, size, total)
        out = copt(asm(["f:", "_9:"] + filler + ["jp z,_9", "call _any", "ret"] + NAMES))
        made = "jr z,_9" in out
        check(made == short and (made or "jp z,_9" in out),
              "%s back over %d bytes of %s" % ("short" if short else "long", total, form))
        check(assemble("\n".join(out) + "\n") is not None, "tiasm takes the jumps made short back over " + form)

# Jumps that stay long, and where they may become short.
LONG = [
    ("a jump on parity or sign", ["f:", "ld a,h", "or l", "jp p,_9", "inc hl", "_9:", "ld hl,1", "ret"], "jp p,_9"),
    ("a jump to another function", ["f:", "ld a,h", "or l", "jp z,g", "ld hl,1", "ret", "g:", "ld hl,2", "ret"],
     "jp z,g"),
    ("a jump over a string, whose size is not counted",
     ["f:", "ld a,h", "or l", "jp z,_9", "call _gint", '.db "text",0', "_9:", "ld hl,1", "ret"], "jp z,_9"),
    ("a jump that a skip from $ steps over",
     ["f:", "ld a,h", "or l", "jr z,$+5", "jp _9", "ld hl,3", "_9:", "ld hl,1", "ret"], "jp _9"),
    ("a jump where the code is not plain", ["f:", "ld a,h", "or l", "jp z,_9", "jp (hl)", "_9:", "ld hl,1", "ret"],
     "jp z,_9"),
    ("a jump to a label defined twice",
     ["f:", "ld a,h", "or l", "jp z,_9", "inc hl", "_9:", "ld hl,1", "_9:", "ret"], "jp z,_9"),
    ("a jump outside any function", ["ld a,h", "or l", "jp z,_9", "inc hl", "_9:", "ld hl,1", "ret"], "jp z,_9"),
]
for what, lines, jump in LONG:
    out = copt(asm(lines))
    check(jump in out, what + " stays long: " + repr(out))
SHORT = [
    ("a jump where a skip from $ lands on it",
     ["f:", "inc (ix-2)", "jr nz,$+5", "inc (ix-1)", "jp z,_9", "inc hl", "_9:", "ld hl,1", "ret"], "jr z,_9"),
    ("an unconditional forward jump", ["f:", "ld a,h", "or l", "jp z,_8", "inc hl", "jp _9", "_8:", "dec hl", "_9:", "ld (seed),hl", "ret"]
     + NAMES,
     "jr _9"),
]
for what, lines, jump in SHORT:
    out = copt(asm(lines))
    check(jump in out, what + " is made short: " + repr(out))

# Two jumps each out of reach until the other is made short.
pair = ["f:", "ld a,h", "or l", "jp z,_8", "jp nc,_9"] + ["ld hl,(seed)"] * 41 + ["_8:", "ld a,l", "_9:", "ld (seed),a", "ret"] + NAMES
out = copt(asm(pair))
check("jr z,_8" in out and "jr nc,_9" in out, "jumps made short make others reach: " + repr(out[:6]))
check(assemble("\n".join(out) + "\n") is not None, "tiasm takes the jumps made short one after another")

# Loops turned (no rules): (what, input, expected output).
TURNED = [
    ("the exit right after the jump back",
     ["f:", "ld bc,0", "_1:", "ld a,c", "cp 10", "jp nc,_2", "inc bc", "jp _1", "_2:", "ld h,b", "ld l,c", "ret"],
     ["f:", "ld bc,0", "jr _1", "_3:", "inc bc", "_1:", "ld a,c", "cp 10", "jr c,_3", "_2:", "ld h,b", "ld l,c",
      "ret"]),
    ("a loop entered by a jump: none added",
     ["f:", "ld a,h", "or l", "jp z,_6", "ld bc,0", "jp _1", "_6:", "ld bc,9", "jp _2", "_1:", "ld a,c", "cp 10",
      "jp nc,_2", "inc bc", "jp _1", "_2:", "ld h,b", "ld l,c", "ret"],
     ["f:", "ld a,h", "or l", "jr z,_6", "ld bc,0", "jr _1", "_7:", "inc bc", "_1:", "ld a,c", "cp 10", "jr c,_7",
      "jr _2", "_6:", "ld bc,9", "_2:", "ld h,b", "ld l,c", "ret"]),
    ("a test with a skip from $, and a continue that jumps to it",
     ["f:", "ld bc,0", "_1:", "ld a,c", "sub 10", "ld a,b", "sbc a,0", "jp po,$+5", "xor 128", "jp p,_2", "inc bc",
      "bit 0,c", "jp nz,_1", "inc bc", "jp _1", "_2:", "ld h,b", "ld l,c", "ret"],
     ["f:", "ld bc,0", "jr _1", "_3:", "inc bc", "bit 0,c", "jr nz,_1", "inc bc", "_1:", "ld a,c", "sub 10",
      "ld a,b", "sbc a,0", "jp po,$+5", "xor 128", "jp m,_3", "_2:", "ld h,b", "ld l,c", "ret"]),
    ("the exit elsewhere: a jump to it after the test",
     ["f:", "ld bc,0", "_1:", "ld a,c", "cp 10", "jp nc,_2", "inc bc", "jp _1", "_3:", "ld h,b", "ret", "_2:",
      "ld l,c", "jp _3"],
     ["f:", "ld bc,0", "jr _1", "_4:", "inc bc", "_1:", "ld a,c", "cp 10", "jr c,_4", "_2:", "ld l,c", "_3:",
      "ld h,b", "ret"]),
    ("an increment that runs on into the test moves with it",
     ["f:", "ld bc,0", "jp _2", "_1:", "inc bc", "_2:", "ld a,c", "cp 10", "jp nc,_3", "ld (seed),bc", "jp _1",
      "_3:", "call _any", "ret"] + NAMES,
     ["f:", "ld bc,0", "jr _2", "_4:", "ld (seed),bc", "_1:", "inc bc", "_2:", "ld a,c", "cp 10", "jr c,_4",
      "_3:", "call _any", "ret"] + NAMES),
    ("not a test with a label defined twice in it",
     ["f:", "ld bc,0", "_1:", "ld a,c", "_5:", "cp 10", "jp nc,_2", "inc bc", "jp _1", "_2:", "ld h,b", "_5:",
      "ret"],
     ["f:", "ld bc,0", "_1:", "ld a,c", "_5:", "cp 10", "jr nc,_2", "inc bc", "jr _1", "_2:", "ld h,b", "_5:",
      "ret"]),
    ("not a test with data in it",
     ["f:", "ld bc,0", "_1:", "ld a,c", ".db 0", "jp nc,_2", "inc bc", "jp _1", "_2:", "ld h,b", "ret"],
     ["f:", "ld bc,0", "_1:", "ld a,c", ".db 0", "jr nc,_2", "inc bc", "jr _1", "_2:", "ld h,b", "ret"]),
    ("not outside a function",
     ["ld bc,0", "_1:", "ld a,c", "cp 10", "jp nc,_2", "inc bc", "jp _1", "_2:", "ld h,b", "ld l,c", "ret"], None),
]
for what, lines, expected in TURNED:
    out = copt(asm(lines))
    want = [" ".join(l.split()) for l in asm(expected or lines).splitlines()]
    check(out == want, "%s:\n got      %r\n expected %r" % (what, out, want))


def compiled(source):
    """copt's output (with the rules) for a C source, by function."""
    with open(os.path.join(work, "t.c"), "w") as f:
        f.write(source)
    r = subprocess.run([DRAV, "-mTI86", "t.c"], cwd=work, capture_output=True, text=True, timeout=60)
    if r.returncode != 0:
        return {}
    with open(os.path.join(work, "t.asm")) as f:
        out = copt(f.read(), RULES)
    functions, name = {}, None
    for line in out:
        if re.match(r"^[a-z]\w*:$", line):
            name = line[:-1]
            functions[name] = []
        elif name and line and line[0] not in ";.":
            functions[name].append(line)
    return functions


def jumps_back(lines):
    """The jumps to a label above them: (conditional ones, unconditional ones)."""
    seen, cond, uncond = set(), 0, 0
    for l in lines:
        m = re.match(r"^(_\d+):", l)
        if m:
            seen.add(m.group(1))
        m = re.match(r"^j[pr] (?:(\w+),)?(_\d+)$", l)
        if m and m.group(2) in seen:
            if m.group(1):
                cond += 1
            else:
                uncond += 1
    return cond, uncond


# Loops whose every round runs one jump: the jump back is the test's.
LOOPS = [
    ("a for loop whose test has a skip from $",
     "f(n) int n; { int i, s; s = 0; for (i = 0; i < n; i++) s = s + i; return s; }\n"),
    ("a while loop with continue and break",
     "f(n) int n; { int i, s; i = 0; s = 0; while (i < n) { i++; if (i & 1) continue; if (i > 40) break;"
     " s = s + i; } return s; }\n"),
    ("a loop on a char", "f() { char c; int s; s = 0; c = -100; while (c < 100) { s = s + c; c = c + 7; }"
     " return s; }\n"),
    ("loops one in another", "f(n) int n; { int i, j, s; s = 0; for (i = 0; i < n; i++) for (j = i; j < n; j++)"
     " s = s + j; return s; }\n"),
    ("a loop with an empty body", "f(n) int n; { int i; i = 0; while (i++ < n) ; return i; }\n"),
    ("a loop over a string", "f(d, s) char *d, *s; { while (*d++ = *s++) ; }\n"),
]
for what, source in LOOPS:
    lines = compiled(source).get("f", [])
    cond, uncond = jumps_back(lines)
    check(lines and cond >= 1 and uncond == 0, what + ": turned (%d, %d): %r" % (cond, uncond, lines))

if failures:
    print("%d failure(s)" % len(failures))
    sys.exit(1)
print("all jump cases pass")
