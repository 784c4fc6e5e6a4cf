#!/usr/bin/env python3
"""End-to-end: C programs compiled by drav, assembled by tiasm, packaged as
.86p/.83p (when the packagers are built) and run by tirun on both
calculators, compared with their expected output.

A case is NAME.c with NAME.out (or NAME.86.out and NAME.83.out when the
calculators differ, as with --screen). A first line "/* tirun: ARGS */" adds
options for tirun. A case whose first line is "/* expect: N */" must make
main return N (checked with --print-hl) instead of matching an output file.

Usage: e2e_test.py --drav D --tiasm T --tirun R --runtime DIR --work DIR
                   [--lupren L] [--devpac83 P] [--opts=-x] [--runnable DIR]... CASEDIR...
"""
import argparse
import os
import re
import shutil
import subprocess
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from expect import check_run, expectation  # noqa: E402

ap = argparse.ArgumentParser()
ap.add_argument("--drav", required=True)
ap.add_argument("--tiasm", required=True)
ap.add_argument("--tirun", required=True)
ap.add_argument("--runtime", required=True)
ap.add_argument("--work", required=True)
ap.add_argument("--lupren")
ap.add_argument("--devpac83")
ap.add_argument("--opts", default="", help="drav options for every case, e.g. -x")
ap.add_argument("--models", default="86,83")
ap.add_argument("--runnable", action="append", default=[],
                help="a folder whose programs are run only when they start with /* expect: N */")
ap.add_argument("dirs", nargs="*")
args = ap.parse_args()

RUNTIME_FILES = ("asm86c.h", "asm83c.h", "0CRTZ80.ASM", "calc.h")


def run(cmd, cwd):
    return subprocess.run(cmd, cwd=cwd, capture_output=True, text=True, errors="replace")


def build(src, model, work):
    """Compiles, assembles and packages `src` in `work`; returns the file to
    run, or None with a message."""
    os.makedirs(work, exist_ok=True)
    for f in RUNTIME_FILES:
        shutil.copy(os.path.join(args.runtime, f), work)
    shutil.copy(src, os.path.join(work, "prog.c"))
    p = run([args.drav, "-mTI%d" % model] + args.opts.split() + ["prog.c"], work)
    if p.returncode != 0:
        return None, "drav status %d:\n%s%s" % (p.returncode, p.stdout, p.stderr)
    raw = "prog" if model == 86 else "prog.bin"
    p = run([args.tiasm, "-t80", "-b", "prog.asm", raw], work)
    if p.returncode != 0:
        return None, "tiasm status %d:\n%s%s" % (p.returncode, p.stdout, p.stderr)
    packer = args.lupren if model == 86 else args.devpac83
    if packer:
        p = run([packer, "prog"], work)
        if p.returncode != 0:
            return None, "packager status %d:\n%s%s" % (p.returncode, p.stdout, p.stderr)
        return "prog.%dp" % model, None
    return raw, None


def check_case(src, model):
    name = os.path.basename(src)[:-2]
    tirun_args, want_hl, want_out = expectation(src, model)
    if want_hl is None and want_out is None:
        return "no expected output (%s.out)" % name
    work = os.path.join(args.work, "%s-%d" % (name, model))
    prog, err = build(src, model, work)
    if err:
        return err
    if args.tirun and not prog.endswith("p"):
        tirun_args += ["--model", str(model)]
    return check_run(run([args.tirun] + tirun_args + [prog], work), want_hl, want_out)


cases = []
for d in args.dirs:
    cases += sorted(os.path.join(d, f) for f in os.listdir(d) if f.endswith(".c"))
for d in args.runnable:
    if os.path.isdir(d):
        for f in sorted(os.listdir(d)):
            if f.endswith(".c"):
                with open(os.path.join(d, f)) as fh:
                    if re.match(r"/\*\s*expect:", fh.readline()):
                        cases.append(os.path.join(d, f))
passed = failed = 0
for src in cases:
    for model in (int(m) for m in args.models.split(",")):
        err = check_case(src, model)
        label = "%s (TI-%d%s)" % (os.path.join(os.path.basename(os.path.dirname(src)), os.path.basename(src)), model, ", " + args.opts if args.opts else "")
        if err:
            failed += 1
            print("FAIL %s: %s" % (label, err))
        else:
            passed += 1
            print("ok   %s" % label)
print("%d passed, %d failed" % (passed, failed))
sys.exit(1 if failed or not cases else 0)
