#!/usr/bin/env python3
"""Differential testing of the whole chain: random programs in the C subset
(expressions over int, char, unsigned and unsigned char variables, arrays
and pointers into them, casts, sizeof, enum constants, initializers, loops,
switches, calls to K&R and ANSI functions) are compiled by drav, optimized by copt with the
shipped rules, assembled by tiasm, packaged and run by tirun, on both
calculators and with the compiler options none, -a, -x and -y; the same
programs rendered as host C, with every intermediate result wrapped to 16
bits, give the expected output. Each program also runs without the
optimizer, so a difference is pinned on the compiler or on copt.

The operators follow the run-time library's choices: / truncates toward
zero, % has the dividend's sign, x / 0 is 0 and x % 0 is x, and a shift
count is unsigned, 16 or more giving what shifting one place at a time
would. A char is signed 8-bit, and an assignment to a char yields the
stored byte sign-extended. An unsigned char is read zero-extended into an
int; an operation with an unsigned int operand is unsigned (for a shift, the
left one), as is a ?: with an unsigned branch; truth values are ints. sizeof
is cast to int where it is computed with: drav types it int, C's size_t
unsigned. A quarter of the programs stay within the older language (K&R
definitions, int and char, no initializers).

Expressions may assign (=, op=, ++, --) to variables and array elements, so
chains such as i = c = e come up, but one expression never reads what it
writes elsewhere, nor writes one thing twice: the order in which operands are
evaluated, which host C leaves open, never matters. Helper functions write
only their parameters and their local. Pointer comparisons and pointer
truth values (!p, p && e) are plain numbers and are computed with.

Usage (from anywhere; relative folders are fine):
  difftest.py --build BUILD [--count N] [--seed S] [--builds plain,opt] [--keep DIR]
  difftest.py --drav D --tiasm T --tirun R --copt C --lupren L --devpac83 P
              [--rules RULES] [--runtime DIR] [--cc CC] ...
Program k uses the seed S + k, so a failing program is found again with
--seed S+k --count 1 (and --keep DIR keeps its files).
"""
import argparse
import os
import random
import re
import shutil
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "lib"))
import chain  # noqa: E402

BINOPS = ["+", "-", "*", "/", "%", "&", "|", "^", "<<", ">>", "==", "!=", "<", "<=", ">", ">=", "&&", "||"]
HOSTFN = {"+": "ADD", "-": "SUB", "*": "MUL", "/": "DIV", "%": "MOD", "&": "AND", "|": "OR", "^": "XOR",
          "<<": "SHL", ">>": "SHR"}
ASSIGNOPS = ["+", "-", "*", "/", "%", "&", "|", "^", "<<", ">>"]
CONSTS = [0, 1, 2, 3, 5, 7, 10, 15, 16, 17, 100, 127, 128, 255, 256, 1000, 4096, 12345, 16384, 20000, 32767,
          -1, -2, -7, -128, -12345, -16385, -20000,
          -129, -1000, -32767, -32768]

HOST_PRELUDE = r"""#include <stdint.h>
#include <stdio.h>
typedef int16_t i16;
typedef int8_t i8;
typedef uint8_t u8;
static i16 W(long v) { v &= 0xFFFF; return (i16)(v >= 0x8000 ? v - 0x10000 : v); }
static i8 W8(long v) { v &= 0xFF; return (i8)(v >= 0x80 ? v - 0x100 : v); }
static i16 ADD(i16 a, i16 b) { return W((long)a + b); }
static i16 SUB(i16 a, i16 b) { return W((long)a - b); }
static i16 MUL(i16 a, i16 b) { return W((long)a * b); }
static i16 DIV(i16 a, i16 b) { return b == 0 ? 0 : W((long)a / b); }
static i16 MOD(i16 a, i16 b) { return b == 0 ? a : W((long)a % b); }
static i16 AND(i16 a, i16 b) { return W(a & b); }
static i16 OR(i16 a, i16 b) { return W(a | b); }
static i16 XOR(i16 a, i16 b) { return W(a ^ b); }
static i16 SHL(i16 a, i16 b) { uint16_t c = (uint16_t)b; return c >= 16 ? 0 : W((long)((uint16_t)a) << c); }
static i16 SHR(i16 a, i16 b) { uint16_t c = (uint16_t)b; if (c > 15) c = 15; return W(a < 0 ? ~(~(long)a >> c) : (long)a >> c); }
static i16 UDIV(i16 a, i16 b) { return b == 0 ? 0 : W((uint16_t)a / (uint16_t)b); }
static i16 UMOD(i16 a, i16 b) { return b == 0 ? a : W((uint16_t)a % (uint16_t)b); }
static i16 USHR(i16 a, i16 b) { uint16_t c = (uint16_t)b; return c >= 16 ? 0 : W((uint16_t)a >> c); }
static i16 U8(long v) { return (i16)(v & 0xFF); }
static i16 SET16(i16 *v, i16 x) { *v = x; return *v; }
static i16 SETU8(u8 *v, i16 x) { *v = (u8)U8(x); return *v; }
static i16 POSTU8(u8 *v, i16 d) { u8 o = *v; *v = (u8)U8((long)o + d); return o; }
static i16 SET8(i8 *v, i16 x) { *v = W8(x); return *v; }
static i16 POST16(i16 *v, i16 d) { i16 o = *v; *v = ADD(o, d); return o; }
static i16 POST8(i8 *v, i16 d) { i8 o = *v; *v = W8((long)o + d); return o; }
static void printd(long v) { printf("%ld", v); }
static void newline(void) { printf("\n"); }
"""


def ctext(v):
    """A constant as the subset writes it, and as host C does."""
    if v == -32768:
        return "(-32768)", "((i16)(-32767-1))"
    return (str(v) if v >= 0 else "(%d)" % v), "((i16)%d)" % v


def w16(v):
    return ((v & 0xFFFF) ^ 0x8000) - 0x8000


