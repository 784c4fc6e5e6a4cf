#!/usr/bin/env python3
"""Tests of copt: every rule of RULES on a small fixture (and the cases where
its conditions keep it from applying), the rules-file format, and the command
line.

usage: rules_test.py COPT RULES
"""
import os
import re
import subprocess
import sys
import tempfile

COPT = os.path.abspath(sys.argv[1])
RULES = os.path.abspath(sys.argv[2])
failures = []


def check(cond, what):
    if not cond:
        failures.append(what)
        print("FAIL:", what)


def asm(*lines):
    """Lines as the compiler writes them: "op a,b" becomes tab, op, tab, a,b;
    labels and comment lines stay as given."""
    out = []
    for l in lines:
        if l.endswith(":") or l.startswith(";") or "\t" in l or l == "":
            out.append(l)
        else:
            op, _, rest = l.partition(" ")
            out.append("\t" + op + ("\t" + rest if rest else ""))
    return "".join(x + "\n" for x in out)


def copt(text, rules=RULES, extra=()):
    return subprocess.run([COPT, *extra, rules], input=text, capture_output=True, text=True, timeout=60)


# An "if" that tests the result of a comparison, and both ways on.
def compare(routine, jump):
    return ("pop de", "call " + routine, "ld a,h", "or l", jump + "_2", "ld hl,1", "ret", "_2:", "ld hl,0", "ret")


def compared(new, *extra):
    return ("pop de",) + new + ("ld hl,1", "ret", "_2:", "ld hl,0", "ret") + extra


