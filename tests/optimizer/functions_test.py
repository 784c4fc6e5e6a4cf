#!/usr/bin/env python3
"""The whole-function pass of copt on small programs compiled by drav: which
local goes to BC, when BC is saved, when the count of arguments in A is
dropped, and which functions are left to the rules. Running programs are
checked by same_results.py (tests/optimizer/programs among them).

Also: each run-time routine that the pass counts on to keep BC does so.

usage: functions_test.py COPT RULES DRAV RUNTIME_FILE FUNCTIONS_SOURCE
"""
import os
import re
import subprocess
import sys
import tempfile

COPT, RULES, DRAV, RUNTIME, SOURCE = (os.path.abspath(a) for a in sys.argv[1:6])
failures = []


def check(cond, what):
    if not cond:
        failures.append(what)
        print("FAIL:", what)


def optimize(source, options=()):
    """The report lines of copt -v by function, and each function's lines."""
    with tempfile.TemporaryDirectory() as d:
        with open(os.path.join(d, "t.c"), "w") as f:
            f.write(source)
        r = subprocess.run([DRAV, *options, "-mTI86", "t.c"], cwd=d, capture_output=True, text=True, timeout=60)
        if r.returncode != 0:
            return None, None
        with open(os.path.join(d, "t.asm")) as f:
            text = f.read()
    r = subprocess.run([COPT, "-v", RULES], input=text, capture_output=True, text=True, timeout=60)
    report = {}
    for line in r.stderr.splitlines():
        name, _, what = line.partition(": ")
        if what and not name[0].isdigit():
            report[name] = (report[name] + "; " if name in report else "") + what
    functions, name = {}, None
    for line in r.stdout.splitlines():
        if line and not line[0].isspace() and line.endswith(":") and not line.startswith("_"):
            name = line[:-1]
            functions[name] = []
        elif name and line.strip() and line.strip()[0] not in ";.":
            functions[name].append(" ".join(line.split()))
    return report, functions


def body(functions, name):
    return functions.get(name, [])


def has_sequence(lines, seq):
    return any(lines[i:i + len(seq)] == list(seq) for i in range(len(lines)))


COUNTER = "f(n) int n; { int i, s; s = 0; for (i = 0; i < n; i++) s = s + i; return s; }\n"