def cdiv(a, b):
    if b == 0:
        return 0
    q = abs(a) // abs(b)
    return w16(q if (a < 0) == (b < 0) else -q)


def cmod(a, b):
    return a if b == 0 else w16(a - b * cdiv(a, b))


CONST_OPS = {
    "+": lambda a, b: w16(a + b), "-": lambda a, b: w16(a - b), "*": lambda a, b: w16(a * b),
    "/": cdiv, "%": cmod, "&": lambda a, b: w16(a & b), "|": lambda a, b: w16(a | b),
    "^": lambda a, b: w16(a ^ b), "<<": lambda a, b: w16(a << (b & 0xFFFF)) if (b & 0xFFFF) < 16 else 0,
    ">>": lambda a, b: a >> min(b & 0xFFFF, 15), "==": lambda a, b: int(a == b), "!=": lambda a, b: int(a != b),
    "<": lambda a, b: int(a < b), ">": lambda a, b: int(a > b), "<=": lambda a, b: int(a <= b),
    ">=": lambda a, b: int(a >= b)}

# What each type of scalar is in host C, and the type its value has once read
# ("u" unsigned int, "i" int: chars of either kind widen to int).
HOST_TYPE = {"int": "i16", "char": "i8", "uns": "i16", "uchar": "u8"}
SUBSET_TYPE = {"int": "int", "char": "char", "uns": "unsigned", "uchar": "unsigned char"}
SET_FN = {"int": "SET16", "char": "SET8", "uns": "SET16", "uchar": "SETU8"}
POST_FN = {"int": "POST16", "char": "POST8", "uns": "POST16", "uchar": "POSTU8"}
UNSIGNED_FN = {"/": "UDIV", "%": "UMOD", ">>": "USHR"}
CMP_OPS = ("==", "!=", "<", "<=", ">", ">=")


def rtype(typ):
    return "u" if typ == "uns" else "i"


def hostfn(op, t):
    return UNSIGNED_FN[op] if t == "u" and op in UNSIGNED_FN else HOSTFN[op]


