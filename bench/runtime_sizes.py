#!/usr/bin/env python3
"""Bytes and T-states of the run-time routines of 0CRTZ80.ASM, as a table
for the README.

bytes: the routine's own block; with needs: what a program that calls only
this routine carries for it (the routines it runs on into or calls
included). T-states: of one call, the call and the return included, the
least and the most over boundary and random operands, counted from tirun's
trace of every call (the count is checked against tirun's total). _case:
from its jump to the code of the first pair, and what each pair passed
over adds.

usage: runtime_sizes.py TIASM RUNTIME_DIR TIRUN"""
import os
import random
import re
import shutil
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests", "lib"))
import chain  # noqa: E402

TIASM, RUNTIME, TIRUN = sys.argv[1:4]
TOOLS = chain.Tools(runtime=RUNTIME, tiasm=TIASM, tirun=TIRUN)

ROUTINES = ["_gchar", "_sxt", "_gint", "_pchar", "_pint", "_sub", "_or", "_xor", "_and", "_neg", "_com",
            "_lneg", "_bool", "_eq", "_ne", "_lt", "_le", "_gt", "_ge", "_ult", "_ule", "_ugt", "_uge",
            "_mul", "_div", "_udiv", "_asr", "_asl", "_lsr", "_case", "_cbyte"]
EDGES = [0, 1, 2, 3, 7, 10, 127, 128, 255, 256, 1000, 0x5555, 0x7FFE, 0x7FFF, 0x8000, 0x8001, 0xAAAA,
         0xFC18, 0xFF00, 0xFF80, 0xFFF6, 0xFFFE, 0xFFFF]
COUNTS = list(range(0, 17)) + [255, 256, 0xFFFF]


def operands(routine, rng):
    if routine in ("_gchar", "_gint"):
        return [(0, "_tdata+%d" % i) for i in range(4)]
    if routine in ("_pchar", "_pint"):
        return [("_tdata", v) for v in EDGES]
    if routine == "_sxt":
        return [(v, 0) for v in range(256)]  # A = the low byte of DE
    if routine in ("_neg", "_com", "_lneg", "_bool"):
        return [(0, v) for v in EDGES + [rng.randrange(0x10000) for _ in range(50)]]
    if routine in ("_asr", "_asl", "_lsr"):
        return [(v, c) for v in EDGES for c in COUNTS]
    pairs = [(a, b) for a in EDGES for b in EDGES]
    return pairs + [(rng.randrange(0x10000), rng.randrange(0x10000)) for _ in range(200)]


