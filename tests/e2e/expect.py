"""What a test program expects, and the check of one run in tirun.

A program's first line may say "/* tirun: ARGS */" (options for tirun) or
"/* expect: N */" (main returns N, read with --print-hl); otherwise its
output is in NAME.MODEL.out or NAME.out beside it or in another folder."""
import os
import re


def expected_output(src, model, dirs=()):
    base = os.path.basename(src)[:-2]
    for d in [os.path.dirname(src)] + list(dirs):
        for name in ("%s.%d.out" % (base, model), base + ".out"):
            path = os.path.join(d, name)
            if os.path.exists(path):
                with open(path) as f:
                    return f.read()
    return None


def expectation(src, model, dirs=()):
    """(tirun options, value main returns or None, output or None)."""
    with open(src) as f:
        first = f.readline()
    m = re.match(r"/\*\s*tirun:(.*)\*/", first)
    tirun_args = m.group(1).split() if m else []
    m = re.match(r"/\*\s*expect:\s*(-?\d+)\s*\*/", first)
    if m:
        return tirun_args + ["--print-hl"], int(m.group(1)), None
    return tirun_args, None, expected_output(src, model, dirs)


def check_run(r, want_hl, want_out):
    """None when the finished tirun process `r` gave what was expected,
    otherwise a message."""
    if r.returncode != 0:
        return "tirun status %d: %s\n%s" % (r.returncode, r.stderr.strip(), r.stdout)
    if want_hl is not None:
        lines = r.stdout.rstrip("\n").split("\n")
        got = int(lines[-1]) if lines and re.match(r"-?\d+$", lines[-1]) else None
        if got is None or (got - want_hl) % 0x10000 != 0:
            return "main returned %s, expected %d" % (got, want_hl)
        return None
    if r.stdout != want_out:
        return "output differs:\n--- expected\n%s--- got\n%s" % (want_out, r.stdout)
    return None