class Gen:
    """One random program, kept as C text for both sides. Expressions are
    triples (subset text, host text, type), the type "i" (int) or "u"
    (unsigned int): C's usual conversions on a 16-bit int pick the unsigned
    operations of host C's helpers."""

    def __init__(self, seed):
        self.r = random.Random(seed)
        # A quarter of the programs stay in the older language: K&R
        # definitions, int and char only, no initializers or casts.
        self.new = self.r.random() < 0.75
        self.helpers = []          # (name, [param types], return type)
        self.k_p = self.r.randrange(8)
        self.k_q = self.r.randrange(8)
        self.counter = 0
        self.nblock = 0
        self.in_helper = False  # main's pointers are out of reach there
        self.leafy = False      # the body goes into a function that prints nothing
        self.types = {}         # scalars in reach: name -> "int", "char", "uns" or "uchar"
        self.enums = []         # (name, value)
        self.tables = []        # read-only initialized arrays: (name, values)
        self.begin()

    # --- what one full expression reads and writes ----------------------
    # Keys are scalar names, or "arr" / "carr" for a whole array (p reads
    # arr, q reads carr). An expression may write a key only when it has not
    # read it yet and nothing else writes it; after the write the key is not
    # read again in that expression.
    def begin(self, locked=()):
        self.used = set()
        self.locked = set(locked)   # not to be written (again)
        self.written = set()        # not to be read any more

    def state(self):
        return set(self.used), set(self.locked), set(self.written)

    def restore(self, st):
        self.used, self.locked, self.written = (set(x) for x in st)

    def readable(self, key):
        return key not in self.written

    # --- constant expressions (initializers, sizes) ----------------------
    def const_value(self):
        r = self.r
        return r.choice(CONSTS) if r.random() < 0.6 else r.randrange(-40, 300)

    def const_expr(self, depth=2):
        """A constant expression: (subset text, its value as the target computes it)."""
        r = self.r
        if depth <= 0 or r.random() < 0.4:
            if self.enums and r.random() < 0.3:
                name, v = r.choice(self.enums)
                return name, v
            v = self.const_value()
            return ctext(v)[0], v
        kind = r.random()
        if kind < 0.75:
            op = r.choice(list(CONST_OPS))
            (ls, lv), (rs, rv) = self.const_expr(depth - 1), self.const_expr(depth - 1)
            if op in ("/", "%") and rv == 0:
                # A division by zero is no constant.
                op = "+"
            return "(%s %s %s)" % (ls, op, rs), CONST_OPS[op](lv, rv)
        s, v = self.const_expr(depth - 1)
        op = r.choice(["-", "~", "!"])
        return "(%s%s)" % (op, s), w16(-v) if op == "-" else w16(~v) if op == "~" else int(v == 0)

    # --- expressions: (subset text, host text, type) -------------------
    def const(self):
        s, h = ctext(self.const_value())
        return s, h, "i"

    def var(self, name):
        self.used.add(name)
        return name, name, rtype(self.types[name])

    def leaf(self, scope):
        r = self.r
        kind = r.random()
        if kind < 0.3:
            if self.new and r.random() < 0.25:
                return self.new_const()
            return self.const()
        if kind < 0.7:
            names = [v for v in scope if self.readable(v)]
            if not names:
                return self.const()
            return self.var(r.choice(names))
        if kind < 0.8 or self.in_helper:
            arrays = [a for a in ("arr", "carr") if self.readable(a)]
            if self.tables and not self.in_helper and r.random() < 0.3:
                name, vals = r.choice(self.tables)
                k = r.randrange(len(vals))
                return "%s[%d]" % (name, k), "%s[%d]" % (name, k), "i"
            if not arrays:
                return self.const()
            a = r.choice(arrays)
            self.used.add(a)
            k = r.randrange(8)
            return "%s[%d]" % (a, k), "%s[%d]" % (a, k), "i"
        if kind < 0.88:
            return self.ptr_value(scope)
        ptr, base, a = (("p", self.k_p, "arr") if r.random() < 0.5 else ("q", self.k_q, "carr"))
        j = r.randrange(-base, 8 - base)
        if r.random() < 0.15:
            # A difference of two pointers into the array (halved for int).
            j2 = r.randrange(-base, 8 - base)
            return "(%s - %s)" % (self.place(ptr, j), self.place(ptr, j2)), "((i16)(%d - %d))" % (j, j2), "i"
        if not self.readable(a):
            return self.const()
        self.used.add(a)
        if j == 0 and r.random() < 0.5:
            return "*%s" % ptr, "*%s" % ptr, "i"
        if r.random() < 0.5:
            return "%s[%d]" % (ptr, j), "%s[%d]" % (ptr, j), "i"
        return "*(%s + %d)" % (ptr, j) if j >= 0 else "*(%s - %d)" % (ptr, -j), "%s[%d]" % (ptr, j), "i"

    def new_const(self):
        """An enum constant, a sizeof, or a constant expression in brackets."""
        r = self.r
        kind = r.random()
        if kind < 0.4 and self.enums:
            name, v = r.choice(self.enums)
            return name, ctext(v)[1], "i"
        if kind < 0.7:
            # sizeof is cast to int: drav gives it the type int where C's
            # size_t on a 16-bit int is unsigned.
            what, n = r.choice([("(int)", 2), ("(char)", 1), ("(unsigned)", 2), ("(unsigned char)", 1),
                                ("(char *)", 2), ("(int *)", 2), (" arr", 16), (" carr", 8), ("(arr)", 16),
                                (" gi0", 2), (" gc0", 1), ("(carr[1])", 1), (" arr[2]", 2)])
            return "((int)sizeof%s)" % what, "((i16)%d)" % n, "i"
        s, v = self.const_expr(2)
        return "(%s)" % s, ctext(v)[1], "i"

    @staticmethod
    def place(ptr, j):
        return ptr if j == 0 else "(%s + %d)" % (ptr, j) if j > 0 else "(%s - %d)" % (ptr, -j)

    def pointer(self, fam):
        """A pointer into arr (fam 0) or carr (fam 1): (text, element index)."""
        r = self.r
        ptr, base, a = ("p", self.k_p, "arr") if fam == 0 else ("q", self.k_q, "carr")
        k = r.randrange(8)
        form = r.random()
        if form < 0.6:
            return self.place(ptr, k - base), k
        if form < 0.8:
            return "&%s[%d]" % (a, k), k
        # An array name is a pointer to its first element.
        return (a if k == 0 else "(%s + %d)" % (a, k)), k

    def ptr_value(self, scope):
        """A comparison of two pointers, or a pointer taken as a truth value:
        a plain number, free to be computed with."""
        r = self.r
        fam = r.randrange(2)
        (s1, k1), (s2, k2) = self.pointer(fam), self.pointer(fam)
        kind = r.random()
        if kind < 0.8:
            op = r.choice(["<", "<=", ">", ">=", "==", "!="])
            return "(%s %s %s)" % (s1, op, s2), "((i16)(%d %s %d))" % (k1, op, k2), "i"
        if kind < 0.9:
            return "(!%s)" % s1, "((i16)0)", "i"
        op = r.choice(["&&", "||"])
        ls, lh, _ = self.leaf(scope)
        return "(%s %s %s)" % (s1, op, ls), "((i16)(1 %s %s))" % (op, lh), "i"

    def targets(self, scope):
        """What an expression may still write: (key, subset text, host text, type)."""
        out = [(v, v, v, self.types[v]) for v in scope
               if v in self.types and v not in self.used and v not in self.locked]
        if not self.in_helper:
            for a, typ in (("arr", "int"), ("carr", "char")):
                if a not in self.used and a not in self.locked:
                    k = self.r.randrange(8)
                    out.append((a, "%s[%d]" % (a, k), "%s[%d]" % (a, k), typ))
        return out

    def compound(self, th, typ, op, eh, et):
        """The host value of `target op= e`: C's x = x op e."""
        t = "u" if op in ("<<", ">>") and rtype(typ) == "u" else \
            "u" if op not in ("<<", ">>") and "u" in (rtype(typ), et) else "i"
        return "%s(%s, %s)" % (hostfn(op, t), th, eh)

    def assign_expr(self, scope, depth, paren=True):
        """An assignment used as a value, or None when nothing may be written."""
        r = self.r
        cands = self.targets(scope)
        if not cands:
            return None
        key, ts, th, typ = r.choice(cands)
        self.locked.add(key)
        setfn = SET_FN[typ]
        form = r.random()
        if form < 0.45:
            es, eh, _ = self.expr(scope, depth - 1)
            s, h = "%s = %s" % (ts, es), "%s(&%s, %s)" % (setfn, th, eh)
        elif form < 0.75:
            op = r.choice(ASSIGNOPS)
            es, eh, et = self.expr(scope, depth - 1)
            s, h = "%s %s= %s" % (ts, op, es), "%s(&%s, %s)" % (setfn, th, self.compound(th, typ, op, eh, et))
        elif form < 0.9:
            op = r.choice(["++", "--"])
            s, h = "%s%s" % (op, ts), "%s(&%s, %s(%s, 1))" % (setfn, th, "ADD" if op == "++" else "SUB", th)
        else:
            op = r.choice(["++", "--"])
            s, h = "%s%s" % (ts, op), "%s(&%s, %d)" % (POST_FN[typ], th, 1 if op == "++" else -1)
        self.written.add(key)
        return ("(%s)" % s if paren else s), h, rtype(typ)

    def cast(self, scope, depth):
        r = self.r
        s, h, _ = self.expr(scope, depth - 1)
        to = r.choice(["int", "char", "unsigned", "unsigned int", "unsigned char"])
        if to == "int":
            return "((int)%s)" % s, h, "i"
        if to == "char":
            return "((char)%s)" % s, "((i16)W8(%s))" % h, "i"
        if to == "unsigned char":
            return "((unsigned char)%s)" % s, "U8(%s)" % h, "i"
        return "((%s)%s)" % (to, s), h, "u"

    def expr(self, scope, depth):
        r = self.r
        if depth <= 0 or r.random() < 0.25:
            return self.leaf(scope)
        kind = r.random()
        if kind < 0.56:
            op = r.choice(BINOPS)
            (ls, lh, lt), (rs, rh, rt) = self.expr(scope, depth - 1), self.expr(scope, depth - 1)
            s = "(%s %s %s)" % (ls, op, rs)
            if op in ("<<", ">>"):
                return s, "%s(%s, %s)" % (hostfn(op, lt), lh, rh), lt
            t = "u" if "u" in (lt, rt) else "i"
            if op in HOSTFN:
                return s, "%s(%s, %s)" % (hostfn(op, t), lh, rh), t
            if op in CMP_OPS and t == "u":
                return s, "((i16)((uint16_t)%s %s (uint16_t)%s))" % (lh, op, rh), "i"
            return s, "((i16)(%s %s %s))" % (lh, op, rh), "i"
        if kind < 0.68:
            op = r.choice(["-", "~", "!"])
            s, h, t = self.expr(scope, depth - 1)
            if op == "-":
                return "(-%s)" % s, "SUB(0, %s)" % h, t
            if op == "~":
                return "(~%s)" % s, "W(~%s)" % h, t
            return "(!%s)" % s, "((i16)!%s)" % h, "i"
        if kind < 0.76:
            (cs, ch, _), (as_, ah, at), (bs, bh, bt) = (self.expr(scope, depth - 1) for _ in range(3))
            return "(%s ? %s : %s)" % (cs, as_, bs), "(%s ? %s : %s)" % (ch, ah, bh), \
                "u" if "u" in (at, bt) else "i"
        if kind < 0.8 and self.new:
            return self.cast(scope, depth)
        if kind < 0.83:
            arrays = [a for a in ("arr", "carr") if self.readable(a)]
            if arrays:
                a = r.choice(arrays)
                s, h, _ = self.expr(scope, depth - 1)
                if self.readable(a):
                    self.used.add(a)
                    return "%s[%s & 7]" % (a, s), "%s[AND(%s, 7)]" % (a, h), "i"
                return "(%s & 7)" % s, "AND(%s, 7)" % h, "i"
        if kind < 0.92:
            e = self.assign_expr(scope, depth)
            if e:
                return e
        if self.helpers and self.readable("arr") and self.readable("carr"):
            # A helper may read either array.
            name, params, ret = r.choice(self.helpers)
            args = [self.expr(scope, depth - 1) for _ in params]
            if not (self.readable("arr") and self.readable("carr")):
                return "(%s)" % args[0][0], "(%s)" % args[0][1], args[0][2]
            self.used.update(("arr", "carr"))
            return "%s(%s)" % (name, ", ".join(a[0] for a in args)), \
                "%s(%s)" % (name, ", ".join(a[1] for a in args)), rtype(ret)
        return self.leaf(scope)

    def sexpr(self, scope, depth):
        """An expression short enough for the compiler's 150-character lines."""
        st = self.state()
        while True:
            e = self.expr(scope, depth)
            if len(e[0]) <= 90:
                return e
            self.restore(st)
            depth = max(0, depth - 1)

    # --- statements: lists of (subset line, host line) ------------------
    def store(self, target, ttype, value_h):
        if ttype == "char":
            return "%s = W8(%s);" % (target, value_h)
        if ttype == "uchar":
            return "%s = U8(%s);" % (target, value_h)
        return "%s = %s;" % (target, value_h)

    def assign(self, vars_, depth):
        r = self.r
        scope = [v for v, _ in vars_]
        name, typ = r.choice(vars_)
        self.begin(locked=[name])
        form = r.random()
        if form < 0.15:
            # A chain: name = c = e, name = c += e, name = ++c, name = c++.
            st = self.state()
            e = self.assign_expr(scope, depth, paren=False)
            if e and len(e[0]) <= 90:
                return [("%s = %s;" % (name, e[0]), self.store(name, typ, e[1]))]
            self.restore(st)
        es, eh, et = self.sexpr(scope, depth)
        if form < 0.5:
            return [("%s = %s;" % (name, es), self.store(name, typ, eh))]
        if form < 0.82:
            op = r.choice(ASSIGNOPS)
            return [("%s %s= %s;" % (name, op, es), self.store(name, typ, self.compound(name, typ, op, eh, et)))]
        op = r.choice(["++", "--"])
        pre = r.random() < 0.5
        s = "%s%s;" % (op, name) if pre else "%s%s;" % (name, op)
        return [(s, self.store(name, typ, "%s(%s, 1)" % ("ADD" if op == "++" else "SUB", name)))]

    def array_store(self, scope, depth):
        r = self.r
        kind = r.random()
        if kind < 0.5:
            a = r.choice(["arr", "carr"])
            typ = "int" if a == "arr" else "char"
            self.begin(locked=[a])
            ix_s, ix_h, _ = self.sexpr(scope, 1)
            es, eh, _ = self.sexpr(scope, depth)
            return [("%s[%s & 7] = %s;" % (a, ix_s, es), self.store("%s[AND(%s, 7)]" % (a, ix_h), typ, eh))]
        ptr, base, typ, a = ("p", self.k_p, "int", "arr") if r.random() < 0.5 else ("q", self.k_q, "char", "carr")
        self.begin(locked=[a])
        es, eh, _ = self.sexpr(scope, depth)
        j = r.randrange(-base, 8 - base)
        target = "*%s" % ptr if j == 0 else "%s[%d]" % (ptr, j)
        return [("%s = %s;" % (target, es), self.store("%s[%d]" % (ptr, j), typ, eh))]

    def block(self, vars_, depth, nstmts, loop):
        out = []
        for _ in range(nstmts):
            out += self.stmt(vars_, depth, loop)
        return out

    def stmt(self, vars_, depth, loop):
        # The compiler takes lines of up to 149 characters: a statement that
        # came out longer is made again as a plain assignment.
        out = self.any_stmt(vars_, depth, loop)
        for _ in range(8):
            if all(len(s) <= 140 for s, _ in out):
                return out
            out = self.assign(vars_, 1)
        return [("%s = 1;" % vars_[0][0], self.store(vars_[0][0], vars_[0][1], "1"))]

    def any_stmt(self, vars_, depth, loop):
        r = self.r
        scope = [v for v, _ in vars_]
        kind = r.random()
        self.begin()
        if kind < 0.35:
            return self.assign(vars_, 3)
        if kind < 0.5:
            return self.array_store(scope, 2)
        if kind < 0.6:
            if self.leafy:
                return self.assign(vars_, 3)
            s, h, _ = self.sexpr(scope, 3)
            return [("printd(%s);" % s, "printd(%s);" % h), ("newline();", "newline();")]
        if kind < 0.64:
            # A pointer comparison counted into a variable, or tested.
            cs, ch, _ = self.ptr_value(scope)
            if r.random() < 0.5 or self.leafy:
                name, typ = r.choice(vars_)
                op = r.choice(["+", "-", "^"])
                return [("%s %s= %s;" % (name, op, cs), self.store(name, typ, "%s(%s, %s)" % (HOSTFN[op], name, ch)))]
            self.begin()
            ls, lh, _ = self.leaf(scope)
            return [("if (%s) printd(%s); else putchar('-');" % (cs, ls),
                     "if (%s) printd(%s); else printf(\"-\");" % (ch, lh))]
        if kind < 0.7 and loop:
            c_s, c_h, _ = self.sexpr(scope, 2)
            word = r.choice(["break", "continue"])
            return [("if (%s) %s;" % (c_s, word), "if (%s) %s;" % (c_h, word))]
        if depth <= 0:
            return self.assign(vars_, 2)
        if kind < 0.78:
            c_s, c_h, _ = self.sexpr(scope, 2)
            then = self.block(vars_, depth - 1, r.randrange(1, 3), loop)
            out = [("if (%s) {" % c_s, "if (%s) {" % c_h)] + then
            if r.random() < 0.5:
                out += [("} else {", "} else {")] + self.block(vars_, depth - 1, r.randrange(1, 3), loop)
            return out + [("}", "}")]
        if kind < 0.9:
            return self.loop(vars_, depth)
        return self.switch(vars_, depth, loop)

    def scalar_types(self):
        return ["int", "char", "uns", "uchar"] if self.new else ["int", "char"]

    def loop(self, vars_, depth):
        r = self.r
        self.counter += 1
        i = "n%d" % self.counter
        n = r.randrange(1, 6)
        # The body may declare a local of its own, initialized or assigned.
        inner = list(vars_)
        decl = []
        if r.random() < 0.5:
            self.nblock += 1
            b = "b%d" % self.nblock
            typ = r.choice(self.scalar_types())
            self.begin(locked=[b])
            es, eh, _ = self.sexpr([v for v, _ in vars_], 2)
            if self.new and r.random() < 0.5:
                decl = [("%s %s = %s;" % (SUBSET_TYPE[typ], b, es), "%s %s; %s" % (HOST_TYPE[typ], b, self.store(b, typ, eh)))]
            else:
                decl = [("%s %s;" % (SUBSET_TYPE[typ], b), "%s %s;" % (HOST_TYPE[typ], b)),
                        ("%s = %s;" % (b, es), self.store(b, typ, eh))]
            inner.append((b, typ))
            self.types[b] = typ
        body = self.block(inner, depth - 1, r.randrange(1, 4), True)
        kind = r.choice(["for", "while", "do"])
        self.loop_counters.append(i)
        if kind == "for":
            head = [("for (%s = 0; %s < %d; %s++) {" % (i, i, n, i), "for (%s = 0; %s < %d; %s++) {" % (i, i, n, i))]
            return head + decl + body + [("}", "}")]
        if kind == "while":
            return [("%s = 0;" % i, "%s = 0;" % i), ("while (%s < %d) {" % (i, n), "while (%s < %d) {" % (i, n))] + \
                decl + [("%s++;" % i, "%s++;" % i)] + body + [("}", "}")]
        return [("%s = 0;" % i, "%s = 0;" % i), ("do {", "do {")] + decl + [("%s++;" % i, "%s++;" % i)] + body + \
            [("} while (%s < %d);" % (i, n), "} while (%s < %d);" % (i, n))]

    def switch(self, vars_, depth, loop):
        r = self.r
        s, h, _ = self.sexpr([v for v, _ in vars_], 2)
        out = [("switch (%s & 3) {" % s, "switch (AND(%s, 3)) {" % h)]
        cases = r.sample([0, 1, 2, 3, -1], r.randrange(1, 4))
        for c in cases:
            label = "%d" % c
            named = [e for e, v in self.enums if v == c]
            if named and r.random() < 0.5:
                label = named[0]
            out.append(("case %s:" % label, "case %d:" % c))
            out += self.block(vars_, depth - 1, r.randrange(1, 3), loop)
            if r.random() < 0.7:
                out.append(("break;", "break;"))
        if r.random() < 0.5:
            out.append(("default:", "default:"))
            out += self.block(vars_, depth - 1, 1, loop)
        return out + [("}", "}")]

    def helper(self, k):
        """A function that writes only its parameters and its local."""
        r = self.r
        self.in_helper = True
        name = "h%d" % k
        params = [("a%d" % j, r.choice(self.scalar_types())) for j in range(r.randrange(1, 4))]
        ansi = self.new and r.random() < 0.6
        ret = r.choice(["int", "char", "uns"]) if self.new else "int"
        self.types = dict(params)
        self.types["t"] = "int"
        scope = [p for p, _ in params] + ["t"]
        self.begin(locked=["t"])
        e1s, e1h, _ = self.sexpr([p for p, _ in params], 2)
        self.begin()
        c_s, c_h, _ = self.sexpr(scope, 2)
        self.begin(locked=["t"])
        e2s, e2h, _ = self.sexpr(scope, 2)
        self.begin()
        rs, rh, _ = self.sexpr(scope, 2)
        head = "%s %s" % (SUBSET_TYPE[ret], name) if ret != "int" or r.random() < 0.5 else name
        sub = []
        if ansi:
            plist = ", ".join("%s %s" % (SUBSET_TYPE[t], p) for p, t in params)
            if r.random() < 0.3:
                sub.append("%s(%s);" % (head, ", ".join(SUBSET_TYPE[t] for _, t in params)))
            sub.append("%s(%s)" % (head, plist))
        else:
            decls = "; ".join("%s %s" % (SUBSET_TYPE[t], p) for p, t in params)
            sub.append("%s(%s) %s;" % (head, ", ".join(p for p, _ in params), decls))
        if self.new and r.random() < 0.5:
            sub += ["{", "\tint t = %s;" % e1s]
        else:
            sub += ["{", "\tint t;", "\tt = %s;" % e1s]
        sub += ["\tif (%s)" % c_s, "\t\tt = %s;" % e2s, "\treturn %s;" % rs, "}"]
        rv = "W8(%s)" % rh if ret == "char" else rh
        host = ["static i16 %s(%s)" % (name, ", ".join("%s %s" % (HOST_TYPE[t], p) for p, t in params)),
                "{", "\ti16 t;", "\tt = %s;" % e1h, "\tif (%s) t = %s;" % (c_h, e2h), "\treturn %s;" % rv, "}"]
        self.helpers.append((name, params, ret))
        self.in_helper = False
        return sub, host

    def global_decls(self):
        """The globals: assigned in main in the older language; with
        initializers, enum constants and constant sizes in the newer."""
        r = self.r
        if not self.new:
            return ["int gi0, gi1;", "char gc0;", "int arr[8];", "char carr[8];"], \
                ["static i16 gi0, gi1;", "static i8 gc0;", "static i16 arr[8];", "static i8 carr[8];"]
        sub, host = [], []
        if r.random() < 0.7:
            vals = r.sample([-1, 0, 1, 2, 3, 4, 5, 7, 8], 3)
            names = ["E%d" % k for k in range(3)]
            parts = []
            for k, (n, v) in enumerate(zip(names, vals)):
                if k > 0 and v == vals[k - 1] + 1 and r.random() < 0.6:
                    parts.append(n)
                else:
                    parts.append("%s = %s" % (n, v))
            tag = "col " if r.random() < 0.5 else ""
            sub.append("enum %s{ %s };" % (tag, ", ".join(parts)))
            self.enums = list(zip(names, vals))
        inits = {}
        for name, typ in (("gi0", "int"), ("gi1", "int"), ("gc0", "char"), ("gu0", "uns"), ("guc0", "uchar")):
            if r.random() < 0.7:
                s, v = self.const_expr(r.randrange(3))
                inits[name] = (s, v)
        def g(name, typ):
            if name in inits:
                s, v = inits[name]
                hv = w16(v) if typ in ("int", "uns") else w16((v & 0xFF) ^ 0x80) - 0x80 if typ == "char" else v & 0xFF
                return "%s = %s" % (name, s), "%s = %d" % (name, hv)
            return name, name
        (a0, b0), (a1, b1) = g("gi0", "int"), g("gi1", "int")
        sub.append("int %s, %s;" % (a0, a1))
        host.append("static i16 %s, %s;" % (b0, b1))
        for name, typ in (("gc0", "char"), ("gu0", "uns"), ("guc0", "uchar")):
            a, b = g(name, typ)
            sub.append("%s %s;" % (SUBSET_TYPE[typ], a))
            host.append("static %s %s;" % (HOST_TYPE[typ], b))
        size = r.choice(["8", "2 * 4", "(1 << 3)", "sizeof(int) * 4", "16 / sizeof(int)", "(10 - 2)"])
        if r.random() < 0.6:
            vals = [self.const_expr(r.randrange(2)) for _ in range(r.randrange(1, 9))]
            if len(vals) == 8 and r.random() < 0.5:
                size = ""
            sub.append("int arr[%s] = {%s};" % (size, ", ".join(s for s, _ in vals)))
            host.append("static i16 arr[8] = {%s};" % ", ".join(str(w16(v)) for _, v in vals))
        else:
            sub.append("int arr[%s];" % size)
            host.append("static i16 arr[8];")
        form = r.random()
        if form < 0.35:
            text = "".join(r.choice("abcxyz019 ~") for _ in range(7))
            sub.append('char carr[%s] = "%s";' % (r.choice(["", "8"]), text))
            host.append("static i8 carr[8] = {%s, 0};" % ", ".join(str(ord(c)) for c in text))
        elif form < 0.7:
            vals = [self.const_expr(r.randrange(2)) for _ in range(r.randrange(1, 9))]
            sub.append("char carr[%s] = {%s};" % ("8" if len(vals) < 8 or r.random() < 0.5 else "",
                                                   ", ".join(s for s, _ in vals)))
            host.append("static i8 carr[8] = {%s};" % ", ".join(str(w16(((v & 0xFF) ^ 0x80) - 0x80)) for _, v in vals))
        else:
            sub.append("char carr[%s];" % r.choice(["8", "2 * 4", "sizeof(int) + 6"]))
            host.append("static i8 carr[8];")
        if r.random() < 0.5:
            # Read-only tables: an int list and a string.
            vals = [w16(self.const_expr(1)[1]) for _ in range(r.randrange(1, 6))]
            sub.append("int gt[] = {%s};" % ", ".join(ctext(v)[0] for v in vals))
            host.append("static i16 gt[%d] = {%s};" % (len(vals), ", ".join(str(v) for v in vals)))
            self.tables.append(("gt", vals))
            text = "".join(r.choice("AZaz09!") for _ in range(r.randrange(0, 5)))
            sub.append('char gs[] = "%s";' % text)
            host.append("static i8 gs[%d] = {%s};" % (len(text) + 1, ", ".join([str(ord(c)) for c in text] + ["0"])))
            self.tables.append(("gs", [ord(c) for c in text] + [0]))
        return sub, host

    def program(self):
        r = self.r
        self.loop_counters = []
        subset, host = ['#include "calc.h"'], []
        s, h = self.global_decls()
        subset += s
        host += h
        globals_ = [("gi0", "int"), ("gi1", "int"), ("gc0", "char")]
        locals_ = [("li0", "int"), ("li1", "int"), ("lc0", "char")]
        if self.new:
            globals_ += [("gu0", "uns"), ("guc0", "uchar")]
            locals_ += [("lu0", "uns"), ("luc0", "uchar")]
        # Where p and q are set: assigned in main, or initialized (globals
        # with address constants, or main's locals).
        pq = r.choice(["assign", "global", "local"]) if self.new else "assign"
        pq_s = "int *p = &arr[%d]; char *q = carr + %d;" % (self.k_p, self.k_q)
        pq_h = "static i16 *p = &arr[%d]; static i8 *q = carr + %d;" % (self.k_p, self.k_q)
        if pq == "global":
            subset.append(pq_s)
            host.append(pq_h)
        for k in range(r.randrange(0, 3)):
            s, h = self.helper(k)
            subset += s
            host += h
        vars_ = globals_ + locals_
        self.types = dict(vars_)
        init = []
        decl_s, decl_h = [], []
        for name, typ in locals_:
            cs, ch, _ = self.const()
            if self.new and r.random() < 0.5:
                decl_s.append("\t%s %s = %s;" % (SUBSET_TYPE[typ], name, cs))
                decl_h.append("\t%s %s; %s" % (HOST_TYPE[typ], name, self.store(name, typ, ch)))
            else:
                decl_s.append("\t%s %s;" % (SUBSET_TYPE[typ], name))
                decl_h.append("\t%s %s;" % (HOST_TYPE[typ], name))
                init.append(("%s = %s;" % (name, cs), self.store(name, typ, ch)))
        if pq == "local":
            decl_s.append("\t" + pq_s)
            decl_h.append("\ti16 *p = &arr[%d]; i8 *q = carr + %d;" % (self.k_p, self.k_q))
        elif pq == "assign":
            decl_s += ["\tint *p;", "\tchar *q;"]
            decl_h += ["\ti16 *p;", "\ti8 *q;"]
            init.append(("p = &arr[%d]; q = carr + %d;" % (self.k_p, self.k_q),
                         "p = &arr[%d]; q = carr + %d;" % (self.k_p, self.k_q)))
        if self.new and r.random() < 0.5:
            # A local table with its initializer list.
            vals = [w16(self.const_expr(1)[1]) for _ in range(r.randrange(1, 5))]
            decl_s.append("\tint lt[] = {%s};" % ", ".join(ctext(v)[0] for v in vals))
            decl_h.append("\ti16 lt[%d] = {%s};" % (len(vals), ", ".join(str(v) for v in vals)))
            self.tables.append(("lt", vals))
        if not self.new:
            for a, typ in (("arr", "int"), ("carr", "char")):
                for k in range(8):
                    if r.random() < 0.6:
                        cs, ch, _ = self.const()
                        init.append(("%s[%d] = %s;" % (a, k, cs), self.store("%s[%d]" % (a, k), typ, ch)))
        # Half of the newer programs do their work in a function that calls
        # nothing but the helpers, its locals copied out at its end: where
        # the optimizer keeps more of them in registers.
        self.leafy = self.new and r.random() < 0.5
        body = self.block(vars_, 2, r.randrange(6, 14), False)
        counters = ", ".join(self.loop_counters)
        if counters:
            decl_s.append("\tint %s;" % counters)
            decl_h.append("\ti16 %s;" % counters)
        final = []
        shown = {name: name for name, _ in vars_}
        if self.leafy:
            copies = [("outv[%d] = %s;" % (k, name), "outv[%d] = %s;" % (k, name)) for k, (name, _) in enumerate(locals_)]
            subset += ["int outv[%d];" % len(locals_), r.choice(["void work(void)", "work()"]), "{"] + decl_s + \
                ["\t" + s for s, _ in init + body + copies] + ["}"]
            host += ["static i16 outv[%d];" % len(locals_), "static void work(void)", "{"] + decl_h + \
                ["\t" + h for _, h in init + body + copies] + ["}"]
            shown.update({name: "outv[%d]" % k for k, (name, _) in enumerate(locals_)})
            decl_s, decl_h, init, body = [], [], [], [("work();", "work();")]
        for name, _ in vars_:
            final.append(("printd(%s); newline();" % shown[name], "printd(%s); newline();" % shown[name]))
        for a in ("arr", "carr"):
            for k in range(8):
                final.append(("printd(%s[%d]); putchar(' ');" % (a, k), "printd(%s[%d]); printf(\" \");" % (a, k)))
            final.append(("newline();", "newline();"))
        lines = init + body + final
        head = r.choice(["int main(void)", "int main()", "main()"]) if self.new else "main()"
        subset += [head, "{"] + decl_s + ["\t" + s for s, _ in lines] + ["\treturn 0;", "}"]
        host += ["static void run(void)", "{"] + decl_h + ["\t" + h for _, h in lines] + ["}"]
        return "\n".join(subset) + "\n", "\n".join(host) + "\n"