CASES = [
    # (what, input lines, expected lines; None: unchanged)
    ("jump-to-next, and its label goes", ("jp _3", "_3:", "ret"), ("ret",)),
    ("jump-to-next over a comment line", ("jp _3", ";\tx = 1;", "_3:", "jp _3"), (";\tx = 1;", "_3:", "jp _3")),
    ("jump-z-over-jump, and its label goes",
     ("jp z,_3", "jp _4", "_3:", "ld hl,1", "_4:", "nop", "ret"), ("jp nz,_4", "ld hl,1", "_4:", "nop", "ret")),
    ("jump-nz-over-jump",
     ("jp nz,_3", "jp _4", "_3:", "ld hl,1", "_4:", "ld (g),hl", "jp _3"),
     ("jp z,_4", "_3:", "ld hl,1", "_4:", "ld (g),hl", "jp _3")),
    ("unused-label", ("_7:", "ret"), ("ret",)),
    ("unused-label: a label that is jumped to stays", ("_7:", "jp _7"), None),
    ("unused-label: a label in a table stays", ("_7:", "ret", "\t.dw\t_7,0"), None),
    ("unused-label: named labels stay", ("main:", "ret"), None),
    ("double-constant", ("ld hl,3", "add hl,hl", "ret"), ("ld hl,6", "ret")),
    ("double-constant: negative", ("ld hl,-5", "add hl,hl", "ret"), ("ld hl,-10", "ret")),
    ("double-constant: not when the carry is tested", ("ld hl,3", "add hl,hl", "jp c,_1", "ret", "_1:", "inc hl", "ret"), None),
    ("double-constant: not past 16 bits", ("ld hl,20000", "add hl,hl", "ret"), None),
    ("double-constant: not an address", ("ld hl,_0", "add hl,hl", "ret"), None),
    ("add-1", ("push hl", "ld hl,1", "pop de", "add hl,de", "ret"), ("inc hl", "ret")),
    ("add-2", ("push hl", "ld hl,2", "pop de", "add hl,de", "ret"), ("inc hl", "inc hl", "ret")),
    ("add-minus-1", ("push hl", "ld hl,-1", "pop de", "add hl,de", "ret"), ("dec hl", "ret")),
    ("add-minus-2", ("push hl", "ld hl,-2", "pop de", "add hl,de", "ret"), ("dec hl", "dec hl", "ret")),
    ("add-constant", ("push hl", "ld hl,300", "pop de", "add hl,de", "ret"), ("ld de,300", "add hl,de", "ret")),
    ("add-constant: the increment needs dead flags",
     ("push hl", "ld hl,1", "pop de", "add hl,de", "jp c,_1", "ret", "_1:", "inc hl", "ret"),
     ("ld de,1", "add hl,de", "jp c,_1", "ret", "_1:", "inc hl", "ret")),
    ("add: left operand still wanted in DE (push-load-pop instead)",
     ("push hl", "ld hl,1", "pop de", "add hl,de", "call _pint", "ret"),
     ("ex de,hl", "ld hl,1", "add hl,de", "call _pint", "ret")),
    ("eq-jump-if-false", compare("_eq", "jp z,"), compared(("or a", "sbc hl,de", "jp nz,_2"))),
    ("eq-jump-if-true", compare("_eq", "jp nz,"), compared(("or a", "sbc hl,de", "jp z,_2"))),
    ("ne-jump-if-false", compare("_ne", "jp z,"), compared(("or a", "sbc hl,de", "jp z,_2"))),
    ("ne-jump-if-true", compare("_ne", "jp nz,"), compared(("or a", "sbc hl,de", "jp nz,_2"))),
    ("ult-jump-if-false", compare("_ult", "jp z,"), compared(("ex de,hl", "or a", "sbc hl,de", "jp nc,_2"))),
    ("ult-jump-if-true", compare("_ult", "jp nz,"), compared(("ex de,hl", "or a", "sbc hl,de", "jp c,_2"))),
    ("uge-jump-if-false", compare("_uge", "jp z,"), compared(("ex de,hl", "or a", "sbc hl,de", "jp c,_2"))),
    ("uge-jump-if-true", compare("_uge", "jp nz,"), compared(("ex de,hl", "or a", "sbc hl,de", "jp nc,_2"))),
    ("ugt-jump-if-false", compare("_ugt", "jp z,"), compared(("or a", "sbc hl,de", "jp nc,_2"))),
    ("ugt-jump-if-true", compare("_ugt", "jp nz,"), compared(("or a", "sbc hl,de", "jp c,_2"))),
    ("ule-jump-if-false", compare("_ule", "jp z,"), compared(("or a", "sbc hl,de", "jp c,_2"))),
    ("ule-jump-if-true", compare("_ule", "jp nz,"), compared(("or a", "sbc hl,de", "jp nc,_2"))),
    ("not-jump-if-false", compare("_lneg", "jp z,"), compared(("ld a,h", "or l", "jp nz,_2"))),
    ("not-jump-if-true", compare("_lneg", "jp nz,"), compared(("ld a,h", "or l", "jp z,_2"))),
    ("bool-jump-if-false", compare("_bool", "jp z,"), compared(("ld a,h", "or l", "jp z,_2"))),
    ("bool-jump-if-true", compare("_bool", "jp nz,"), compared(("ld a,h", "or l", "jp nz,_2"))),

    ("comparison: the jump's target reads HL (&&)",
     ("pop de", "call _eq", "ld a,h", "or l", "jp z,_2", "ld hl,1", "_2:", "call _bool", "ret"),
     ("pop de", "or a", "sbc hl,de", "ld hl,0", "jp nz,_2", "ld hl,1", "_2:", "call _bool", "ret")),
    ("comparison: HL read after the test, on the way on",
     ("pop de", "call _eq", "ld a,h", "or l", "jp z,_2", "push hl", "_2:", "ld hl,0", "ret"),
     ("pop de", "or a", "sbc hl,de", "jp nz,_2", "ld hl,1", "push hl", "_2:", "ld hl,0", "ret")),
    ("comparison: A read after the test",
     ("pop de", "call _eq", "ld a,h", "or l", "jp z,_2", "ld (x),a", "_2:", "ld hl,0", "ret"), None),
    ("comparison: HL read after an unconditional jump",
     ("pop de", "call _ne", "ld a,h", "or l", "jp nz,_2", "inc de", "jp _5", "_2:", "ld hl,0", "ret", "_5:",
      "ld a,l", "ret"), ("pop de", "or a", "sbc hl,de", "jp nz,_2", "ld hl,0", "inc de", "jp _5", "_2:", "ld hl,0", "ret", "_5:",
      "ld a,l", "ret")),
    ("comparison: the code goes on through a loop back",
     ("_1:", "pop de", "call _ne", "ld a,h", "or l", "jp z,_2", "ld hl,3", "jp _1", "_2:", "ld hl,0", "ret"),
     ("_1:", "pop de", "or a", "sbc hl,de", "jp z,_2", "ld hl,3", "jp _1", "_2:", "ld hl,0", "ret")),
    ("comparison: a jump through HL is not followed",
     ("pop de", "call _eq", "ld a,h", "or l", "jp z,_2", "jp (hl)", "_2:", "ld hl,0", "ret"), None),
    ("comparison: a jump out of the file is not followed",
     ("pop de", "call _eq", "ld a,h", "or l", "jp z,_2", "ld de,1", "jp elsewhere", "_2:", "ld hl,0", "ret"), None),
    ("comparison: a C function gets no registers but A",
     ("pop de", "call _eq", "ld a,h", "or l", "jp z,_2", "ld a,0", "call f", "_2:", "ld hl,0", "ret"),
     ("pop de", "or a", "sbc hl,de", "jp nz,_2", "ld a,0", "call f", "_2:", "ld hl,0", "ret")),
    ("comparison: a C function gets A",
     ("pop de", "call _eq", "ld a,h", "or l", "jp z,_2", "call f", "_2:", "ld hl,0", "ret"), None),
    ("test-true-jump-if-false (while (1))",
     ("_1:", "ld hl,1", "ld a,h", "or l", "jp z,_2", "ld a,0", "call f", "jp _1", "_2:", "ret"),
     ("_1:", "ld a,0", "call f", "jp _1")),
    ("test-true: not an address", ("ld hl,_0", "ld a,h", "or l", "jp z,_2", "ld hl,0", "_2:", "nop", "ret"), None),
    ("test-true: not a number that is 0 in 16 bits",
     ("ld hl,65536", "ld a,h", "or l", "jp z,_2", "ld hl,0", "_2:", "nop", "ret"), None),
    ("test-false-jump-if-false",
     ("ld hl,0", "ld a,h", "or l", "jp z,_2", "ld a,0", "call f", "_2:", "ld hl,0", "ret"),
     ("ld hl,0", "ret")),
    ("push-load-pop", ("push hl", "ld hl,_0+4", "pop de", "call _pint"), ("ex de,hl", "ld hl,_0+4", "call _pint")),
    ("push-load-pop keeps a line's comment",
     ("push hl", ";\tsource line", "\tld\thl,2\t;static", "pop de", "call _pint"),
     (";\tsource line", "ex de,hl", "\tld\thl,2\t;static", "call _pint")),
    ("push-load-pop: not an address that moves with the code",
     ("push hl", "ld hl,$+5", "pop de", "call _pint"), None),
    ("push-load-pop: not a load from the stack",
     ("push hl", "ld hl,2", "add hl,sp", "pop de", "call _pint"), None),
    ("push-load-global-pop", ("push hl", "ld hl,(x)", "pop de", "call _sub"), ("ex de,hl", "ld hl,(x)", "call _sub")),
    ("push-load-pop: not a char global (_sxt may change DE); the sign extension in line, then the word kept in DE",
     ("push hl", "ld a,(c)", "call _sxt", "pop de", "call _sub"),
     ("ex de,hl", "ld a,(c)", "ld l,a", "rlca", "sbc a,a", "ld h,a", "ex de,hl", "or a", "sbc hl,de")),
    ("fetch-top", ("ld hl,0\t;-2", "add hl,sp", "call _gint", "ret"), ("pop hl", "push hl", "ret")),
    ("fetch-second: DE wanted", ("ld hl,2", "add hl,sp", "call _gint", "add hl,de", "pop bc", "ret"),
     ("pop bc", "pop hl", "push hl", "push bc", "add hl,de", "pop bc", "ret")),
    ("fetch-second-de: BC wanted by the caller", ("ld hl,2", "add hl,sp", "call _gint", "ret"),
     ("pop de", "pop hl", "push hl", "push de", "ret")),
    ("fetch-third", ("ld hl,4", "add hl,sp", "call _gint", "pop bc", "ret"),
     ("pop bc", "pop de", "pop hl", "push hl", "push de", "ret")),
    ("fetch: not a deeper char", ("ld hl,2", "add hl,sp", "call _gchar", "ret"), None),
    ("fetch: not deeper", ("ld hl,6", "add hl,sp", "call _gint", "ret"), None),
    ("fetch-char-top", ("ld hl,0", "add hl,sp", "call _gchar", "ret"), ("pop hl", "push hl", "ld a,l", "rlca", "sbc a,a", "ld h,a", "ret")),
    ("fetch-char-top-high", ("ld hl,1", "add hl,sp", "call _gchar", "ret"),
     ("pop hl", "push hl", "ld a,h", "call _sxt", "ret")),
    ("store-top (after push-load-pop)", ("ld hl,0", "add hl,sp", "push hl", "ld hl,-7", "pop de", "call _pint", "ret"),
     ("pop de", "ld hl,-7", "push hl", "ret")),
    ("store-top: DE wanted", ("ld hl,0", "add hl,sp", "push hl", "ld hl,-7", "pop de", "call _pint", "add hl,de",
                              "pop bc", "ret"),
     ("pop bc", "ld hl,-7", "push hl", "add hl,de", "pop bc", "ret")),
    ("store-top-global: DE wanted", ("ld hl,0", "add hl,sp", "push hl", "ld hl,(g)", "pop de", "call _pint", "add hl,de",
                                     "pop bc", "ret"),
     ("pop bc", "ld hl,(g)", "push hl", "add hl,de", "pop bc", "ret")),
    ("store-top-global-de", ("ld hl,0", "add hl,sp", "push hl", "ld hl,(g)", "pop de", "call _pint", "ret"),
     ("pop de", "ld hl,(g)", "push hl", "ret")),
    ("store-second", ("ld hl,2", "add hl,sp", "push hl", "ld hl,_0+3", "pop de", "call _pint", "pop bc", "ret"),
     ("pop bc", "pop de", "ld hl,_0+3", "push hl", "ret")),
    ("store-second-de", ("ld hl,2", "add hl,sp", "push hl", "ld hl,_0+3", "pop de", "call _pint", "ld hl,0", "ret"),
     ("pop de", "ld hl,_0+3", "ex (sp),hl", "push de", "ld hl,0", "ret")),
    ("store-second-global-de", ("ld hl,2", "add hl,sp", "push hl", "ld hl,(g)", "pop de", "call _pint", "ld hl,0", "ret"),
     ("pop de", "ld hl,(g)", "ex (sp),hl", "push de", "ld hl,0", "ret")),
    ("store-second-global", ("ld hl,2", "add hl,sp", "push hl", "ld hl,(g)", "pop de", "call _pint", "pop bc", "ret"),
     ("pop bc", "pop de", "ld hl,(g)", "push hl", "ret")),
    ("store: not a char", ("ld hl,0", "add hl,sp", "push hl", "ld hl,3", "pop de", "call _pchar", "ret"),
     ("ld hl,0", "add hl,sp", "ex de,hl", "ld hl,3", "call _pchar", "ret")),
    ("pop-push", ("call f", "pop bc", "push hl", "ld hl,3", "push hl"), ("call f", "ex (sp),hl", "ld hl,3", "push hl")),
    ("pop-push: HL still wanted", ("call f", "pop bc", "push hl", "call _gint"), None),
    ("pop-push: HL returned", ("call f", "pop bc", "push hl", "ret"), None),
    ("pop-push: not when the code runs into data", ("pop bc", "push hl", "_0:\t.db\t1"), None),
    ("pop-push: not past an instruction it does not know", ("pop bc", "push hl", "exx", "ld hl,0", "ret"), None),
    ("pop-push: not at the end of the file", ("pop bc", "push hl"), None),
    ("pop-push: HL read in a loop", ("_1:", "pop bc", "push hl", "jp _1"), None),
    ("pop-push-de", ("call f", "pop de", "push hl", "ld hl,3", "push hl", "ret"),
     ("call f", "ex (sp),hl", "ld hl,3", "push hl", "ret")),
    ("pop-push-de: DE still wanted", ("call f", "pop de", "push hl", "ld hl,3", "add hl,de", "push hl"), None),
    # A local kept in BC by the optimizer.
    ("post-inc-bc", ("ld l,c", "ld h,b", "inc hl", "ld c,l", "ld b,h", "dec hl", "ret"), ("ld l,c", "ld h,b", "inc bc", "ret")),
    ("post-dec-bc", ("ld l,c", "ld h,b", "dec hl", "ld c,l", "ld b,h", "inc hl", "ret"), ("ld l,c", "ld h,b", "dec bc", "ret")),
    ("inc-bc", ("ld l,c", "ld h,b", "inc hl", "ld c,l", "ld b,h", "ret"), ("inc bc", "ld l,c", "ld h,b", "ret")),
    ("dec-bc", ("ld l,c", "ld h,b", "dec hl", "ld c,l", "ld b,h", "ret"), ("dec bc", "ld l,c", "ld h,b", "ret")),
    ("bc-counted-unused", ("ld l,c", "ld h,b", "inc hl", "ld c,l", "ld b,h", "ld hl,0", "ret"), ("inc bc", "ld hl,0", "ret")),
    ("bc-counted-down-unused", ("ld l,c", "ld h,b", "dec hl", "ld c,l", "ld b,h", "ld hl,0", "ret"),
     ("dec bc", "ld hl,0", "ret")),
    ("bc-into-de", ("ld l,c", "ld h,b", "ex de,hl", "ld hl,(g)", "call _mul", "ret"),
     ("ld e,c", "ld d,b", "ld hl,(g)", "call _mul", "ret")),
    ("bc-into-de: not when HL is wanted", ("ld l,c", "ld h,b", "ex de,hl", "call _mul", "ret"), None),
    ("post-inc-bc-unused", ("ld l,c", "ld h,b", "inc bc", "ld hl,0", "ret"), ("inc bc", "ld hl,0", "ret")),
    ("post-dec-bc-unused", ("ld l,c", "ld h,b", "dec bc", "ld hl,0", "ret"), ("dec bc", "ld hl,0", "ret")),
    ("post-inc-bc: the old value wanted", ("ld l,c", "ld h,b", "inc bc", "ret"), None),
    ("push-bc-pop", ("push hl", "ld l,c", "ld h,b", "pop de", "call _mul", "ret"),
     ("ex de,hl", "ld l,c", "ld h,b", "call _mul", "ret")),
    ("constant-plus-bc", ("ld de,g", "ld l,c", "ld h,b", "add hl,de", "ret"), ("ld hl,g", "add hl,bc", "ret")),
    ("plus-bc", ("ld l,c", "ld h,b", "add hl,de", "ret"), ("ex de,hl", "add hl,bc", "ret")),
    ("plus-bc: not when DE is wanted", ("ld l,c", "ld h,b", "add hl,de", "add hl,de", "ret"), None),
    ("constant-into-bc", ("ld hl,5", "ld c,l", "ld b,h", "ld hl,0", "ret"), ("ld bc,5", "ld hl,0", "ret")),
    ("array-bc-index, bc-word-index", ("ld hl,a", "push hl", "ld l,c", "ld h,b", "add hl,hl", "pop de", "add hl,de", "ld (g),hl", "ret"),
     ("ld hl,a", "add hl,bc", "add hl,bc", "ld (g),hl", "ret")),
    ("array-bc-next-index", ("ld hl,a", "push hl", "ld l,c", "ld h,b", "inc hl", "add hl,hl", "pop de", "add hl,de",
                             "ld (g),hl", "ret"),
     ("ld l,c", "ld h,b", "inc hl", "add hl,hl", "ld de,a", "add hl,de", "ld (g),hl", "ret")),
    ("array-frame-index", ("ld hl,a", "push hl", "ld l,(ix-2)", "ld h,(ix-1)", "add hl,hl", "pop de", "add hl,de",
                           "ld (g),hl", "ret"),
     ("ld l,(ix-2)", "ld h,(ix-1)", "add hl,hl", "ld de,a", "add hl,de", "ld (g),hl", "ret")),
    ("dead-bc-store", ("ld c,l", "ld b,h", "pop bc", "ret"), ("pop bc", "ret")),
    ("dead-bc-store: not when the caller keeps a local in BC", ("ld c,l", "ld b,h", "ret"), None),
    ("push-pop-copy", ("push hl", "pop de", "add hl,de", "ret"), ("ld d,h", "ld e,l", "add hl,de", "ret")),
    ("exchange-twice", ("ex de,hl", "ex de,hl", "ret"), ("ret",)),
    ("array-bc-previous-index", ("ld hl,a", "push hl", "ld l,c", "ld h,b", "dec hl", "add hl,hl", "pop de", "add hl,de",
                                 "ld (g),hl", "ret"),
     ("ld l,c", "ld h,b", "dec hl", "add hl,hl", "ld de,a", "add hl,de", "ld (g),hl", "ret")),
    ("a constant 1 taken from the local in BC", ("ld l,c", "ld h,b", "ex de,hl", "ld hl,1", "ex de,hl", "or a", "sbc hl,de", "ld (g),hl", "ret"),
     ("ld l,c", "ld h,b", "dec hl", "ld (g),hl", "ret")),
    ("a constant taken from the local in BC, bc-plus-constant",
     ("ld l,c", "ld h,b", "ex de,hl", "ld hl,7", "ex de,hl", "or a", "sbc hl,de", "ld (g),hl", "ret"),
     ("ld hl,65529", "add hl,bc", "ld (g),hl", "ret")),
    ("bc-plus-constant: not when DE is wanted", ("ld l,c", "ld h,b", "ld de,7", "add hl,de", "add hl,de", "ret"), None),
    ("a constant taken from the local in BC: not when the flags are tested",
     ("ld e,c", "ld d,b", "ld hl,7", "ex de,hl", "or a", "sbc hl,de", "jp z,_1", "ret", "_1:", "inc hl", "ret"), None),
    ("bc-frame-compared", ("ld e,c", "ld d,b", "ld l,(ix+6)", "ld h,(ix+7)", "ld a,e", "sub l", "ld a,d", "sbc a,h",
                           "jp c,_1", "ld hl,0", "ret", "_1:", "ld hl,1", "ret"),
     ("ld a,c", "sub (ix+6)", "ld a,b", "sbc a,(ix+7)", "jp c,_1", "ld hl,0", "ret", "_1:", "ld hl,1", "ret")),
    ("bc-plus-frame-word", ("ld e,c", "ld d,b", "ld l,(ix-2)", "ld h,(ix-1)", "add hl,de", "ld c,l", "ld b,h", "ret"),
     ("ld l,(ix-2)", "ld h,(ix-1)", "add hl,bc", "ld c,l", "ld b,h", "ret")),
    ("bc-byte-read", ("ld l,c", "ld h,b", "ld a,(hl)", "ld (g),a", "ld hl,0", "ret"), ("ld a,(bc)", "ld (g),a", "ld hl,0", "ret")),
    ("bc-byte-write", ("ld a,(g)", "ld l,c", "ld h,b", "ld (hl),a", "ld hl,0", "ret"), ("ld a,(g)", "ld (bc),a", "ld hl,0", "ret")),
    ("dead-constant-de", ("ld de,8", "pop de", "ret"), ("pop de", "ret")),
    ("dead-constant-de: DE read", ("ld de,8", "add hl,de", "ret"), None),
    ("dead-constant-hl", ("ld hl,8", "ld hl,9", "ret"), ("ld hl,9", "ret")),
    ("frame-load-swap", ("ld e,(ix-2)", "ld d,(ix-1)", "ex de,hl", "ret"), ("ld l,(ix-2)", "ld h,(ix-1)", "ret")),
    ("frame-load-swap: DE still wanted", ("ld e,(ix-2)", "ld d,(ix-1)", "ex de,hl", "add hl,de", "ret"), None),
    ("bitwise-constant-on-hl",
     ("ex de,hl", "ld a,e", "xor 33", "ld l,a", "ld a,d", "or 16", "ld h,a", "ret"),
     ("ld a,l", "xor 33", "ld l,a", "ld a,h", "or 16", "ld h,a", "ret")),
    ("bitwise-constant-on-hl: not a register operand",
     ("ex de,hl", "ld a,e", "xor e", "ld l,a", "ld a,d", "or 16", "ld h,a", "ret"), None),
    ("bitwise-constant-on-hl: DE still wanted",
     ("ex de,hl", "ld a,e", "xor 33", "ld l,a", "ld a,d", "or 16", "ld h,a", "add hl,de", "ret"), None),
    ("high-byte-back", ("ld h,a", "ld a,h", "ld (de),a", "ret"), ("ld h,a", "ld (de),a", "ret")),
    ("masked-high-test-false, then the sign bit tested",
     ("ld l,0", "ld a,d", "and 128", "ld h,a", "or l", "jp z,_1", "ld a,0", "call f", "_1:", "ld hl,0", "ret"),
     ("bit 7,d", "jp z,_1", "ld a,0", "call f", "_1:", "ld hl,0", "ret")),
    ("masked-high-test-true", ("ld l,0", "ld a,e", "and 6", "ld h,a", "or l", "jp nz,_1", "ld a,0", "call f", "_1:", "ld hl,0", "ret"),
     ("ld a,e", "and 6", "jp nz,_1", "ld a,0", "call f", "_1:", "ld hl,0", "ret")),
    ("masked-high-test: HL wanted", ("ld l,0", "ld a,e", "and 6", "ld h,a", "or l", "jp nz,_1", "ld a,0", "call f", "_1:", "nop", "ret"),
     None),
    ("sign-bit-test-d-nz", ("ld a,d", "and 128", "jp nz,_1", "ld a,0", "call f", "_1:", "nop", "ret"), ("bit 7,d", "jp nz,_1", "ld a,0", "call f", "_1:", "nop", "ret")),
    ("sign-bit-test-h-z", ("ld a,h", "and 128", "jp z,_1", "ld a,0", "call f", "_1:", "nop", "ret"), ("bit 7,h", "jp z,_1", "ld a,0", "call f", "_1:", "nop", "ret")),
    ("sign-bit-test-h-nz", ("ld a,h", "and 128", "jp nz,_1", "ld a,0", "call f", "_1:", "nop", "ret"), ("bit 7,h", "jp nz,_1", "ld a,0", "call f", "_1:", "nop", "ret")),
    ("sign-bit-test: the carry is set again (rlca) before it is read",
     ("ld a,h", "and 128", "jp z,_1", "ld a,0", "call f", "_1:", "ld a,l", "rlca", "sbc a,a", "ld h,a", "ret"),
     ("bit 7,h", "jp z,_1", "ld a,0", "call f", "_1:", "ld a,l", "rlca", "sbc a,a", "ld h,a", "ret")),
    ("sign-bit-test: not when the carry is read after",
     ("ld a,h", "and 128", "jp z,_1", "ld a,0", "call f", "_1:", "ld a,l", "rla", "ld h,a", "ret"), None),
    ("sign-bit-test: not when the carry is read after an increment",
     ("ld a,h", "and 128", "jp z,_1", "ld a,0", "call f", "_1:", "inc l", "jp c,_2", "ret", "_2:", "inc hl", "ret"), None),
    ("constant-as-right-operand, subtract-1",
     ("ex de,hl", "ld hl,1", "ex de,hl", "or a", "sbc hl,de", "ret"), ("dec hl", "ret")),
    ("subtract-2", ("ld de,2", "or a", "sbc hl,de", "ret"), ("dec hl", "dec hl", "ret")),
    ("subtract-constant", ("ld de,300", "or a", "sbc hl,de", "ret"), ("ld de,65236", "add hl,de", "ret")),
    ("subtract-constant: not when the borrow is tested",
     ("ld de,300", "or a", "sbc hl,de", "jp c,_1", "ret", "_1:", "inc hl", "ret"), None),
    ("subtract-1: DE still wanted", ("ld de,1", "or a", "sbc hl,de", "add hl,de", "ret"), None),
    ("zero-equals-jump-z",
     ("ex de,hl", "ld hl,0", "or a", "sbc hl,de", "jp z,_1", "ld a,0", "call f", "_1:", "ld hl,0", "ret"),
     ("ld a,h", "or l", "jp z,_1", "ld a,0", "call f", "_1:", "ld hl,0", "ret")),
    ("zero-equals-jump-nz",
     ("ex de,hl", "ld hl,0", "or a", "sbc hl,de", "jp nz,_1", "ld a,0", "call f", "_1:", "ld hl,0", "ret"),
     ("ld a,h", "or l", "jp nz,_1", "ld a,0", "call f", "_1:", "ld hl,0", "ret")),
    ("zero-equals-jump: not when A is wanted",
     ("ex de,hl", "ld hl,0", "or a", "sbc hl,de", "jp nz,_1", "call f", "_1:", "ld hl,0", "ret"), None),
    ("frame-load-then-constant-right, subtract-1",
     ("ld e,(ix-4)", "ld d,(ix-3)", "ld hl,1", "ex de,hl", "or a", "sbc hl,de", "ret"),
     ("ld l,(ix-4)", "ld h,(ix-3)", "dec hl", "ret")),
    ("stored-word-again", ("ld (ix-2),l", "ld (ix-1),h", "ld l,(ix-2)", "ld h,(ix-1)", "inc hl", "ret"),
     ("ld (ix-2),l", "ld (ix-1),h", "inc hl", "ret")),
    ("stored-word-again: not another word", ("ld (ix-2),l", "ld (ix-1),h", "ld l,(ix-4)", "ld h,(ix-3)", "inc hl", "ret"),
     None),
    ("stored-word-again-after-push",
     ("ld (ix-8),l", "ld (ix-7),h", "ld hl,_4", "push hl", "ld l,(ix-8)", "ld h,(ix-7)", "jp _case"),
     ("ld (ix-8),l", "ld (ix-7),h", "push hl", "ld hl,_4", "ex (sp),hl", "jp _case")),
    ("a constant pushed and popped into DE: loaded there after the lines between",
     ("ld hl,stk", "push hl", "ld l,(ix-4)", "ld h,(ix-3)", "add hl,hl", "pop de", "add hl,de", "ret"),
     ("ld l,(ix-4)", "ld h,(ix-3)", "add hl,hl", "ld de,stk", "add hl,de", "ret")),
    ("a constant pushed: not when the lines between read it (the word copied to DE)",
     ("ld hl,stk", "push hl", "ld a,(hl)", "ld l,a", "ld h,0", "pop de", "add hl,de", "ret"),
     ("ld hl,stk", "ld d,h", "ld e,l", "ld a,(hl)", "ld l,a", "ld h,0", "add hl,de", "ret")),
    ("a constant pushed: not over a call",
     ("ld hl,stk", "push hl", "ld a,0", "call f", "pop de", "add hl,de", "ret"), None),
    ("a constant pushed: not over a label",
     ("ld hl,stk", "push hl", "ld hl,0", "_1:", "inc hl", "pop de", "add hl,de", "jp _1"), None),
    ("a constant pushed: not over a use of the stack",
     ("ld hl,stk", "push hl", "ld hl,2", "add hl,sp", "ld a,(hl)", "pop de", "ld (de),a", "ret"), None),
    ("a block reached only by a jump moved before the label it jumps to",
     ("f:", "ld hl,0", "jp _3", "_2:", "inc hl", "jp _4", "_3:", "ld a,0", "call g", "jp _2", "_4:", "ret"),
     ("f:", "push bc", "ld hl,0", "ld a,0", "call g", "inc hl", "pop bc", "ret")),
    ("a block is not moved before a label that the code runs into",
     ("f:", "ld hl,0", "jp _3", "_2:", "inc hl", "jp _4", "_3:", "ld a,0", "call g", "jp nz,_2", "_4:", "ld (x),hl", "ret"),
     ("f:", "ld hl,0", "jr _3", "_2:", "inc hl", "jr _4", "_3:", "ld a,0", "call g", "jr nz,_2", "_4:", "ld (x),hl", "ret")),
    ("a block is not moved when the code runs into it",
     ("f:", "ld hl,0", "jp z,_3", "_2:", "inc hl", "jp _4", "_3:", "ld a,0", "call g", "jp _2", "_4:", "ld (x),hl", "ret"),
     ("f:", "ld hl,0", "jr z,_3", "_2:", "inc hl", "jr _4", "_3:", "ld a,0", "call g", "jr _2", "_4:", "ld (x),hl", "ret")),
    ("frame-word-doubled", ("ld e,(ix-2)", "ld d,(ix-1)", "ld l,(ix-2)", "ld h,(ix-1)", "add hl,de", "ret"),
     ("ld l,(ix-2)", "ld h,(ix-1)", "add hl,hl", "ret")),
    ("add-zero", ("ld hl,flags", "ld de,0", "add hl,de", "ld (hl),0", "ret"), ("ld hl,flags", "ld (hl),0", "ret")),
    ("extended-char-stored",
     ("ld a,(hl)", "ld l,a", "rlca", "sbc a,a", "ld h,a", "pop de", "ld a,l", "ld (de),a", "or a", "jp z,_1", "ld hl,0",
      "ret", "_1:", "ld hl,1", "ret"),
     ("ld a,(hl)", "pop de", "ld (de),a", "or a", "jp z,_1", "ld hl,0", "ret", "_1:", "ld hl,1", "ret")),
    ("extended-char-stored: not when the word is wanted",
     ("ld a,(hl)", "ld l,a", "rlca", "sbc a,a", "ld h,a", "pop de", "ld a,l", "ld (de),a", "ret"), None),
    ("extended-char-stored-in-frame",
     ("ld a,(hl)", "ld l,a", "rlca", "sbc a,a", "ld h,a", "ld (ix-3),l", "ld hl,0", "ret"),
     ("ld a,(hl)", "ld (ix-3),a", "ld hl,0", "ret")),
    ("extended-char-stored-in-frame: not when A is wanted",
     ("ld a,(hl)", "ld l,a", "rlca", "sbc a,a", "ld h,a", "ld (ix-3),l", "ld hl,0", "ld (de),a", "ret"), None),
    ("stored-global-again", ("ld (seed),hl", "ld hl,(seed)", "inc hl", "ret"), ("ld (seed),hl", "inc hl", "ret")),
    ("exchange-twice", ("ex de,hl", "ex de,hl", "add hl,de", "ret"), ("add hl,de", "ret")),
    ("mask-from-de", ("ex de,hl", "ld l,e", "ld a,d", "and 127", "ld h,a", "ret"), ("ld a,h", "and 127", "ld h,a", "ret")),
    ("mask-from-de: DE wanted", ("ex de,hl", "ld l,e", "ld a,d", "and 127", "ld h,a", "add hl,de", "ret"), None),
    ("a pair loaded with a one-letter name takes an address, not a register",
     ("call _ge", "ld a,h", "or l", "jp z,_2", "ld de,a", "ex de,hl", "ret", "_2:", "ld hl,0", "ret"),
     ("ld a,e", "sub l", "ld a,d", "sbc a,h", "jp po,$+5", "xor 128", "jp m,_2", "ld de,a", "ex de,hl", "ret", "_2:",
      "ld hl,0", "ret")),
    ("extended-char-shifted-8, xor-inline",
     ("ld a,(hl)", "ld l,a", "rlca", "sbc a,a", "ld h,a", "ex de,hl", "ld h,e", "ld l,0", "pop de", "call _xor", "ret"),
     ("ld a,(hl)", "ld h,a", "ld l,0", "pop de", "ld a,l", "xor e", "ld l,a", "ld a,h", "xor d", "ld h,a", "ret")),
    ("extended-char-masked, or-inline",
     ("ld a,(hl)", "ld l,a", "rlca", "sbc a,a", "ld h,a", "ex de,hl", "ld l,e", "ld h,0", "pop de", "call _or", "ret"),
     ("ld a,(hl)", "ld l,a", "ld h,0", "pop de", "ld a,l", "or e", "ld l,a", "ld a,h", "or d", "ld h,a", "ret")),
    ("extended-char-masked: not when the word is wanted in DE",
     ("ld a,(hl)", "ld l,a", "rlca", "sbc a,a", "ld h,a", "ex de,hl", "ld l,e", "ld h,0", "add hl,de", "ret"), None),
    ("and-inline", ("pop de", "call _and", "ret"), ("pop de", "ld a,l", "and e", "ld l,a", "ld a,h", "and d", "ld h,a", "ret")),
    ("low-mask-from-de, dead-sign-byte",
     ("ld l,d", "sra l", "ld a,d", "rla", "sbc a,a", "ld h,a", "ex de,hl", "ld a,e", "and 7", "ld l,a", "ld h,0", "ret"),
     ("ld l,d", "sra l", "ld a,l", "and 7", "ld l,a", "ld h,0", "ret")),
    ("dead-sign-byte: not when the high byte is wanted",
     ("ld l,d", "ld a,d", "rla", "sbc a,a", "ld h,a", "ret"), None),
    ("xor with a constant: the in-line form made from the constant's bytes",
     ("ex de,hl", "ld hl,4129", ";\tnote", "call _xor", "ret"),
     (";\tnote", "ld a,l", "xor 33", "ld l,a", "ld a,h", "xor 16", "ld h,a", "ret")),
    ("and with a constant in DE, its high byte 0",
     ("ld de,255", "call _and", "ld (x),de", "ret"), ("ld de,255", "ld h,0", "ld (x),de", "ret")),
    ("de-zero-jump-nz, frame-word-zero-test",
     ("ld e,(ix+10)", "ld d,(ix+11)", "ld hl,0", "or a", "sbc hl,de", "jp nz,_7", "ld hl,0", "ret", "_7:", "ld hl,1", "ret"),
     ("ld a,(ix+10)", "or (ix+11)", "jp nz,_7", "ld hl,0", "ret", "_7:", "ld hl,1", "ret")),
    ("de-zero-jump-z", ("ld hl,0", "or a", "sbc hl,de", "jp z,_7", "ld hl,0", "ret", "_7:", "ld hl,1", "ret"),
     ("ld a,d", "or e", "jp z,_7", "ld hl,0", "ret", "_7:", "ld hl,1", "ret")),
    ("de-zero-jump: not when the difference is wanted",
     ("ld hl,0", "or a", "sbc hl,de", "jp z,_7", "ret", "_7:", "ld hl,1", "ret"), None),
    ("a constant operand loaded before the left operand is popped",
     ("ex (sp),hl", "ld hl,7", "pop de", "call _mul", "ret"),
     ("ex (sp),hl", "pop de", "ld h,d", "ld l,e", "add hl,hl", "add hl,de", "add hl,hl", "add hl,de", "ret")),
    ("char-tested-loaded-again-z",
     ("ld l,(ix+6)", "ld h,(ix+7)", "ld a,(hl)", "or a", "jp z,_1", "ld l,(ix+6)", "ld h,(ix+7)", "ld a,(hl)", "ld (x),a",
      "_1:", "nop", "ret"),
     ("ld l,(ix+6)", "ld h,(ix+7)", "ld a,(hl)", "or a", "jp z,_1", "ld (x),a", "_1:", "nop", "ret")),
    ("char-tested-loaded-again-nz",
     ("ld l,(ix+6)", "ld h,(ix+7)", "ld a,(hl)", "or a", "jp nz,_1", "ld l,(ix+6)", "ld h,(ix+7)", "ld a,(hl)", "ld (x),a",
      "_1:", "nop", "ret"),
     ("ld l,(ix+6)", "ld h,(ix+7)", "ld a,(hl)", "or a", "jp nz,_1", "ld (x),a", "_1:", "nop", "ret")),
    ("char-tested-loaded-again: not another word",
     ("ld l,(ix+6)", "ld h,(ix+7)", "ld a,(hl)", "or a", "jp nz,_1", "ld l,(ix+4)", "ld h,(ix+5)", "ld a,(hl)", "ld (x),a",
      "_1:", "nop", "ret"), None),
    ("a constant mask, then compared with a constant: the mask's bytes, then the comparison on A",
     ("ld hl,119", "push hl", "ld hl,7", "pop de", "call _and", "push hl", "ld hl,197", "pop de", "call _gt", "ld a,h",
      "or l", "jp z,_16", "ld hl,1", "ret", "_16:", "ld hl,0", "ret"),
     ("ld de,119", "ld a,e", "and 7", "sub 198", "ld a,0", "rla", "ccf", "rra",
      "sbc a,128", "jp c,_16", "ld hl,1", "ret", "_16:", "ld hl,0", "ret")),
    ("a shift by a constant leaves the count in DE",
     ("ex de,hl", "ld hl,2", "call _asl", "add hl,de", "ret"), ("add hl,hl", "add hl,hl", "ld de,2", "add hl,de", "ret")),
    ("a conditional jump to a return: the conditional return",
     ("ld a,h", "or l", "jp z,_1", "ld hl,3", "_1:", "ret"), ("ld a,h", "or l", "ret z", "ld hl,3", "ret")),
    ("a jump to a return: not over an address counted from $",
     ("f:", "ld a,h", "jr z,$+5", "jp _1", "ld hl,3", "_1:", "ret"), None),
    ("sign-bit-test: not the sign flag", ("ld a,h", "and 128", "jp m,_1", "ld a,0", "call f", "_1:", "nop", "ret"), None),
    ("sign-bit-test: A wanted", ("ld a,h", "and 128", "jp z,_1", "ld a,0", "call f", "_1:", "ld l,a", "ret"), None),
    ("frame-sign-bit-test-de", ("ld e,(ix-2)", "ld d,(ix-1)", "ld a,d", "and 128", "jp z,_1", "ld a,0", "call f", "_1:", "nop", "ret"),
     ("bit 7,(ix-1)", "jp z,_1", "ld a,0", "call f", "_1:", "nop", "ret")),
    ("frame-sign-bit-test-hl", ("ld l,(ix+4)", "ld h,(ix+5)", "ld a,h", "and 128", "jp nz,_1", "ld a,0", "call f", "_1:", "ld hl,0", "ret"),
     ("bit 7,(ix+5)", "jp nz,_1", "ld a,0", "call f", "_1:", "ld hl,0", "ret")),
    ("frame-word-compared-with-constant",
     ("ld e,(ix-4)", "ld d,(ix-3)", "ld hl,-300", "ld a,e", "sub l", "ld a,d", "sbc a,h", "jp c,_1", "ld a,0", "call f", "_1:", "ld hl,0", "ret"),
     ("ld a,(ix-4)", "sub 212", "ld a,(ix-3)", "sbc a,254", "jp c,_1", "ld a,0", "call f", "_1:", "ld hl,0", "ret")),
    ("word-compared-with-constant",
     ("ld hl,258", "ld a,e", "sub l", "ld a,d", "sbc a,h", "jp c,_1", "ld a,0", "call f", "_1:", "ld hl,0", "ret"),
     ("ld a,e", "sub 2", "ld a,d", "sbc a,1", "jp c,_1", "ld a,0", "call f", "_1:", "ld hl,0", "ret")),
    ("word-compared-with-constant: HL wanted",
     ("ld hl,258", "ld a,e", "sub l", "ld a,d", "sbc a,h", "jp c,_1", "ld a,0", "call f", "_1:", "nop", "ret"), None),
    ("chars-equal-jump-nz",
     ("ld l,a", "rlca", "sbc a,a", "ld h,a", "push hl", "ld l,(ix+4)", "ld h,(ix+5)", "ld a,(hl)", "ld l,a", "rlca",
      "sbc a,a", "ld h,a", "pop de", "or a", "sbc hl,de", "jp nz,_1", "ld a,0", "call f", "_1:", "ld hl,0", "ret"),
     ("ld e,a", "ld l,(ix+4)", "ld h,(ix+5)", "ld a,(hl)", "cp e", "jp nz,_1", "ld a,0", "call f", "_1:", "ld hl,0", "ret")),
    ("chars-equal-jump-z",
     ("ld l,a", "rlca", "sbc a,a", "ld h,a", "push hl", "ld l,(ix+4)", "ld h,(ix+5)", "ld a,(hl)", "ld l,a", "rlca",
      "sbc a,a", "ld h,a", "pop de", "or a", "sbc hl,de", "jp z,_1", "ld a,0", "call f", "_1:", "ld hl,0", "ret"),
     ("ld e,a", "ld l,(ix+4)", "ld h,(ix+5)", "ld a,(hl)", "cp e", "jp z,_1", "ld a,0", "call f", "_1:", "ld hl,0", "ret")),
    ("chars-equal-jump: not the carry (the word only kept in DE)",
     ("ld l,a", "rlca", "sbc a,a", "ld h,a", "push hl", "ld l,(ix+4)", "ld h,(ix+5)", "ld a,(hl)", "ld l,a", "rlca",
      "sbc a,a", "ld h,a", "pop de", "or a", "sbc hl,de", "jp c,_1", "ld a,0", "call f", "_1:", "ld hl,0", "ret"),
     ("ld l,a", "rlca", "sbc a,a", "ld h,a", "ex de,hl", "ld l,(ix+4)", "ld h,(ix+5)", "ld a,(hl)", "ld l,a", "rlca",
      "sbc a,a", "ld h,a", "or a", "sbc hl,de", "jp c,_1", "ld a,0", "call f", "_1:", "ld hl,0", "ret")),
    ("char-equals-zero-jump-z",
     ("ld l,a", "rlca", "sbc a,a", "ld h,a", "ex de,hl", "ld hl,0", "or a", "sbc hl,de", "jp z,_1", "ld a,0", "call f", "_1:", "ld hl,0", "ret"),
     ("or a", "jp z,_1", "ld a,0", "call f", "_1:", "ld hl,0", "ret")),
    ("char-equals-zero-jump-nz",
     ("ld l,a", "rlca", "sbc a,a", "ld h,a", "ex de,hl", "ld hl,0", "or a", "sbc hl,de", "jp nz,_1", "ld a,0", "call f", "_1:", "ld hl,0", "ret"),
     ("or a", "jp nz,_1", "ld a,0", "call f", "_1:", "ld hl,0", "ret")),
    ("char-equals-constant-jump-z",
     ("ld l,a", "rlca", "sbc a,a", "ld h,a", "ex de,hl", "ld hl,-3", "or a", "sbc hl,de", "jp z,_1", "ld a,0", "call f", "_1:", "ld hl,0", "ret"),
     ("cp 253", "jp z,_1", "ld a,0", "call f", "_1:", "ld hl,0", "ret")),
    ("char-equals-constant-jump-nz",
     ("ld l,a", "rlca", "sbc a,a", "ld h,a", "ex de,hl", "ld hl,100", "or a", "sbc hl,de", "jp nz,_1", "ld a,0", "call f", "_1:", "ld hl,0", "ret"),
     ("cp 100", "jp nz,_1", "ld a,0", "call f", "_1:", "ld hl,0", "ret")),
    ("char-equals-constant: not beyond a char",
     ("ld l,a", "rlca", "sbc a,a", "ld h,a", "ex de,hl", "ld hl,200", "or a", "sbc hl,de", "jp nz,_1", "ld a,0", "call f", "_1:", "ld hl,0", "ret"),
     None),
]
for n in (7, 8, 9, 10):
    pops = ("inc sp",) * (n % 2) + ("pop bc",) * (n // 2)
    pushes = ("dec sp",) * (n % 2) + ("push bc",) * (n // 2)
    CASES.append(("release-%d: DE wanted" % n,
                  ("call f", "ex de,hl", "ld hl,%d" % n, "add hl,sp", "ld sp,hl", "ex de,hl", "add hl,de", "pop bc", "ret"),
                  ("call f",) + pops + ("add hl,de", "pop bc", "ret")))
    CASES.append(("release-%d-de: BC wanted by the caller" % n,
                  ("call f", "ex de,hl", "ld hl,%d" % n, "add hl,sp", "ld sp,hl", "ex de,hl", "ret"),
                  ("call f",) + tuple(x.replace("bc", "de") for x in pops) + ("ret",)))
    CASES.append(("release-%d-de after a count" % n,
                  ("ld a,0", "call f", "ex de,hl", "ld hl,%d" % n, "add hl,sp", "ld sp,hl", "ex de,hl", "ret"),
                  ("ld a,0", "call f",) + tuple(x.replace("bc", "de") for x in pops) + ("ret",)))
    CASES.append(("reserve-%d" % n, ("f:", "ex de,hl", "ld hl,-%d" % n, "add hl,sp", "ld sp,hl", "ex de,hl", "ret"),
                  ("f:",) + pushes + ("ret",)))
# Signed comparisons and their test: the sign of the difference, corrected on overflow.
for name, (a, b, c, d, yes, no) in {"lt": ("e", "l", "d", "h", "m", "p"), "ge": ("e", "l", "d", "h", "p", "m"),
                                    "gt": ("l", "e", "h", "d", "m", "p"), "le": ("l", "e", "h", "d", "p", "m")}.items():
    for sense, cond in (("true", yes), ("false", no)):
        CASES.append(("%s-jump-if-%s" % (name, sense), compare("_" + name, "jp nz," if sense == "true" else "jp z,"),
                      compared(("ld a," + a, "sub " + b, "ld a," + c, "sbc a," + d, "jp po,$+5", "xor 128",
                                "jp %s,_2" % cond))))
# ... and with a constant on the right: biased by 32768, compared as unsigned
# bytes (the high byte biased on its way through the carry: rla, ccf, rra);
# x > k and x <= k are x >= k + 1 and x < k + 1, but for k = 32767.
def biased(lo_reg, hi_reg, k):
    return ("ld a," + lo_reg, "sub %d" % (k & 255), "ld a," + hi_reg, "rla", "ccf", "rra",
            "sbc a,%d" % (((k + 32768) >> 8) & 255))


def constant_test(before, name, k, sense):
    return before + ("ld hl,%d" % k, "call _" + name, "ld a,h", "or l",
                     "jp %s,_2" % ("nz" if sense == "true" else "z"), "ld hl,1", "ret", "_2:", "ld hl,0", "ret")


TAIL = ("ld hl,1", "ret", "_2:", "ld hl,0", "ret")
for name, k, yes, no in (("lt", 800, "c", "nc"), ("ge", -1, "nc", "c"), ("gt", 300, "nc", "c"), ("le", -32768, "c", "nc")):
    below = name in ("gt", "le")
    for sense, cond in (("true", yes), ("false", no)):
        CASES.append(("%s-constant-%sjump-if-%s" % (name, "below-max-" if below else "", sense),
                      constant_test(("ex de,hl",), name, k, sense),
                      biased("l", "h", k + below) + ("jp %s,_2" % cond,) + TAIL))
for name, yes, no in (("gt", "c", "nc"), ("le", "nc", "c")):
    hi = ((32767 + 32768) >> 8) & 255
    for sense, cond in (("true", yes), ("false", no)):
        CASES.append(("%s-constant-jump-if-%s: 32767" % (name, sense),
                      constant_test(("ex de,hl",), name, 32767, sense),
                      ("ld a,h", "xor 128", "ld h,a", "ld a,255", "sub l", "ld a,%d" % hi, "sbc a,h",
                       "jp %s,_2" % cond) + TAIL))
# ... with the left operand already in DE; a copy of BC made only for it is
# compared in BC.
for name, k, yes, no, load in (("lt", 2, "c", "nc", "pop de"), ("ge", -1, "nc", "c", "bc"),
                               ("gt", 300, "nc", "c", "bc"), ("le", -32768, "c", "nc", "pop de")):
    below = name in ("gt", "le")
    e, d = ("c", "b") if load == "bc" else ("e", "d")
    before = ("ld e,c", "ld d,b") if load == "bc" else ("pop de",)
    after = () if load == "bc" else ("pop de",)
    for sense, cond in (("true", yes), ("false", no)):
        CASES.append(("%s-constant-de-%sjump-if-%s%s" % (name, "below-max-" if below else "", sense,
                                                        ", copy-compared-left-biased" if load == "bc" else ""),
                      constant_test(before, name, k, sense),
                      after + biased(e, d, k + below) + ("jp %s,_2" % cond,) + TAIL))
for name, yes, no in (("gt", "m", "p"), ("le", "p", "m")):
    for sense, cond in (("true", yes), ("false", no)):
        CASES.append(("%s-constant-de-jump-if-%s: 32767" % (name, sense),
                      constant_test(("pop de",), name, 32767, sense),
                      ("pop de", "ld a,255", "sub e", "ld a,127", "sbc a,d", "jp po,$+5", "xor 128",
                       "jp %s,_2" % cond) + TAIL))
CASES += [
    ("lt-constant: not when DE is wanted (the general form then)",
     ("ex de,hl", "ld hl,5", "call _lt", "ld a,h", "or l", "jp z,_2", "ex de,hl", "ret", "_2:", "ld hl,0", "ret"),
     ("ex de,hl", "ld a,e", "sub 5", "ld a,d", "rla", "ccf", "rra", "sbc a,128", "jp nc,_2",
      "ex de,hl", "ret", "_2:", "ld hl,0", "ret")),
    ("lt-constant: not an address", ("ex de,hl", "ld hl,_0", "call _lt", "ld a,h", "or l", "jp z,_2", "ld hl,1",
                                     "ret", "_2:", "ld hl,0", "ret"),
     ("ex de,hl", "ld hl,_0", "ld a,e", "sub l", "ld a,d", "sbc a,h", "jp po,$+5", "xor 128", "jp p,_2",
      "ld hl,1", "ret", "_2:", "ld hl,0", "ret")),
    ("push-frame-load-pop, frame-load-into-de",
     ("push hl", "ld l,(ix+4)", "ld h,(ix+5)", "pop de", "call _sub", "ret"),
     ("ld e,(ix+4)", "ld d,(ix+5)", "or a", "sbc hl,de", "ret")),
    ("constant-into-de", ("push hl", "ld l,(ix-2)", "ld h,(ix-1)", "pop de", "add hl,de", "ret"),
     ("ex de,hl", "ld l,(ix-2)", "ld h,(ix-1)", "add hl,de", "ret")),
    ("constant-into-de", ("ld hl,flags", "ex de,hl", "ld l,(ix-2)", "ld h,(ix-1)", "add hl,de", "ret"),
     ("ld de,flags", "ld l,(ix-2)", "ld h,(ix-1)", "add hl,de", "ret")),
    ("post-inc-frame-word",
     ("ld l,(ix+4)", "ld h,(ix+5)", "inc hl", "ld (ix+4),l", "ld (ix+5),h", "dec hl", "ret"),
     ("ld l,(ix+4)", "ld h,(ix+5)", "inc (ix+4)", "jr nz,$+5", "inc (ix+5)", "ret")),
    ("frame-loads-swapped", ("ld l,(ix-2)", "ld h,(ix-1)", "ex de,hl", "ld l,(ix+4)", "ld h,(ix+5)", "add hl,de", "ret"),
     ("ld e,(ix-2)", "ld d,(ix-1)", "ld l,(ix+4)", "ld h,(ix+5)", "add hl,de", "ret")),
    ("frame-load-then-constant", ("ld l,(ix-2)", "ld h,(ix-1)", "ex de,hl", "ld hl,7", "add hl,de", "ret"),
     ("ld e,(ix-2)", "ld d,(ix-1)", "ld hl,7", "add hl,de", "ret")),
    ("frame-words-compared",
     ("ld l,(ix-2)", "ld h,(ix-1)", "ex de,hl", "ld l,(ix+4)", "ld h,(ix+5)", "call _lt", "ld a,h", "or l",
      "jp z,_2", "ld hl,1", "ret", "_2:", "ld hl,0", "ret"),
     ("ld a,(ix-2)", "sub (ix+4)", "ld a,(ix-1)", "sbc a,(ix+5)", "jp po,$+5", "xor 128", "jp p,_2", "ld hl,1", "ret",
      "_2:", "ld hl,0", "ret")),
    ("a value exchanged into HL and overwritten there is not read",
     ("ex de,hl", "ld hl,3", "ld a,l", "ld (de),a", "ex de,hl", "ld hl,0", "ret"),
     ("ld (hl),3", "ex de,hl", "ld hl,0", "ret")),
    ("dead-frame-load", ("ld l,(ix+4)", "ld h,(ix+5)", "ld hl,0", "ret"), ("ld hl,0", "ret")),
    ("sub-inline", ("call _sub", "ret"), ("ex de,hl", "or a", "sbc hl,de", "ret")),
    ("store-constant-char", ("ex de,hl", "ld hl,-1", "call _pchar", "ld hl,0", "ret"), ("ld (hl),255", "ld hl,0", "ret")),
    ("store-constant-char: not when the value is wanted", ("ex de,hl", "ld hl,1", "call _pchar", "ret"),
     ("ex de,hl", "ld hl,1", "ld a,l", "ld (de),a", "ret")),
    ("stored-char-again, char-back, char-test-true",
     ("pop de", "call _pchar", "ld a,l", "call _sxt", "ld a,h", "or l", "jp nz,_2", "ld hl,1", "ret", "_2:",
      "ld hl,0", "ret"),
     ("pop de", "ld a,l", "ld (de),a", "or a", "jp nz,_2", "ld hl,1", "ret", "_2:", "ld hl,0", "ret")),
    ("char-test-false",
     ("ld a,(x)", "call _sxt", "ld a,h", "or l", "jp z,_2", "ld hl,1", "ret", "_2:", "ld hl,0", "ret"),
     ("ld a,(x)", "or a", "jp z,_2", "ld hl,1", "ret", "_2:", "ld hl,0", "ret")),
    ("dead-dec", ("dec hl", "ld hl,0", "ret"), ("ld hl,0", "ret")),
    ("dead-dec: not a value returned", ("dec hl", "ret"), None),
    ("dead-inc", ("inc hl", "ld hl,(x)", "ret"), ("ld hl,(x)", "ret")),
    ("inc-frame-word", ("ld l,(ix-2)", "ld h,(ix-1)", "inc hl", "ld (ix-2),l", "ld (ix-1),h", "ld hl,0", "ret"),
     ("inc (ix-2)", "jr nz,$+5", "inc (ix-1)", "ld hl,0", "ret")),
    ("inc-frame-word: not when the value is wanted",
     ("ld l,(ix+4)", "ld h,(ix+5)", "inc hl", "ld (ix+4),l", "ld (ix+5),h", "ret"), None),
    ("gchar-test-false", ("call _gchar", "ld a,h", "or l", "jp z,_2", "ld hl,1", "ret", "_2:", "ld hl,0", "ret"),
     ("ld a,(hl)", "or a", "jp z,_2", "ld hl,1", "ret", "_2:", "ld hl,0", "ret")),
    ("gchar-test-true", ("call _gchar", "ld a,h", "or l", "jp nz,_2", "ld hl,1", "ret", "_2:", "ld hl,0", "ret"),
     ("ld a,(hl)", "or a", "jp nz,_2", "ld hl,1", "ret", "_2:", "ld hl,0", "ret")),
    ("a test after a skip over one instruction is followed",
     ("call _gchar", "ld a,h", "or l", "jp z,_2", "inc (ix+2)", "jr nz,$+5", "inc (ix+3)", "ld hl,1", "ret",
      "_2:", "ld hl,0", "ret"),
     ("ld a,(hl)", "or a", "jp z,_2", "inc (ix+2)", "jr nz,$+5", "inc (ix+3)", "ld hl,1", "ret", "_2:", "ld hl,0",
      "ret")),
    ("a skip over something else is not followed",
     ("call _gchar", "ld a,h", "or l", "jp z,_2", "jr nz,$+5", "ld hl,1", "ret", "_2:", "ld hl,0", "ret"),
     ("ld a,(hl)", "ld l,a", "rlca", "sbc a,a", "ld h,a", "or l", "jp z,_2", "jr nz,$+5", "ld hl,1", "ret", "_2:",
      "ld hl,0", "ret")),
]
# The same comparisons where the result is returned when the jump is not
# taken: the compare-and-branch, and the result as a constant on the way on.
for what, before, after in list(CASES):
    m = re.match(r"^(u?(lt|le|gt|ge)|eq|ne)-jump-if-(true|false)$", what)
    if m and before[:4] == ("pop de", "call _" + m.group(1), "ld a,h", "or l"):
        result = "0" if m.group(3) == "true" else "1"
        CASES.append((what + "-result-below", before[:5] + ("ret", "_2:", "ld hl,0", "ret"),
                      after[:-5] + ("ld hl," + result, "ret", "_2:", "ld hl,0", "ret")))
        CASES.append((what + "-result-below: not when the result is wanted both ways",
                      before[:5] + ("ret", "_2:", "inc hl", "ret"), None))
        taken = "1" if m.group(3) == "true" else "0"
        CASES.append((what + "-result-at-target", before[:5] + ("ld hl,0", "ret", "_2:", "nop", "ret"),
                      after[:-6] + ("ld hl," + taken, after[-6], "ld hl,0", "ret", "_2:", "nop", "ret")))
CASES += [
    ("frame-store-zero", ("ld hl,0", "ld (ix-2),l", "ld (ix-1),h", "ld hl,1", "ret"),
     ("xor a", "ld (ix-2),a", "ld (ix-1),a", "ld hl,1", "ret")),
    ("frame-store-constant", ("ld hl,-2", "ld (ix+4),l", "ld (ix+5),h", "ld hl,1", "ret"),
     ("ld (ix+4),254", "ld (ix+5),255", "ld hl,1", "ret")),
    ("frame-store-constant: not when HL is wanted", ("ld hl,300", "ld (ix+4),l", "ld (ix+5),h", "ld (g),hl", "ret"), None),
    ("char-constant-stored-at-address", ("ld de,flags", "ld hl,0", "ld a,l", "ld (de),a", "ld hl,1", "ret"),
     ("ld a,0", "ld (flags),a", "ld hl,1", "ret")),
    ("address-plus-1", ("ld hl,flags", "inc hl", "ld (hl),0", "ret"), ("ld hl,flags+1", "ld (hl),0", "ret")),
    ("frame-copy-compared-left", ("ld e,(ix-4)", "ld d,(ix-3)", "ld a,e", "sub 8", "ld a,d", "sbc a,0", "jp c,_1", "ld a,0", "call f", "_1:", "ld hl,0", "ret"),
     ("ld a,(ix-4)", "sub 8", "ld a,(ix-3)", "sbc a,0", "jp c,_1", "ld a,0", "call f", "_1:", "ld hl,0", "ret")),
    ("copy-compared-left", ("ld e,c", "ld d,b", "ld a,e", "sub 8", "ld a,d", "sbc a,0", "jp c,_1", "ld a,0", "call f",
                            "_1:", "ld hl,0", "ret"),
     ("ld a,c", "sub 8", "ld a,b", "sbc a,0", "jp c,_1", "ld a,0", "call f", "_1:", "ld hl,0", "ret")),
    ("copy-compared-right", ("ld e,c", "ld d,b", "ld a,8", "sub e", "ld a,0", "sbc a,d", "jp c,_1", "ld a,0", "call f",
                             "_1:", "ld hl,0", "ret"),
     ("ld a,8", "sub c", "ld a,0", "sbc a,b", "jp c,_1", "ld a,0", "call f", "_1:", "ld hl,0", "ret")),
    ("copy-compared-left-biased-hl",
     ("ld l,c", "ld h,b", "ld a,l", "sub 8", "ld a,h", "rla", "ccf", "rra", "sbc a,128", "jp c,_1", "ld a,0", "call f",
      "_1:", "ld hl,0", "ret"),
     ("ld a,c", "sub 8", "ld a,b", "rla", "ccf", "rra", "sbc a,128", "jp c,_1", "ld a,0", "call f", "_1:", "ld hl,0",
      "ret")),
    ("copy-compared-left-biased-hl, biased-low-zero",
     ("ld l,c", "ld h,b", "ld a,l", "sub 0", "ld a,h", "rla", "ccf", "rra", "sbc a,130", "jp c,_1", "ld a,0", "call f",
      "_1:", "ld hl,0", "ret"),
     ("ld a,b", "xor 128", "sub 130", "jp c,_1", "ld a,0", "call f", "_1:", "ld hl,0", "ret")),
    ("frame-copy-compared-left-biased-hl, frame-biased-low-zero",
     ("ld l,(ix-2)", "ld h,(ix-1)", "ld a,l", "sub 0", "ld a,h", "rla", "ccf", "rra", "sbc a,126", "jp c,_1", "ld a,0",
      "call f", "_1:", "ld hl,0", "ret"),
     ("ld a,(ix-1)", "xor 128", "sub 126", "jp c,_1", "ld a,0", "call f", "_1:", "ld hl,0", "ret")),
    ("push-before-frame-reset", ("pop hl", "push hl", "ld sp,ix", "pop ix", "ret"), ("pop hl", "ld sp,ix", "pop ix", "ret")),
    ("push-pop-same", ("push hl", "pop hl", "inc hl", "ret"), ("inc hl", "ret")),
    ("dead-copy-to-de", ("pop hl", "ld d,h", "ld e,l", "ret"), ("pop hl", "ret")),
    ("dead-copy-to-de: not when DE is read", ("pop hl", "ld d,h", "ld e,l", "add hl,de", "ret"), None),
    ("frame-copy-compared-left-biased",
     ("ld e,(ix-4)", "ld d,(ix-3)", "ld a,e", "sub 8", "ld a,d", "rla", "ccf", "rra", "sbc a,128", "jp c,_1", "ld a,0",
      "call f", "_1:", "ld hl,0", "ret"),
     ("ld a,(ix-4)", "sub 8", "ld a,(ix-3)", "rla", "ccf", "rra", "sbc a,128", "jp c,_1", "ld a,0", "call f", "_1:",
      "ld hl,0", "ret")),
    ("frame-copy-compared-right", ("ld e,(ix+4)", "ld d,(ix+5)", "ld a,8", "sub e", "ld a,0", "sbc a,d", "jp c,_1", "ld a,0", "call f", "_1:", "ld hl,0", "ret"),
     ("ld a,8", "sub (ix+4)", "ld a,0", "sbc a,(ix+5)", "jp c,_1", "ld a,0", "call f", "_1:", "ld hl,0", "ret")),
    ("copy-bit-tested-de", ("ld e,c", "ld d,b", "bit 7,d", "jp z,_1", "ld a,0", "call f", "_1:", "ld hl,0", "ret"), ("bit 7,b", "jp z,_1", "ld a,0", "call f", "_1:", "ld hl,0", "ret")),
    ("copy-bit-tested-de: not when DE is wanted", ("ld e,c", "ld d,b", "bit 7,d", "jp z,_1", "add hl,de", "ld a,0", "call f", "_1:", "ld hl,0", "ret"), None),
    ("copy-bit-tested-hl", ("ld l,c", "ld h,b", "bit 6,h", "jp z,_1", "ld a,0", "call f", "_1:", "ld hl,1", "ret"),
     ("bit 6,b", "jp z,_1", "ld a,0", "call f", "_1:", "ld hl,1", "ret")),
    ("frame-high-byte-taken", ("ld e,(ix-2)", "ld d,(ix-1)", "ld l,d", "ld h,0", "ret"), ("ld l,(ix-1)", "ld h,0", "ret")),
    ("bc-doubled", ("ld l,c", "ld h,b", "add hl,hl", "ld c,l", "ld b,h", "ld hl,0", "ret"), ("sla c", "rl b", "ld hl,0", "ret")),
    ("bc-doubled: not when HL is wanted", ("ld l,c", "ld h,b", "add hl,hl", "ld c,l", "ld b,h", "ret"), None),
    ("bc-biased", ("ld l,c", "ld h,b", "ld a,h", "xor 128", "ld h,a", "ld a,l", "sub 0", "ld a,h", "sbc a,130", "jp c,_1", "ld a,0", "call f", "_1:", "ld hl,0", "ret"),
     ("ld a,b", "xor 128", "ld h,a", "ld a,c", "sub 0", "ld a,h", "sbc a,130", "jp c,_1", "ld a,0", "call f", "_1:", "ld hl,0", "ret")),
    ("constant-difference", ("ld de,4000", "ld hl,2000", "ex de,hl", "or a", "sbc hl,de", "ret"), ("ld hl,2000", "ret")),
    ("constant-difference: below zero", ("ld de,1", "ld hl,3", "ex de,hl", "or a", "sbc hl,de", "ret"), ("ld hl,65534", "ret")),
    ("constant-difference: not when DE is wanted", ("ld de,4000", "ld hl,2000", "ex de,hl", "or a", "sbc hl,de", "add hl,de", "ret"), None),
    ("constant-sum", ("ld hl,-1", "ld de,300", "add hl,de", "ret"), ("ld hl,299", "ret")),
    ("zero-kept-in-a", ("xor a", "ld (ix-4),a", "ld (ix-3),a", "xor a", "ld (ix-2),a", "ld (ix-1),a", "ld hl,0", "ret"),
     ("xor a", "ld (ix-4),a", "ld (ix-3),a", "ld (ix-2),a", "ld (ix-1),a", "ld hl,0", "ret")),
    ("bc-pushed", ("ld l,c", "ld h,b", "push hl", "ld hl,buf", "push hl", "call f", "pop de", "pop de", "ret"),
     ("push bc", "ld hl,buf", "push hl", "call f", "pop de", "pop de", "ret")),
    ("bc-pushed: not when HL is wanted", ("ld l,c", "ld h,b", "push hl", "call f", "pop de", "ret"), None),
    ("bc-pushed-popped", ("push bc", "ld hl,buf", "pop de", "ld (hl),e", "ret"),
     ("ld e,c", "ld d,b", "ld hl,buf", "ld (hl),e", "ret")),
    ("bc-pushed-popped-global", ("push bc", "ld hl,(g)", "pop de", "add hl,de", "ret"),
     ("ld e,c", "ld d,b", "ld hl,(g)", "add hl,de", "ret")),
    ("copied-back-from-bc", ("ld c,l", "ld b,h", "ld l,c", "ld h,b", "push hl", "call f", "pop de", "ret"),
     ("ld c,l", "ld b,h", "push hl", "call f", "pop de", "ret")),
    ("constant-pushed-again", ("ld hl,buf", "push hl", "ld hl,buf", "push hl", "call f", "pop de", "pop de", "ret"),
     ("ld hl,buf", "push hl", "push hl", "call f", "pop de", "pop de", "ret")),
    ("drop-two-keep-result", ("call f", "pop de", "ex (sp),hl", "pop de", "ld h,d", "ld l,e", "add hl,hl", "add hl,de", "ret"),
     ("call f", "pop de", "pop de", "ld d,h", "ld e,l", "add hl,hl", "add hl,de", "ret")),
    ("word-fetched-into-bc", ("ld hl,6", "add hl,sp", "ld a,(hl)", "inc hl", "ld h,(hl)", "ld l,a", "ld c,l", "ld b,h", "ld hl,0", "ret"),
     ("ld hl,6", "add hl,sp", "ld c,(hl)", "inc hl", "ld b,(hl)", "ld hl,0", "ret")),
    ("pair-stored-in-frame", ("ld l,c", "ld h,b", "ld (ix-2),l", "ld (ix-1),h", "ld hl,0", "ret"),
     ("ld (ix-2),c", "ld (ix-1),b", "ld hl,0", "ret")),
    ("bc-into-de-stepped", ("ld l,c", "ld h,b", "inc bc", "ex de,hl", "ld l,(ix+6)", "ld h,(ix+7)", "ld a,(hl)", "ld (de),a", "ret"),
     ("ld e,c", "ld d,b", "inc bc", "ld l,(ix+6)", "ld h,(ix+7)", "ld a,(hl)", "ld (de),a", "ret")),
    ("bc-word-index", ("ld l,c", "ld h,b", "add hl,hl", "ld de,tab", "add hl,de", "ld a,(hl)", "inc hl", "ld h,(hl)", "ld l,a", "ret"),
     ("ld hl,tab", "add hl,bc", "add hl,bc", "ld a,(hl)", "inc hl", "ld h,(hl)", "ld l,a", "ret")),
    ("de-word-index", ("ld l,e", "ld h,d", "add hl,hl", "ld de,tab", "add hl,de", "ld (hl),0", "ld hl,0", "ret"),
     ("ld hl,tab", "add hl,de", "add hl,de", "ld (hl),0", "ld hl,0", "ret")),
    ("de-word-index: not when DE is wanted", ("ld l,e", "ld h,d", "add hl,hl", "ld de,tab", "add hl,de", "ex de,hl", "ret"), None),
    ("word-stored-through-de", ("pop de", "ld a,l", "ld (de),a", "inc de", "ld a,h", "ld (de),a", "ld hl,0", "ret"),
     ("pop de", "ex de,hl", "ld (hl),e", "inc hl", "ld (hl),d", "ld hl,0", "ret")),
    ("word-stored-through-de: not when the value is wanted", ("pop de", "ld a,l", "ld (de),a", "inc de", "ld a,h", "ld (de),a", "ret"), None),
    # A multiplication by a constant: in line up to 12 instructions; longer
    # only when no call of the routine is left in the file.
    ("a long multiplication in line when it is the file's last",
     ("ex de,hl", "ld hl,1000", "call _mul", "ret"),
     ("ex de,hl", "ld h,d", "ld l,e") + tuple(x for bit in "111101000" for x in (("add hl,hl", "add hl,de") if bit == "1" else ("add hl,hl",))) + ("ret",)),
    ("a long multiplication stays a call while another call is left",
     ("ex de,hl", "ld hl,1000", "call _mul", "ex de,hl", "ld hl,(g)", "call _mul", "ret"), None),
]
CASES.append(("release: not 11 bytes (no smaller)",
              ("ex de,hl", "ld hl,11", "add hl,sp", "ld sp,hl", "ex de,hl", "ret"), None))


# The run-time routines that are always written in line, as they come out.
INLINE = {
    "\tcall\t_gint\n": asm("ld a,(hl)", "inc hl", "ld h,(hl)", "ld l,a"),
    "\tcall\t_gchar\n": asm("ld a,(hl)", "ld l,a", "rlca", "sbc a,a", "ld h,a"),
    "\tcall\t_sxt\n": asm("ld l,a", "rlca", "sbc a,a", "ld h,a"),
    "\tcall\t_pchar\n": asm("ld a,l", "ld (de),a"),
    "\tcall\t_sub\n": asm("ex de,hl", "or a", "sbc hl,de"),
    "\tcall\t_pint\n": asm("ld a,l", "ld (de),a", "inc de", "ld a,h", "ld (de),a"),
}


def inlined(text):
    """The text with the routines that are always written in line so written."""
    return "".join(INLINE.get(l + "\n", l + "\n") for l in text.split("\n")[:-1]) if text.endswith("\n") else text


def rules_in_use():
    with open(RULES) as f:
        return {l.split()[1] for l in f if l.startswith("rule ")}


def each_rule():
    tested = set()
    for what, before, after in CASES:
        text = asm(*before)
        want = inlined(text if after is None else asm(*after))
        r = copt(text, extra=("-s",))
        check(r.returncode == 0, f"{what}: status 0, got {r.returncode}: {r.stderr}")
        if r.stdout != want:
            print(f"--- {what}: input\n{text}--- expected\n{want}--- got\n{r.stdout}---")
        check(r.stdout == want, what)
        tested |= {line.split("\t")[1] for line in r.stderr.splitlines() if "\t" in line}
    untested = rules_in_use() - tested
    check(not untested, f"every rule of RULES applied by some case; not: {sorted(untested)}")


def rules_format():
    with tempfile.TemporaryDirectory() as tmp:
        def rules(text, name="R"):
            p = os.path.join(tmp, name)
            with open(p, "w") as f:
                f.write(text)
            return p

        # Variables: the same text again, a part of an operand, "%%", {expressions}, ranges.
        r = rules("# test\nrule same\n  ld %r,%v\n  ld %r,%v\n=>\n  ld %r,%v\n\n"
                  "rule sum\n  ld hl,%a\n  ld de,%b\n=>\n  ld hl,{(%a+%b)*2-1}\nif %a in 0..9\nif %b not in 3..4\n\n"
                  "rule pct\n  .db %%%x\n=>\n  .db %x\n")
        cases = [
            (("ld b,c", "ld b,c", "ld b,d", "ld b,d2"), ("ld b,c", "ld b,d", "ld b,d2")),
            (("ld hl,2", "ld de,5"), ("ld hl,13",)),
            (("ld hl,2", "ld de,3"), None),
            (("ld hl,12", "ld de,5"), None),
            (("ld hl,x", "ld de,5"), None),
            (("\t.db\t%101",), ("\t.db\t101",)),
        ]
        got = copt(asm("ld hl,1"), rules("rule deep\n ld hl,%n\n=>\n ld hl,{" + "(" * 100000 + "%n" + ")" * 100000 + "}\n", "deep"))
        check(got.returncode == 0 and got.stdout == asm("ld hl,1"), "a too deeply nested {expression} does not apply")
        for before, after in cases:
            text = asm(*before)
            got = copt(text, r)
            check(got.returncode == 0 and got.stdout == (text if after is None else asm(*after)),
                  f"custom rules on {before}: got {got.stdout!r} {got.stderr!r}")
        # Rules after a "phase" line wait until the ones before it are done.
        r2 = rules("rule a\n ld a,1\n=>\n ld a,2\n\nphase\n\nrule b\n ld hl,1\n ld a,1\n=>\n nop\n")
        got = copt(asm("ld hl,1", "ld a,1"), r2)
        check(got.stdout == asm("ld hl,1", "ld a,2"), "a later phase waits: %r" % got.stdout)
        r2 = rules("rule early\n ld hl,1\n=>\n ld hl,2\n\nphase\nrule late\n ld hl,2\n=>\n ld hl,3\n")
        got = copt(asm("ld hl,1", "ret"), r2)
        check(got.stdout == asm("ld hl,3", "ret"), "a later phase comes: %r" % got.stdout)
        # A line without a final line end stays so; CRLF lines are matched.
        got = subprocess.run([COPT, rules("rule j\n jp %l\n %l:\n=>\n %l:\n nop\n")],
                             input=b"\tjp\t_1\r\n_1:\r\n\tret", capture_output=True, timeout=60)
        check(got.stdout == b"_1:\r\n\tnop\r\n\tret", f"CR LF and no final line end: {got.stdout!r}")
        # Rules that never stop rewriting are stopped, with a warning.
        got = copt(asm("nop", "ret"), rules("rule loop\n nop\n=>\n nop\n"))
        check(got.returncode == 0 and got.stdout == asm("nop", "ret") and "kept rewriting" in got.stderr,
              f"endless rules stopped: {got.returncode} {got.stderr!r}")
        # Faulty rules files.
        bad = [
            ("rule a\n nop\n", "R:3: error: rule \"a\" has no \"=>\" line"),
            ("rule a\n=>\n nop\n", "R:1: error: rule \"a\" has no pattern lines"),
            ("rule a\n nop\nif unused a\n=>\n", "R:3: error: a condition before \"=>\""),
            ("rule a\n nop\n=>\nif unused x\n", "R:4: error: unknown register \"x\""),
            ("rule a\n nop\n=>\nif sometimes\n", "R:4: error: unknown condition \"if sometimes\""),
            ("rule a\n nop\n=>\nif %n in 1-2\n", "R:4: error: expected \"if %VAR in LOW..HIGH\""),
            ("rule a\n nop\n=>\nif unused a\n nop\n", "R:5: error: a replacement line after a condition"),
            ("rule a\n nop\n=>\n=>\n", "R:4: error: a second \"=>\""),
            ("\n nop\n", "R:2: error: line outside a rule (a rule starts with \"rule NAME\")"),
            ("rule\n", "R:1: error: a rule needs a name"),
        ]
        for text, msg in bad:
            p = rules(text)
            got = subprocess.run([COPT, "R"], input="\tnop\n", capture_output=True, text=True, cwd=tmp)
            check(got.returncode == 2 and got.stderr.strip() == msg and got.stdout == "",
                  f"rules error {msg!r}: got {got.returncode} {got.stderr.strip()!r}")
            del p


def command_line():
    got = subprocess.run([COPT], input="", capture_output=True, text=True)
    check(got.returncode == 2 and "usage: copt" in got.stderr, "no rules file: usage, status 2")
    got = subprocess.run([COPT, "--help"], capture_output=True, text=True)
    check(got.returncode == 0 and "usage: copt" in got.stdout, "--help: status 0")
    got = subprocess.run([COPT, "/nonexistent/RULES"], input="", capture_output=True, text=True)
    check(got.returncode == 2 and "cannot read the rules file /nonexistent/RULES" in got.stderr,
          "missing rules file reported")
    got = copt("")
    check(got.returncode == 0 and got.stdout == "", "empty input gives empty output")


each_rule()
rules_format()
command_line()
if failures:
    print(f"{len(failures)} failure(s)")
    sys.exit(1)
print("all passed")
