#!/usr/bin/env python3
"""Writes a large C source for the compile-speed benchmark: many functions
of every kind of statement and expression, within the compiler's table
limits (at most 146 global names, 48 locals, 2000 bytes of strings, 100
case pairs at a time).

    gen_compile.py OUTPUT [LINES]
"""
import random
import sys

FUNCS = 100


def function(rnd, k, target):
    out = [f"f{k}(a, b, p) int a, b; char *p;", "{", "\tint i, j, t[8];", "\tchar c, s[6];"]
    body = []
    while len(body) < target:
        n = rnd.randrange(9)
        v = rnd.choice(["i", "j", "a", "b", "g0", "g1", "g2"])
        e = rnd.choice(["a + b * 3", "(i << 2) - j", "t[i & 7] + s[j % 6]", "*p + c",
                        "g3[i & 15] ^ 0x5A", "a / (b | 1) % 7", "-i + ~j", "i > j && a != b",
                        "i < 10 || !j", "a ? b : c"])
        if n == 0:
            body.append(f"\t{v} = {e};")
        elif n == 1:
            body += [f"\tif ({e})", f"\t\t{v} += 1;", "\telse", f"\t\t{v} -= 2;"]
        elif n == 2:
            body += ["\tfor (i = 0; i < 8; i++) {", f"\t\tt[i] = {e};", "\t\tif (t[i] == 3) continue;",
                     "\t}"]
        elif n == 3:
            body += [f"\twhile ({v} > 0) {{", f"\t\t{v} = {v} >> 1;", "\t\tif (c) break;", "\t}"]
        elif n == 4:
            body += [f"\tswitch ({v}) {{", "\tcase 1:", f"\t\tj = {e};", "\t\tbreak;", "\tcase 'x':",
                     "\tcase -2:", "\t\tc = s[1];", "\tdefault:", "\t\ti++;", "\t}"]
        elif n == 5:
            body += ["\tdo {", f"\t\t{v}--;", f"\t}} while ({v} > 5);"]
        elif n == 6 and k > 0:
            body.append(f"\t{v} = f{rnd.randrange(k)}(i, j + 1, p);")
        elif n == 7:
            body += ["\tif (i) {", "\t\tint k;", f"\t\tk = {e};", "\t\tg0 = g0 + k;", "\t}"]
        else:
            body += [f"\t*p++ = {e};", "\tp[2] = c;", "\ts[i % 6] = *p;"]
    out += body
    out += ["\treturn i + j;", "}", ""]
    return out


def main():
    path = sys.argv[1]
    lines = int(sys.argv[2]) if len(sys.argv) > 2 else 60000
    rnd = random.Random(86)
    src = ["/* generated for the compile-speed benchmark */", "int g0, g1, g2;", "int g3[16];",
           "char *msg;", ""]
    per = max(20, lines // FUNCS)
    for k in range(FUNCS):
        src += function(rnd, k, per)
    src += ["main()", "{", '\tmsg = "benchmark";', "\treturn f99(1, 2, msg);", "}"]
    with open(path, "w") as f:
        f.write("\n".join(src) + "\n")
    print(len(src))


if __name__ == "__main__":
    main()
