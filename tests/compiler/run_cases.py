#!/usr/bin/env python3
"""Golden-file runner for drav.

Each case is a folder holding the source file(s), `args` (the drav command
line after the program name, split like a shell would), and the expected
results: `expected.out` (standard output), `expected.status` (exit status),
optionally `expected.err` (standard error), and one expectation per
assembly file written: `expected.asm` for `input.asm`, `NAME.expected.asm`
for any other `NAME.asm`.

    run_cases.py --drav PATH DIR...          check every case under each DIR
    run_cases.py --drav PATH --update DIR... write the expectations instead

A DIR is either a case folder or a group folder of cases.
"""
import argparse
import difflib
import os
import shlex
import shutil
import subprocess
import sys
import tempfile

EXPECTED = ("expected.out", "expected.status", "expected.err", "expected.asm")


def is_case(path):
    return os.path.isfile(os.path.join(path, "args"))


def cases_in(path):
    if is_case(path):
        return [path]
    found = []
    for name in sorted(os.listdir(path)):
        sub = os.path.join(path, name)
        if os.path.isdir(sub) and is_case(sub):
            found.append(sub)
    return found


def expectation_name(asm):
    return "expected.asm" if asm == "input.asm" else asm[:-4] + ".expected.asm"


def is_expectation(name):
    return name in EXPECTED or name.endswith(".expected.asm")


def run_case(drav, case):
    """Runs drav on a copy of the case; returns (stdout, stderr, status, {asm: bytes})."""
    with tempfile.TemporaryDirectory() as tmp:
        work = os.path.join(tmp, "case")
        shutil.copytree(case, work, symlinks=True, ignore=lambda d, names: [n for n in names if is_expectation(n)])
        before = set()
        for root, _, files in os.walk(work):
            before.update(os.path.relpath(os.path.join(root, f), work) for f in files)
        with open(os.path.join(case, "args")) as f:
            args = shlex.split(f.read())
        proc = subprocess.run([drav] + args, cwd=work, capture_output=True, timeout=60)
        outputs = {}
        for root, _, files in os.walk(work):
            for f in files:
                rel = os.path.relpath(os.path.join(root, f), work)
                if rel.endswith(".asm") and rel not in before:
                    with open(os.path.join(work, rel), "rb") as fh:
                        outputs[rel] = fh.read()
        return proc.stdout, proc.stderr, proc.returncode, outputs


def read(path):
    with open(path, "rb") as f:
        return f.read()


def show_diff(what, expected, actual):
    print(f"  {what} differs:")
    exp = expected.decode("latin-1").splitlines(keepends=True)
    act = actual.decode("latin-1").splitlines(keepends=True)
    for line in difflib.unified_diff(exp, act, "expected", "actual"):
        print("    " + line.rstrip("\n").replace("\t", "\\t"))
    if exp == act:
        print("    (only the line ends differ)")


def check(drav, case):
    out, err, status, outputs = run_case(drav, case)
    ok = True
    exp_status = read(os.path.join(case, "expected.status")).decode().strip()
    if str(status) != exp_status:
        print(f"  exit status {status}, expected {exp_status}")
        ok = False
    exp_out = read(os.path.join(case, "expected.out"))
    if out != exp_out:
        show_diff("standard output", exp_out, out)
        ok = False
    err_path = os.path.join(case, "expected.err")
    if os.path.exists(err_path) and err != read(err_path):
        show_diff("standard error", read(err_path), err)
        ok = False
    wanted = {}
    for root, _, files in os.walk(case):
        for f in files:
            if f == "expected.asm" or f.endswith(".expected.asm"):
                rel = os.path.relpath(os.path.join(root, f), case)
                d, name = os.path.split(rel)
                asm = "input.asm" if name == "expected.asm" else name[: -len(".expected.asm")] + ".asm"
                wanted[os.path.join(d, asm)] = os.path.join(case, rel)
    for asm, exp_path in sorted(wanted.items()):
        if asm not in outputs:
            print(f"  {asm} was not written")
            ok = False
        elif outputs[asm] != read(exp_path):
            show_diff(asm, read(exp_path), outputs[asm])
            ok = False
    for asm in sorted(set(outputs) - set(wanted)):
        print(f"  {asm} was written but has no expectation")
        ok = False
    return ok


def update(drav, case):
    out, err, status, outputs = run_case(drav, case)
    for name in os.listdir(case):
        if name == "expected.asm" or name.endswith(".expected.asm"):
            os.remove(os.path.join(case, name))
    with open(os.path.join(case, "expected.out"), "wb") as f:
        f.write(out)
    with open(os.path.join(case, "expected.status"), "w") as f:
        f.write(f"{status}\n")
    if os.path.exists(os.path.join(case, "expected.err")):
        with open(os.path.join(case, "expected.err"), "wb") as f:
            f.write(err)
    for asm, data in outputs.items():
        d, name = os.path.split(asm)
        with open(os.path.join(case, d, expectation_name(name)), "wb") as f:
            f.write(data)


def main():
    ap = argparse.ArgumentParser(description="golden-file cases for drav")
    ap.add_argument("--drav", required=True)
    ap.add_argument("--update", action="store_true", help="write the expectations from this run")
    ap.add_argument("dirs", nargs="+")
    opts = ap.parse_args()
    failed = []
    total = 0
    for d in opts.dirs:
        for case in cases_in(d):
            total += 1
            if opts.update:
                update(opts.drav, case)
                print(f"updated {case}")
            elif not check(opts.drav, case):
                print(f"FAIL {case}")
                failed.append(case)
    if total == 0:
        print("no cases found")
        return 1
    print(f"{total - len(failed)} of {total} cases passed")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
