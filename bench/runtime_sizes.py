#!/usr/bin/env python3
"""Byte size of each run-time routine and of each calc.h routine, read from
tiasm's listing, and the T-states a call of some routines costs (the call
and the return included), measured with tirun. Internal labels (_c...) count towards the routine before
them (_cputc, the library's shared output routine, is listed); a routine that falls through into the next one counts only its own
bytes. Usage: runtime_sizes.py TIASM RUNTIME_DIR [TIRUN]"""
import os
import re
import shutil
import subprocess
import sys
import tempfile

tiasm, runtime = sys.argv[1], sys.argv[2]

# routine, DE, HL: typical and slow operands
CALLS = [("_gint", "0", "_tdata"), ("_pint", "_tdata", "1234"), ("_sub", "1000", "-7"),
         ("_and", "1000", "255"), ("_eq", "5", "5"), ("_lt", "-5", "3"), ("_lt", "3", "5"), ("_ult", "5", "3"),
         ("_mul", "1234", "10"), ("_mul", "1234", "5678"), ("_div", "1234", "10"),
         ("_div", "-30000", "7"), ("_asr", "-1000", "3"), ("_asl", "1", "15"), ("_neg", "0", "99"),
         ("_lneg", "0", "0"), ("_bool", "0", "5")]
N = 100


def tstates(tirun, work, routine, de, hl):
    src = os.path.join(work, "t.asm")
    with open(src, "w") as f:
        f.write('#include "asm86c.h"\n.org _asm_exec_ram\n#include "0CRTZ80.ASM"\n'
                "main:\n\tld\thl,%d\n\tld\t(_tn),hl\n_tl:\n\tld\tde,%s\n\tld\thl,%s\n\tcall\t%s\n"
                "\tld\thl,(_tn)\n\tdec\thl\n\tld\t(_tn),hl\n\tld\ta,h\n\tor\tl\n\tjr\tnz,_tl\n\tret\n"
                "_tret:\n\tret\n_tn:\n\t.dw\t0\n_tdata:\n\t.dw\t0\n.end\n" % (N, de, hl, routine))
    subprocess.run([tiasm, "-t80", "-b", src, os.path.join(work, "t.bin")], check=True)
    p = subprocess.run([tirun, "--model", "86", "--stats", os.path.join(work, "t.bin")],
                       capture_output=True, text=True, check=True)
    return int(re.search(r"T-states:\s+(\d+)", p.stderr).group(1))


def timings(tirun, work):
    base = tstates(tirun, work, "_tret", "0", "0")
    print("T-states of a call (call and return included):")
    for routine, de, hl in CALLS:
        t = (tstates(tirun, work, routine, de, hl) - base) / N + 27
        print("  %-6s DE=%-7s HL=%-6s %4d" % (routine, de, hl, t))
work = tempfile.mkdtemp()
try:
    for f in ("asm86c.h", "0CRTZ80.ASM", "calc.h"):
        shutil.copy(os.path.join(runtime, f), work)
    with open(os.path.join(runtime, "calc.h")) as f:
        text = f.read()
    lib = text[text.index("#asm\n") + 5:text.index("#endasm")]
    src = os.path.join(work, "sizes.asm")
    with open(src, "w") as f:
        f.write('#include "asm86c.h"\n.org _asm_exec_ram\n#include "0CRTZ80.ASM"\n'
                "main:\n\tret\n_cendrt:\n" + lib + "_cendlib:\n.end\n")
    subprocess.run([tiasm, "-t80", "-b", src, os.path.join(work, "sizes.bin")], check=True)
    labels = []  # (address, name)
    with open(os.path.join(work, "sizes.lst")) as f:
        for line in f:
            m = re.match(r"\s*\d+\s+([0-9A-F]{4})\s+(?:[0-9A-F]{2}\s)*\s*([A-Za-z_][A-Za-z0-9_]*):", line)
            if m:
                labels.append((int(m.group(1), 16), m.group(2)))
    start = 0xD748
    named = {"_sxt", "_gchar", "_gint", "_pchar", "_pint", "_sub", "_mul", "_div", "_or", "_xor",
             "_and", "_asr", "_asl", "_lt", "_le", "_gt", "_ge", "_ult", "_ule", "_ugt", "_uge",
             "_eq", "_ne", "_neg", "_lneg", "_com", "_bool", "_case", "_cputc", "cls", "gotoxy",
             "putchar", "print", "puts", "printd", "newline", "getkey"}
    public = [("start-up", start)] + [(n, a) for a, n in labels if n in named]
    public.sort(key=lambda p: p[1])
    addr = dict((n, a) for a, n in labels)
    ends = sorted(set([a for _, a in public] + [addr["main"], addr["_cendrt"], addr["_cendlib"]]))
    total_rt = total_lib = 0
    print("%-10s %5s" % ("routine", "bytes"))
    for name, a in public:
        nxt = min(e for e in ends if e > a)
        size = nxt - a
        if a < addr["main"]:
            total_rt += size
        else:
            total_lib += size
        print("%-10s %5d" % (name, size))
    print("0CRTZ80.ASM total: %d bytes (start-up, _cosiy and every routine)" % total_rt)
    print("calc.h library total: %d bytes" % total_lib)
    if len(sys.argv) > 3:
        timings(sys.argv[3], work)
finally:
    shutil.rmtree(work)