# (what, source, compiler options, function, checks on (report line, lines))
CASES = [
    ("a loop counter goes to BC, which is saved", COUNTER, (), "f",
     lambda rep, lines: "in BC" in rep and lines[0] == "push bc" and lines[-2:] == ["pop bc", "ret"]),
    ("the same with a frame of the compiler's", COUNTER, ("-x",), "f",
     lambda rep, lines: "in BC" in rep and lines[0] == "push bc" and lines[-3:] == ["pop ix", "pop bc", "ret"]),
    ("the frame's words released at once from the frame register",
     "f(n) int n; { int a, b, c; a = n; b = a + n; c = b + a; while (n--) c = c + a + b; return c; }\n", (), "f",
     lambda rep, lines: lines[-4:] == ["ld sp,ix", "pop ix", "pop bc", "ret"]),
    ("the last argument, kept in BC, comes in HL from every call",
     "fib(n) int n; { if (n < 2) return n; return fib(n - 1) + fib(n - 2); }\n", (), "fib",
     lambda rep, lines: lines[:3] == ["push bc", "ld c,l", "ld b,h"]),
    ("... and its callers push it no more",
     "fib(n) int n; { if (n < 2) return n; return fib(n - 1) + fib(n - 2); }\n", (), "fib",
     lambda rep, lines: "last argument in HL, in BC" in rep and has_sequence(lines, ("dec hl", "call fib"))),
    ("the last argument passed in HL: pushed on entry, where the return address was",
     "k(a, b) int a, b; { return a - b; }\nu() { return k(7, 2); }\n", (), "k",
     lambda rep, lines: "last argument in HL, pushed" in rep and lines[0] == "push hl" and lines[-2:] == ["pop de", "ret"]),
    ("... and the caller leaves it in HL",
     "k(a, b) int a, b; { return a - b; }\nu() { return k(7, 2); }\n", (), "u",
     lambda rep, lines: has_sequence(lines, ("ld hl,2", "call k")) and lines.count("push hl") == 1),
    ("... its address taken: the word's new place is passed",
     "h(p) int *p; { *p = *p + 1; }\ng(x) int x; { h(&x); return x; }\nu() { return g(5); }\n", (), "g",
     lambda rep, lines: "last argument in HL, pushed" in rep and lines[0] == "push hl"),
    ("... an argument not read: nothing on entry",
     "k(a, b) int a, b; { return a; }\nu() { return k(7, 2); }\n", (), "k",
     lambda rep, lines: "last argument in HL, not read" in rep and lines[0] != "push hl"),
    ("... but not when the function's address is taken",
     "fib(n) int n; { if (n < 2) return n; return fib(n - 1) + fib(n - 2); }\nt(f) int f; { return f(3); }\n"
     "u() {\n#asm\n\tld\thl,fib\n\tpush\thl\n\tcall\tt\n\tpop\tde\n#endasm\n}\n", (), "fib",
     lambda rep, lines: lines[:6] == ["push bc", "ld hl,4", "add hl,sp", "ld c,(hl)", "inc hl", "ld b,(hl)"]),
    ("a second busy word lives in DE",
     "char f[99];\ns(n) int n; { int i, k; for (i = 2; i < n; i++) for (k = i + i; k < n; k = k + i) f[k] = 1; }\n",
     (), "s", lambda rep, lines: "inc de" in lines and not any("(ix-2)" in l for l in lines)),
    ("... but not a word wanted across a call",
     "g(x) int x; { return x; }\nf(n) int n; { int i, s; s = 0; for (i = 0; i < n; i++) s = s + g(i) + i; return s; }\n",
     (), "f", lambda rep, lines: not any(l in ("ld l,e", "ld e,l", "inc de") for l in lines)),
    ("a local whose address is taken stays in memory",
     "h(p) int *p; { *p = 1; }\ng() { int x, k; for (k = 0; k < 9; k++) h(&x); return x + k; }\n", (), "g",
     lambda rep, lines: "in BC" in rep and "at -2" not in rep),
    ("a char local is not kept in BC",
     "c() { char k; k = 0; while (k < 10) k++; return k; }\n", (), "c", lambda rep, lines: "in BC" not in rep),
    ("a call of a function not in the file: BC saved, no local in it",
     "e(n) int n; { int i; for (i = 0; i < n; i++) printd(i); }\n", (), "e",
     lambda rep, lines: "in BC" not in rep and "BC saved" in rep and lines[-2:] == ["pop bc", "ret"]),
    ("a switch: the local in BC goes to its place in the frame around the dispatch",
     "w(c) int c; { int k; k = 0; while (c--) switch (c) { case 1: k++; break; default: k--; } return k; }\n",
     (), "w", lambda rep, lines: "in BC" in rep and "BC saved" in rep
     and has_sequence(lines, ("ld (ix-2),c", "ld (ix-1),b", "jp _cbyte"))),
    ("a switch over byte values: the block search",
     "w(c) int c; { switch (c) { case 'a': return 1; case 255: return 2; case 0: return 3; } return 0; }\n",
     (), "w", lambda rep, lines: "jp _cbyte" in lines and "jp _case" not in lines),
    ("a switch with a value outside a byte: the pairs",
     "w(c) int c; { switch (c) { case 'a': return 1; case -1: return 2; case 256: return 3; } return 0; }\n",
     (), "w", lambda rep, lines: "jp _case" in lines and "jp _cbyte" not in lines),
    ("a switch and no local in BC: BC saved",
     "w(c) char c; { while (c) switch (c) { case 1: c = 0; break; default: c = c - 1; } return c; }\n",
     (), "w", lambda rep, lines: "in BC" not in rep and "BC saved" in rep),
    ("a call through an address: BC saved",
     "t(f, n) int f, n; { int i; for (i = 0; i < n; i++) f(i); }\n", (), "t",
     lambda rep, lines: "in BC" not in rep and "BC saved" in rep),
    ("a run-time routine that changes BC is wrapped where BC is not saved",
     "m(x) int x; { return x * x; }\n", (), "m",
     lambda rep, lines: "BC saved" not in rep and has_sequence(lines, ("push bc", "call _mul", "pop bc"))),
    ("a word popped to drop it goes to DE, not BC",
     "k(x) int x; { return x; }\nu() { return k(1) + k(2); }\n", (), "u",
     lambda rep, lines: "pop bc" not in lines and "BC saved" not in rep),
    ("the count of arguments dropped for a function of the file",
     "k(x) int x; { return x; }\nu() { return k(1); }\n", (), "u",
     lambda rep, lines: "counts dropped" in rep and not any(l.startswith("ld a,") for l in lines)),
    ("the count kept for a function not in the file",
     "u() { return printf(\"%d\", 1); }\n", (), "u",
     lambda rep, lines: "ld a,2" in lines),
    ("the count kept for a function that reads A",
     "r() {\n#asm\n\tld\tl,a\n\tld\th,0\n#endasm\n}\nu() { return r(); }\n", (), "u",
     lambda rep, lines: "ld a,0" in lines),
    ("assembly that pops BC and pushes it again is left to the rules",
     "s(x) int x; {\n#asm\n\tpop\tde\n\tpop\tbc\n\tpush\tbc\n\tpush\tde\n\tld\tl,c\n#endasm\n}\n", (), "s",
     lambda rep, lines: rep.startswith("left to the rules")),
    ("a caller of that keeps nothing in BC",
     "s(x) int x; {\n#asm\n\tpop\tde\n\tpop\tbc\n\tpush\tbc\n\tpush\tde\n#endasm\n}\n"
     "v(n) int n; { int i, t; t = 0; for (i = 0; i < n; i++) t = t + s(i); return t; }\n", (), "v",
     lambda rep, lines: "in BC" not in rep and "BC saved" in rep),
    ("a call of a function named like an index register is no use of one",
     "mix(x) int x; { return x; }\nu(n) int n; { int i, s; s = 0; for (i = 0; i < n; i++) s = s + mix(i); return s; }\n",
     (), "u", lambda rep, lines: "in BC" in rep),
    ("a function of two locals in loops: the busier one in BC, the other in the frame",
     "p(n) int n; { int i, j, s; s = 0; for (i = 0; i < n; i++) for (j = 0; j < i; j++) s = s + j; return s; }\n",
     (), "p", lambda rep, lines: "in BC" in rep and "through ix" in rep),
    ("... the place of the one in BC left out of the frame, the others packed",
     "p(n) int n; { int i, j, s; s = 0; for (i = 0; i < n; i++) for (j = 0; j < i; j++) s = s + j; return s; }\n",
     (), "p", lambda rep, lines: "locals packed from 6 bytes to 4" in rep and lines.count("push bc") == 3
     and not any("(ix-5)" in l or "(ix-6)" in l for l in lines)),
    ("the lowest frame word reached as the top of the stack where nothing else is pushed",
     "count(s, c) char *s; int c; { int n; n = 0; for (; *s; s++) if (*s == c) n++; return n; }\n"
     "main() { return count(\"abc\", 98) + count(\"x\", 1); }\n", (), "count",
     lambda rep, lines: "top of the stack" in rep and has_sequence(lines, ("ex (sp),hl", "inc hl", "ex (sp),hl"))),
    ("the last argument pushed below the locals, then the top word; the frame gone",
     "hash(s) char *s; { int h; h = 0; while (*s) h = (h << 2) + h + *s++; return h; }\n"
     "main() { return hash(\"xy\") + hash(\"\"); }\n", (), "hash",
     lambda rep, lines: "pushed below its locals" in rep and "the frame gone" in rep
     and has_sequence(lines, ("pop hl", "inc hl", "push hl", "dec hl")) and not any("ix" in l for l in lines)),
    ("the word that gains most goes to the bottom of the frame; a word pushed after the locals and popped is no local",
     "slen(s) char *s; { char *p; p = s; while (*p) p++; return p - s; }\n"
     "srev(s) char *s; { char *e, c; e = s + slen(s) - 1; while (s < e) { c = *s; *s++ = *e; *e-- = c; } }\n"
     "main() { srev(\"abc\"); return slen(\"xy\"); }\n", (), "srev",
     lambda rep, lines: "top of the stack" in rep and has_sequence(lines, ("dec sp", "push bc"))),
    ("main drops the words it popped into BC: its callees take their last argument in HL",
     "k(a, b) int a, b; { return a - b; }\nmain() { return k(7, 2) + k(1, 1); }\n", (), "main",
     lambda rep, lines: has_sequence(lines, ("ld hl,2", "call k")) and "pop bc" not in lines[:6]),
    ("locals all in registers: no frame left",
     "u(n) int n; { int i, k; k = 0; for (i = 0; i < 50; i++) k = k + i; return k; }\nmain() { return u(4); }\n",
     (), "u", lambda rep, lines: "locals packed from 4 bytes to 0" in rep and not any("ix" in l for l in lines)),
]

