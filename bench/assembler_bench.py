#!/usr/bin/env python3
"""Assembler benchmark: a generated source of compiler-like code (functions,
labels, jumps, frame accesses, data) assembled by tiasm and, the same
instruction lines, by GNU as from binutils-z80. Prints both times (wall clock
and processor time, the best of five runs each) and the ratios; the
processor time decides, as the machine may be shared.

usage: assembler_bench.py TIASM [LINES]
"""
import os
import random
import resource
import shutil
import subprocess
import sys
import tempfile
import time

# A block fits in the 64K address space; it starts at an origin of its own
# for tiasm and in a section of its own for GNU as.
BLOCK_LINES = 9000


def function(rng, n):
    """One compiled function with its data, as a list of lines."""
    g = f"g{n}"
    lines = [
        f"f{n}:",
        "\tpush\tix",
        "\tld\tix,0",
        "\tadd\tix,sp",
        f"\tld\thl,({g})\t;static",
        "\tpush\thl",
        f"\tld\thl,{rng.randint(-8, 8)}\t;-2(ix)",
        "\tadd\thl,sp",
        "\tcall\t_gint",
        "\tpop\tde",
        "\tadd\thl,de",
        f"\tld\ta,(ix+{rng.randint(0, 127)})",
        f"\tld\tl,(ix-{rng.randint(1, 128)})",
        f"\tld\t(iy+{rng.randint(0, 40)}),{rng.randint(0, 255)}",
        "\tld\ta,h",
        "\tor\tl",
        f"\tjp\tz,_{n}",
        "\tex\tde,hl",
        f"\tld\t({g}),hl\t;static",
        f"\tbit\t{rng.randint(0, 7)},(hl)",
        f"\tjr\tnz,f{n}",
        f"\tld\thl,{g}+{rng.randint(0, 3)}",
        "\tld\thl,$+5",
        "\tex\t(sp),hl",
        "\tjp\t(hl)",
        f"\tld\ta,{rng.randint(0, 255)}",
        f"\tcp\t${rng.randint(0, 255):02X}",
        f"\tjr\tc,_{n}",
        "\tsbc\thl,de",
        f"\tout\t({rng.randint(0, 255)}),a",
        "\tex\taf,af'",
        f"_{n}:",
        "\tpop\tix",
        "\tret",
        "; data segment",
        f"{g}:\t.dw\t{rng.randint(0, 65535)},f{n}",
        "\t.db\t" + ",".join(str(rng.randint(0, 255)) for _ in range(8)),
        f"\t.db\t\"string number {n}\",0",
        "\t.db %10000001",
        f"\t.ds\t{rng.randint(1, 4)}",
    ]
    return lines


def generate(total):
    rng = random.Random(86)
    ours, gnu = [], []
    header = ["_gint:", "\tld\ta,(hl)", "\tinc\thl", "\tld\th,(hl)", "\tld\tl,a", "\tret"]
    n = 0
    count = 0
    while count < total:
        ours.append("\t.org\t$0000")
        gnu.append(f"\t.section\t.b{count // BLOCK_LINES},\"ax\"")
        block = list(header) if n == 0 else []
        while len(block) < BLOCK_LINES:
            block += function(rng, n)
            n += 1
        ours += block
        gnu += block
        count += len(block)
    ours.append(".end")
    return "\n".join(ours) + "\n", "\n".join(gnu) + "\n", count


def best_of(cmd, cwd, runs=5):
    """Best wall-clock and best processor time (user + system) of a few runs."""
    wall = cpu = None
    for _ in range(runs):
        before = resource.getrusage(resource.RUSAGE_CHILDREN)
        t0 = time.perf_counter()
        r = subprocess.run(cmd, cwd=cwd, capture_output=True, text=True)
        t = time.perf_counter() - t0
        after = resource.getrusage(resource.RUSAGE_CHILDREN)
        c = (after.ru_utime - before.ru_utime) + (after.ru_stime - before.ru_stime)
        if r.returncode != 0:
            sys.exit(f"{' '.join(cmd)} failed:\n{r.stderr[:2000]}")
        wall = t if wall is None else min(wall, t)
        cpu = c if cpu is None else min(cpu, c)
    return wall, cpu


def main():
    tiasm = sys.argv[1]
    total = int(sys.argv[2]) if len(sys.argv) > 2 else 200000
    gas = shutil.which("z80-unknown-coff-as")
    if not gas:
        sys.exit("z80-unknown-coff-as not found: install the Debian package binutils-z80")
    ours, gnu, count = generate(total)
    with tempfile.TemporaryDirectory() as d:
        with open(os.path.join(d, "bench.asm"), "w") as f:
            f.write(ours)
        with open(os.path.join(d, "bench.s"), "w") as f:
            f.write(gnu)
        t_ours = best_of([tiasm, "-t80", "-b", "bench.asm", "bench.bin"], d)
        t_gnu = best_of([gas, "-o", "bench.o", "bench.s"], d)
    print(f"source: {count} instruction, label and data lines (and {ours.count(chr(10)) - count} origin lines)")
    print(f"{'':40s} {'wall':>9s} {'processor':>10s}   (best of 5)")
    print(f"{'tiasm (binary and listing)':40s} {t_ours[0] * 1000:7.1f}ms {t_ours[1] * 1000:8.1f}ms")
    print(f"{'GNU as (object file)':40s} {t_gnu[0] * 1000:7.1f}ms {t_gnu[1] * 1000:8.1f}ms")
    print(f"{'ratio GNU as / tiasm':40s} {t_gnu[0] / t_ours[0]:8.2f}x {t_gnu[1] / max(t_ours[1], 1e-6):9.2f}x")
    faster = t_ours[1] < t_gnu[1]
    print("tiasm is faster" if faster else "tiasm is SLOWER")
    return 0 if faster else 1


if __name__ == "__main__":
    sys.exit(main())