def tstates(mnem, taken):
    """T-states of one instruction as tirun's trace writes it."""
    m = mnem.upper().split(None, 1)
    op = m[0]
    args = m[1].replace(" ", "").split(",") if len(m) > 1 else []
    ind = any(a.startswith("(") for a in args)
    idx = any("IX" in a or "IY" in a for a in args)
    pair = lambda a: a in ("BC", "DE", "HL", "SP", "AF", "IX", "IY")
    if op in ("NOP", "HALT", "RLCA", "RRCA", "RLA", "RRA", "CPL", "CCF", "SCF", "EXX"):
        return 4
    if op == "NEG":
        return 8
    if op in ("CPIR", "CPDR", "LDIR", "LDDR"):
        return 16 if taken else 21  # "taken": on to the next instruction
    if op == "EX":
        return 19 if args[0] == "(SP)" else 4
    if op in ("PUSH", "POP"):
        return (15 if op == "PUSH" else 14) if idx else (11 if op == "PUSH" else 10)
    if op in ("INC", "DEC"):
        if args[0] == "(HL)":
            return 11
        return (10 if idx else 6) if pair(args[0]) else 4
    if op in ("ADD", "ADC", "SBC") and pair(args[0]):
        return 15 if op != "ADD" else (15 if idx else 11)
    if op in ("ADD", "ADC", "SUB", "SBC", "AND", "XOR", "OR", "CP"):
        src = args[-1]
        return 7 if (src.startswith("(") or src.startswith("#") or re.match(r"^-?\d", src)) else 4
    if op in ("RL", "RR", "RLC", "RRC", "SLA", "SRA", "SRL"):
        return 15 if ind else 8
    if op == "BIT":
        return 12 if ind else 8
    if op in ("SET", "RES"):
        return 15 if ind else 8
    if op == "JP":
        return 4 if args[-1] in ("(HL)", "HL") else (8 if args[-1] in ("(IX)", "(IY)", "IX", "IY") else 10)
    if op == "JR":
        return 12 if (len(args) == 1 or taken) else 7
    if op == "DJNZ":
        return 13 if taken else 8
    if op == "CALL":
        return 17 if (len(args) == 1 or taken) else 10
    if op == "RET":
        return 10 if not args else (11 if taken else 5)
    if op == "LD":
        d, s = args
        if d == "SP":
            return 10 if idx else 6
        if pair(d) and s.startswith("("):
            return 16 if d == "HL" else 20
        if d.startswith("(") and pair(s):
            return 16 if s == "HL" else 20
        if pair(d):
            return 14 if idx else 10
        if d == "A" and s.startswith("(") and s not in ("(HL)", "(BC)", "(DE)"):
            return 13
        if s == "A" and d.startswith("(") and d not in ("(HL)", "(BC)", "(DE)"):
            return 13
        if d.startswith("(") or s.startswith("("):
            return 10 if (d == "(HL)" and not pair(s) and s not in "ABCDEHL") else 7
        return 7 if s.startswith("#") or re.match(r"^-?\d", s) else 4
    raise SystemExit("runtime_sizes.py: no timing for '%s'" % mnem)


LENGTH = {"JR": 2, "DJNZ": 2, "JP": 3, "CALL": 3, "RET": 1}


def trace(binary):
    """[(pc, T-states)] of every instruction run, checked against tirun's total."""
    p = subprocess.run([TIRUN, "--model", "86", "--trace", "--stats", binary], capture_output=True, text=True)
    if p.returncode != 0:
        raise SystemExit("runtime_sizes.py: tirun: " + p.stderr[-500:])
    rows = []
    for line in p.stderr.split("\n"):
        m = re.match(r"([0-9A-F]{4})  (.*?)\s+AF=", line)
        if m:
            rows.append((int(m.group(1), 16), m.group(2).strip()))
    out = []
    for i, (pc, mnem) in enumerate(rows):
        nxt = rows[i + 1][0] if i + 1 < len(rows) else -1
        op = mnem.split()[0].upper()
        taken = nxt != pc + LENGTH.get(op, 0)
        out.append((pc, tstates(mnem, taken)))
    total = int(re.search(r"T-states:\s+(\d+)", p.stderr).group(1))
    if sum(t for _, t in out) != total:
        raise SystemExit("runtime_sizes.py: counted %d T-states, tirun %d" % (sum(t for _, t in out), total))
    return out


def assemble(work, name, body):
    src = os.path.join(work, name + ".asm")
    with open(src, "w") as f:
        f.write('#include "asm86c.h"\n.org _asm_exec_ram\n#include "0CRTZ80.ASM"\n' + body + ".end\n")
    raw, err = chain.assemble(TOOLS, work, src, name, 86)
    if err:
        raise SystemExit("runtime_sizes.py: " + err)
    binary = os.path.join(work, raw)
    labels = {}
    with open(os.path.join(work, name + ".lst")) as f:
        for line in f:
            m = re.match(r"\s*\d+\s+([0-9A-F]{4})\s+(?:[0-9A-F]{2}\s)*\s*([A-Za-z_]\w*):", line)
            if m:
                labels[m.group(2)] = int(m.group(1), 16)
    return binary, labels