for what, source, options, name, test in CASES:
    report, functions = optimize(source, options)
    if report is None:
        check(False, what + ": does not compile")
        continue
    rep, lines = report.get(name, ""), body(functions, name)
    ok = test(rep, lines)
    check(ok, what)
    if not ok:
        print("  report:", rep)
        print("  code:", "; ".join(lines))



def changes_bc(lines, labels, start):
    """Can the routine at line `start` change B or C, on any path to its return?"""
    work, seen = [start], set()
    while work:
        i = work.pop()
        while i < len(lines) and i not in seen:
            seen.add(i)
            code = lines[i].split(";")[0]
            if ":" in code.split("\t")[0] and not code.startswith(("\t", " ")):
                code = code.split(":", 1)[1]
            words = code.replace(",", " , ").split()
            i += 1
            if not words:
                continue
            op, args = words[0].lower(), [w.lower() for w in words[1:]]
            if op in ("djnz", "ldir", "lddr", "ldi", "ldd", "cpir", "cpdr", "cpi", "cpd", "exx", "otir", "inir"):
                return True
            if op in ("ld", "pop", "inc", "dec", "in", "res", "set", "rl", "rr", "rlc", "rrc", "sla", "sra", "srl") \
                    and args and (args[0] in ("b", "c", "bc") or (op in ("res", "set") and args[-1] in ("b", "c"))):
                return True
            if op in ("add", "adc", "sub", "sbc") and args[:1] == ["bc"]:
                return True
            target = args[-1] if args else ""
            cond = len(args) == 3
            if op in ("jp", "jr", "call"):
                if target.startswith("("):
                    return True
                if target not in labels:
                    if op == "call" and target.startswith("_"):
                        return True  # a routine outside the file
                    continue
                work.append(labels[target])
                if op in ("jp", "jr") and not cond:
                    break
            if op == "ret" and not args:
                break
    return False


with open(SOURCE) as f:
    m = re.search(r"routineKeepsBC.*?\{(.*?)\};", f.read(), re.S)
kept = re.findall(r'"(_\w+)"', m.group(1)) if m else []
check(len(kept) > 10, "the list of routines that keep BC found in the optimizer's source")
with open(RUNTIME) as f:
    runtime = f.read().splitlines()
labels = {}
for n, line in enumerate(runtime):
    m = re.match(r"(\w+):", line)
    if m:
        labels[m.group(1).lower()] = n
for name in kept:
    if name.lower() not in labels:
        check(False, "run-time routine %s found" % name)
    elif changes_bc(runtime, labels, labels[name.lower()]):
        check(False, "run-time routine %s keeps BC, as the optimizer counts on" % name)

if failures:
    print("%d failure(s)" % len(failures))
    sys.exit(1)
print("all passed")