OPTION_SETS = [[], ["-a"], ["-x"], ["-y"]]


def variant_of(seed):
    """Calculator and compiler options of program `seed`: consecutive seeds
    go through both calculators and every option set."""
    return (86 if seed % 2 == 0 else 83), OPTION_SETS[(seed // 2) % len(OPTION_SETS)]


def main():
    ap = argparse.ArgumentParser(
        description="random programs: their host C rendering against the whole chain "
                    "(drav, copt, tiasm, the packager, tirun)",
        epilog="Program k uses the seed S + k; a failure names its seed: "
               "--seed S --count 1 --keep DIR finds it again and keeps its files.")
    chain.add_tool_arguments(ap)
    ap.add_argument("--cc", default=shutil.which("cc") or "gcc", help="the host C compiler (default: cc)")
    ap.add_argument("--count", type=int, default=100, help="how many programs (default 100)")
    ap.add_argument("--seed", type=int, default=1, help="the first program's seed (default 1)")
    ap.add_argument("--builds", default="plain,opt",
                    help="which builds of each program run: plain (without the optimizer), "
                         "opt (with it), or both (the default: plain,opt)")
    ap.add_argument("--keep", help="keep every program's files in this folder")
    args = ap.parse_args()
    builds = [b for b in args.builds.split(",") if b]
    if not builds or any(b not in ("plain", "opt") for b in builds):
        ap.error("--builds takes plain, opt or plain,opt")
    if args.count < 1 or args.seed < 0:
        ap.error("--count must be positive and --seed not negative")
    tools = chain.Tools.from_args(args)
    tools.require("drav", "tiasm", "tirun", "lupren", "devpac83", *(["copt"] if "opt" in builds else []))

    work = os.path.abspath(args.keep) if args.keep else tempfile.mkdtemp(prefix="difftest")
    chain.copy_runtime(tools.runtime, work)
    failed = 0
    try:
        progs = []
        # One host file for all: each program's global names get its seed
        # as a prefix.
        host_src = HOST_PRELUDE
        calls = []
        for k in range(args.count):
            seed = args.seed + k
            sub, host = Gen(seed).program()
            progs.append((seed, sub))
            for name in ("gi0", "gi1", "gc0", "gu0", "guc0", "arr", "carr", "gt", "gs", "p", "q", "h0", "h1", "h2",
                         "work", "outv"):
                host = rename(host, name, "s%d_%s" % (seed, name))
            host_src += host.replace("static void run(void)", "static void run_%d(void)" % seed)
            calls.append('\tprintf("=== %d\\n"); run_%d();' % (seed, seed))
        host_src += "int main(void)\n{\n" + "\n".join(calls) + "\n\treturn 0;\n}\n"
        host_c = os.path.join(work, "host.c")
        with open(host_c, "w") as f:
            f.write(host_src)
        exe = os.path.join(work, "host")
        p = subprocess.run([args.cc, "-O1", "-w", "-o", exe, host_c], capture_output=True, text=True)
        if p.returncode != 0:
            sys.exit("difftest: host compiler failed:\n" + p.stderr[:3000])
        out = subprocess.run([exe], capture_output=True, text=True, check=True).stdout
        expected = {}
        for chunk in out.split("=== ")[1:]:
            head, _, rest = chunk.partition("\n")
            expected[int(head)] = rest

        for seed, sub in progs:
            model, opts = variant_of(seed)
            label = "seed %d (TI-%d%s)" % (seed, model, " " + " ".join(opts) if opts else "")
            errs = run_one(tools, work, seed, sub, model, opts, builds, expected[seed])
            for err in errs:
                print("FAIL %s: %s" % (label, err))
            if errs:
                failed += 1
            elif args.count <= 20:
                print("ok   %s" % label)
    finally:
        if not args.keep:
            shutil.rmtree(work)
    print("difftest: %d passed, %d failed (%s)" % (args.count - failed, failed, " and ".join(builds)))
    sys.exit(1 if failed else 0)


def rename(text, old, new):
    """Replaces the identifier `old` by `new` where it stands as a whole word."""
    return re.sub(r"\b%s\b" % re.escape(old), new, text)


def run_one(tools, work, seed, sub, model, opts, builds, want):
    """Builds program `seed` (one compile, then each of `builds`) and runs
    it; returns the list of what went wrong."""
    stem = "s%d" % seed
    # Program names the packagers take on both calculators (8 characters).
    short = "%07d" % (seed % 10 ** 7)
    with open(os.path.join(work, stem + ".c"), "w") as f:
        f.write(sub)
    asm, err = chain.compile_c(tools, work, stem + ".c", model, opts)
    if err:
        return [err]
    errs = []
    for b in builds:
        src = asm
        if b == "opt":
            src = stem + ".opt"
            err = chain.optimize(tools, work, asm, src)
            if err:
                errs.append(err)
                continue
        prog, err = chain.finish(tools, work, src, ("P" if b == "plain" else "O") + short, model)
        if err:
            errs.append("%s build: %s" % (b, err))
            continue
        p = chain.run_program(tools, work, prog, model, max_cycles=200000000)
        err = compare(p, want)
        if err:
            errs.append("%s build: %s (files: --keep DIR --seed %d --count 1)" % (b, err, seed))
    return errs


def compare(p, want):
    if p.returncode != 0:
        return "tirun status %d: %s" % (p.returncode, p.stderr.strip())
    if p.stdout != want:
        got, exp = p.stdout.split("\n"), want.split("\n")
        for i, (g, e) in enumerate(zip(got, exp)):
            if g != e:
                return "output line %d: got %r, expected %r" % (i + 1, g, e)
        return "output has %d lines, expected %d" % (len(got), len(exp))
    return None


if __name__ == "__main__":
    main()