def call_times(work, routine, pairs):
    body = ["main:"]
    for k, (de, hl) in enumerate(pairs):
        body += ["\tld\tde,%s" % de, "\tld\thl,%s" % hl, "\tld\ta,e" if routine == "_sxt" else "",
                 "_tc%d:\tcall\t%s" % (k, routine)]
    body += ["\tret", "_tdata:\t.db\t$80,$7F,$34,$12,0,0,0,0"]
    binary, labels = assemble(work, "t" + routine[1:], "\n".join(body) + "\n")
    starts = {labels["_tc%d" % k]: k for k in range(len(pairs))}
    times, run, open_call = [], 0, None
    for pc, t in trace(binary):
        if open_call is not None and pc == open_call + 3:
            times.append(run)
            open_call = None
        if open_call is None and pc in starts:
            open_call, run = pc, 0
        if open_call is not None:
            run += t
    return times


CASE_TABLES = {
    "_case": ["_ttab:\t.dw\t1,_tcode,2,_tcode,3,_tcode,4,_tcode,5,_tcode5,_tdef,0"],
    "_cbyte": ["_ttab:\t.db\t5", "\t.db\t1,2,3,4,5", "\t.dw\t_tdef", "\t.dw\t_tcode5,_tcode,_tcode,_tcode,_tcode"],
}


def case_times(work, routine):
    """T-states from the jump to a switch routine to the code: value found
    first, fifth, and the default after five values."""
    body = ["main:"]
    for k, v in enumerate((1, 5, 99)):
        body += ["\tld\thl,_ttab", "\tpush\thl", "\tld\thl,%d" % v, "_tj%d:\tjp\t%s" % (k, routine), "_tt%d:" % k]
    body += ["\tret", "_tcode:\tjp\t_tt0", "_tcode5:\tjp\t_tt1", "_tdef:\tjp\t_tt2"] + CASE_TABLES[routine]
    binary, labels = assemble(work, "tcase", "\n".join(body) + "\n")
    starts = [labels["_tj%d" % k] for k in range(3)]
    ends = {labels["_tcode"], labels["_tcode5"], labels["_tdef"]}
    times, run, inside = [], 0, False
    for pc, t in trace(binary):
        if inside and pc in ends:
            times.append(run)
            inside = False
        if not inside and pc in starts:
            inside, run = True, 0
        if inside:
            run += t
    return times


def main():
    work = tempfile.mkdtemp()
    try:
        chain.copy_runtime(TOOLS.runtime, work)
        # Every routine's own block, from the listing of a program that uses all.
        _, labels = assemble(work, "all", "main:\n" + "".join("\tcall\t%s\n" % r for r in ROUTINES) +
                             "\tld\t(_cosiy),hl\n\tret\n")
        blocks = []
        with open(os.path.join(work, "all.lst")) as f:
            for line in f:
                m = re.match(r"\s*\d+\s+([0-9A-F]{4})\s+;#(end)?routine", line)
                if m:
                    blocks.append(int(m.group(1), 16))
        blocks.append(labels["main"])
        own = {}
        for r in ROUTINES:
            a = labels[r]
            own[r] = min(b for b in blocks if b > a) - max(b for b in blocks if b <= a)
        empty = os.path.getsize(assemble(work, "empty", "main:\n\tret\n")[0])
        needs = {r: os.path.getsize(assemble(work, "n" + r[1:], "main:\n\tcall\t%s\n\tret\n" % r)[0]) - empty - 3
                 for r in ROUTINES}
        rng = random.Random(12)
        print("| routine | bytes | with needs | T-states best | worst |")
        print("|---|---:|---:|---:|---:|")
        print("| start-up | %d | | | |" % (empty - 1))
        for r in ROUTINES:
            if r in CASE_TABLES:
                first, fifth, default = case_times(work, r)
                print("| %s | %d | %d | %d (first value) | +%d a value passed over; default after 5 values: %d |"
                      % (r, own[r], needs[r], first, (fifth - first) // 4, default))
                continue
            times = call_times(work, r, operands(r, rng))
            print("| %s | %d | %d | %d | %d |" % (r, own[r], needs[r], min(times), max(times)))
    finally:
        shutil.rmtree(work)


if __name__ == "__main__":
    main()
