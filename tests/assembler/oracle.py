#!/usr/bin/env python3
"""Every instruction form of tiasm's table, assembled by tiasm and by GNU as
(binutils-z80): the bytes must agree.

usage: oracle.py TIASM TIASM_FORMS Z80_AS Z80_LD Z80_OBJCOPY
"""
import os
import re
import subprocess
import sys
import tempfile

ORIGIN = 0x9327


def run(cmd, **kw):
    return subprocess.run(cmd, capture_output=True, text=True, **kw)


def line_at(listing, offset):
    """The source line of the listing that holds the byte at ORIGIN+offset."""
    want = ORIGIN + offset
    best = None
    for ln in listing.splitlines():
        m = re.match(r"\s*(\d+)  ([0-9A-F]{4})  (.*)$", ln)
        if m and int(m.group(2), 16) <= want:
            best = ln
    return best


def main():
    tiasm, forms, gas, gld, gobjcopy = sys.argv[1:6]
    for tool in (gas, gld, gobjcopy):
        if not os.path.exists(tool):
            print(f"GNU binutils for the Z80 not found ({tool}): install the Debian package binutils-z80")
            return 1
    text = run([forms, "--upper"], check=True).stdout
    nforms = text.count("\n")
    with tempfile.TemporaryDirectory() as d:
        ours_src = os.path.join(d, "ours.asm")
        with open(ours_src, "w") as f:
            f.write(f".org ${ORIGIN:04X}\n" + text + ".end\n")
        gnu_src = os.path.join(d, "gnu.s")
        with open(gnu_src, "w") as f:
            f.write(text)
        r = run([tiasm, "-t80", "-b", ours_src, os.path.join(d, "ours.bin")])
        if r.returncode != 0:
            print("tiasm failed:\n" + r.stderr)
            return 1
        steps = [
            [gas, "-o", os.path.join(d, "gnu.o"), gnu_src],
            [gld, f"-Ttext=0x{ORIGIN:x}", "-o", os.path.join(d, "gnu.elf"), os.path.join(d, "gnu.o")],
            [gobjcopy, "-O", "binary", os.path.join(d, "gnu.elf"), os.path.join(d, "gnu.bin")],
        ]
        for s in steps:
            r = run(s)
            if r.returncode != 0:
                print(f"{' '.join(s)} failed:\n{r.stdout}{r.stderr}")
                return 1
        ours = open(os.path.join(d, "ours.bin"), "rb").read()
        gnu = open(os.path.join(d, "gnu.bin"), "rb").read()
        listing = open(os.path.join(d, "ours.lst")).read()
    if ours != gnu:
        n = next((i for i in range(min(len(ours), len(gnu))) if ours[i] != gnu[i]), min(len(ours), len(gnu)))
        print(f"bytes differ at offset {n} (${ORIGIN + n:04X}); lengths {len(ours)} (tiasm) and {len(gnu)} (GNU as)")
        print("tiasm:  " + ours[n:n + 8].hex(" "))
        print("GNU as: " + gnu[n:n + 8].hex(" "))
        print("line:   " + str(line_at(listing, n)))
        return 1
    print(f"{nforms} lines, {len(ours)} bytes: tiasm and GNU as agree")
    return 0


if __name__ == "__main__":
    sys.exit(main())
