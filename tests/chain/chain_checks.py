#!/usr/bin/env python3
"""Checks of the real chain as a whole, each in a fresh copy of the toolchain
folder: -keep leaves the intermediate files, a compile or preprocessor error
stops the chain with no program file, the library header in INCLUDE/ is
found through the preprocessor's -I, and -t puts the C lines into the
assembly.

Usage: chain_checks.py --toolchain DIR --tirun R --work DIR
"""
import argparse
import os
import shutil
import subprocess
import sys

ap = argparse.ArgumentParser()
ap.add_argument("--toolchain", required=True)
ap.add_argument("--tirun", required=True)
ap.add_argument("--work", required=True)
args = ap.parse_args()

HELLO = '#include "calc.h"\nchar *msg;\n\nmain()\n{\n\tmsg = "Hello, world!";\n\tputs(msg);\n}\n'
ANGLE = '#include <calc.h>\n\nmain()\n{\n\tputs("angle");\n}\n'
BAD_C = 'main()\n{\n\tint x;\n\tx = ;\n}\n'
NO_HEADER = '#include "nothere.h"\nmain()\n{\n}\n'

# name, files to set up (path: text, None to delete it, or ("copy", path in
# the toolchain folder)), velk arguments,
# exit code, files that must be there, files that must not be there,
# text the run must print (stdout and stderr), what tirun must print
# running the program file (None: not run).
CHECKS = [
    ("keep_86", {"hello.c": HELLO}, ["-keep", "-c86", "hello.c"], 0,
     ["hello.i", "hello.asm", "hello.opt", "hello.lst", "hello", "hello.86p"], [], "",
     "Hello, world!\n"),
    ("keep_83_noopt", {"hello.c": HELLO}, ["-keep", "-noopt", "-c83", "hello.c"], 0,
     ["hello.i", "hello.asm", "hello.lst", "hello.bin", "hello.83p"], ["hello.opt"], "",
     "Hello, world!\n"),
    ("no_keep_86", {"hello.c": HELLO}, ["-c86", "hello.c"], 0,
     ["hello.86p"], ["hello.i", "hello.asm", "hello.opt", "hello.lst", "hello"], "",
     "Hello, world!\n"),
    ("compile_only_keeps_asm", {"hello.c": HELLO}, ["-compile", "-c86", "hello.c"], 0,
     ["hello.asm"], ["hello.i", "hello.opt", "hello", "hello.86p"], "", None),
    ("trace_keeps_c_lines", {"hello.c": HELLO}, ["-t", "-keep", "-noopt", "-c86", "hello.c"], 0,
     ["hello.asm", "hello.86p"], [], "", "Hello, world!\n"),
    ("compile_error_86", {"bad.c": BAD_C}, ["-c86", "bad.c"], 1,
     [], ["bad.opt", "bad", "bad.86p"], "invalid expression", None),
    ("compile_error_83", {"bad.c": BAD_C}, ["-c83", "bad.c"], 1,
     [], ["bad.opt", "bad.bin", "bad.83p"], "invalid expression", None),
    ("preprocessor_error", {"nohdr.c": NO_HEADER}, ["-c86", "nohdr.c"], 1,
     [], ["nohdr.asm", "nohdr", "nohdr.86p"], 'cannot find include file "nothere.h"', None),
    ("header_in_include_angle", {"angle.c": ANGLE}, ["-c83", "angle.c"], 0,
     ["angle.83p"], [], "", "angle\n"),
    ("header_only_in_include", {"hello.c": HELLO, "INCLUDE/calc.h": None}, ["-c86", "hello.c"], 1,
     [], ["hello.asm", "hello.86p"], '"calc.h"', None),
    ("header_through_dash_I", {"hello.c": HELLO, "INCLUDE/calc.h": None, "mine/calc.h": ("copy", "INCLUDE/calc.h")},
     ["-noopt", "-Imine", "-c86", "hello.c"], 0, ["hello.86p"], [], "", "Hello, world!\n"),
]


def check(name, files, velk_args, want_rc, present, absent, want_text, want_run):
    tc = os.path.join(args.work, name)
    shutil.copytree(args.toolchain, tc, symlinks=False)
    for path, text in files.items():
        full = os.path.join(tc, path)
        if text is None:
            os.remove(full)
            continue
        os.makedirs(os.path.dirname(full), exist_ok=True)
        if isinstance(text, tuple):
            with open(os.path.join(args.toolchain, text[1])) as f:
                text = f.read()
        with open(full, "w") as f:
            f.write(text)
    p = subprocess.run(["./velk", "-nologo"] + velk_args, cwd=tc, capture_output=True, text=True,
                       errors="replace")
    out = p.stdout + p.stderr
    errs = []
    if p.returncode != want_rc:
        errs.append("exit code %d, expected %d" % (p.returncode, want_rc))
    for f in present:
        if not os.path.exists(os.path.join(tc, f)):
            errs.append("%s missing" % f)
    for f in absent:
        if os.path.exists(os.path.join(tc, f)):
            errs.append("%s left behind" % f)
    if want_text not in out:
        errs.append("output lacks %r" % want_text)
    if name == "trace_keeps_c_lines":
        with open(os.path.join(tc, "hello.asm")) as f:
            asm = f.read()
        if ';msg = "Hello, world!";' not in asm:
            errs.append("hello.asm lacks the C line as a comment")
    if want_run is not None and not errs:
        prog = [f for f in present if f.endswith("p")][0]
        r = subprocess.run([args.tirun, prog], cwd=tc, capture_output=True, text=True, errors="replace")
        if r.returncode != 0 or r.stdout != want_run:
            errs.append("tirun %s: status %d, printed %r, expected %r" % (prog, r.returncode, r.stdout, want_run))
    if errs:
        return "; ".join(errs) + "\n" + out
    shutil.rmtree(tc)
    return None


def main():
    if os.path.exists(args.work):
        shutil.rmtree(args.work)
    os.makedirs(args.work)
    failed = 0
    for c in CHECKS:
        err = check(*c)
        if err:
            failed += 1
            print("FAIL %s: %s" % (c[0], err))
        else:
            print("ok   %s" % c[0])
    print("%d passed, %d failed" % (len(CHECKS) - failed, failed))
    return 1 if failed else 0


sys.exit(main())
