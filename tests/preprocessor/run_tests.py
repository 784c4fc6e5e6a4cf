#!/usr/bin/env python3
"""Tests of dcpp, the C preprocessor.

usage: run_tests.py DCPP GROUP
  same-as-gcc   every same-as-gcc/*.c gives the tokens, line by line, that
                GCC's cpp gives (blank lines and spacing aside)
  passthrough   every passthrough/*.c gives exactly passthrough/*.i
  errors        a table of faulty sources: message FILE:LINE, status, no output file
  command-line  options, output to standard output, refusals
"""
import os
import re
import shutil
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
DCPP = os.path.abspath(sys.argv[1])
GROUP = sys.argv[2]

# C preprocessing tokens, to compare outputs whatever their spacing.
TOKEN = re.compile(r'''
    [A-Za-z_]\w*(?:"(?:\\.|[^"\\])*"|'(?:\\.|[^'\\])*')?   # identifier, or prefixed literal
  | \.?\d(?:[eEpP][+-]|[\w.])*                              # pp-number
  | "(?:\\.|[^"\\\n])*" | '(?:\\.|[^'\\\n])*'               # literals
  | \.\.\.|<<=|>>=|->|\+\+|--|<<|>>|<=|>=|==|!=|&&|\|\||[-*/%+&^|]=|\#\#
  | \S''', re.X)

failures = []


def check(cond, what):
    if not cond:
        failures.append(what)
        print("FAIL:", what)


def tokens_by_line(text):
    return [" ".join(TOKEN.findall(l)) for l in text.splitlines() if l.strip()]


def run(args, cwd=None):
    return subprocess.run([DCPP] + args, cwd=cwd, capture_output=True, text=True, timeout=120)


def same_as_gcc():
    d = os.path.join(HERE, "same-as-gcc")
    cpp = shutil.which("cpp")
    check(cpp is not None, "GCC's cpp is installed (scripts/deps.sh)")
    if not cpp:
        return
    for name in sorted(os.listdir(d)):
        if not name.endswith(".c"):
            continue
        args = ["-Iinc", "-DFROM_COMMAND_LINE=3", "-DEMPTY_DEF=", name]
        ours = run(args, cwd=d)
        # dcpp predefines the compiler's Z80 and brennc.
        ref = subprocess.run([cpp, "-P", "-undef", "-nostdinc", "-x", "assembler-with-cpp", "-DZ80", "-Dbrennc"] + args,
                             cwd=d, capture_output=True, text=True)
        check(ref.returncode == 0, f"{name}: GCC accepts the fixture ({ref.stderr.strip()})")
        check(ours.returncode == 0, f"{name}: dcpp accepts it ({ours.stderr.strip()})")
        a, b = tokens_by_line(ours.stdout), tokens_by_line(ref.stdout)
        if a != b:
            import difflib
            print("\n".join(difflib.unified_diff(b, a, "cpp", "dcpp", lineterm="")))
        check(a == b, f"{name}: same tokens on the same lines as GCC's cpp")


def passthrough():
    d = os.path.join(HERE, "passthrough")
    with tempfile.TemporaryDirectory() as tmp:
        for name in sorted(os.listdir(d)):
            if not name.endswith(".c"):
                continue
            out = os.path.join(tmp, name[:-2] + ".i")
            r = run([name, out], cwd=d)
            check(r.returncode == 0, f"{name}: accepted ({r.stderr.strip()})")
            with open(os.path.join(d, name[:-2] + ".i")) as f:
                want = f.read()
            got = open(out).read() if os.path.exists(out) else ""
            if got != want:
                print(f"--- {name}: expected\n{want}--- got\n{got}---")
            check(got == want, f"{name}: output is exactly {name[:-2]}.i")
            for line in got.splitlines():
                if not line.startswith("\t"):
                    check(len(line) < 148, f"{name}: line short enough for the compiler: {line!r}")


# (what, files, extra arguments, the message, after "error: ")
DEEP = "#define F(x) x\nint a = " + "F(" * 300 + "1" + ")" * 300 + ";\n"
HUGE = "".join(f"#define a{i} a{i - 1} a{i - 1}\n" for i in range(1, 40))
ERRORS = [
    ("#error", {"main.c": "int a;\n#error stop  here\n"}, [], "main.c:2: error: #error stop here"),
    ("#error from -D", {"main.c": "#ifndef __TI86__\n#error no calculator\n#endif\n"}, [],
     "main.c:2: error: #error no calculator"),
    ("unclosed #if", {"main.c": "#if 1\nint a;\n"}, [], "main.c:1: error: unterminated conditional directive"),
    ("unclosed #ifdef in a header", {"main.c": "#include \"h.h\"\n#endif\n", "h.h": "\n#ifdef X\n"}, [],
     "h.h:2: error: unterminated conditional directive"),
    ("#else alone", {"main.c": "int a;\n#else\n"}, [], "main.c:2: error: #else without #if"),
    ("#endif alone", {"main.c": "#endif\n"}, [], "main.c:1: error: #endif without #if"),
    ("#elif after #else", {"main.c": "#if 0\n#else\n#elif 1\n#endif\n"}, [], "main.c:3: error: #elif after #else"),
    ("#else after #else", {"main.c": "#if 0\n#else\n#else\n#endif\n"}, [], "main.c:3: error: #else after #else"),
    ("#if without expression", {"main.c": "#if\n#endif\n"}, [], "main.c:1: error: #if with no expression"),
    ("division by zero", {"main.c": "\n#if 1 / (2 - 2)\n#endif\n"}, [], "main.c:2: error: division by zero in #if"),
    ("string in #if", {"main.c": "#if \"a\"\n#endif\n"}, [],
     "main.c:1: error: token \"\"a\"\" is not valid in preprocessor expressions"),
    ("missing operator", {"main.c": "#if 1 2\n#endif\n"}, [], "main.c:1: error: missing binary operator before token \"2\""),
    ("missing parenthesis", {"main.c": "#if (1\n#endif\n"}, [], "main.c:1: error: missing ')' in expression"),
    ("float in #if", {"main.c": "#if 1.5\n#endif\n"}, [], "main.c:1: error: floating constant in preprocessor expression"),
    ("defined without name", {"main.c": "#if defined\n#endif\n"}, [],
     "main.c:1: error: operator \"defined\" requires an identifier"),
    ("empty character constant", {"main.c": "#if '' == 0\n#endif\n"}, [], "main.c:1: error: empty character constant"),
    ("missing include", {"main.c": "int a;\n#include \"nothere.h\"\n"}, [],
     "main.c:2: error: cannot find include file \"nothere.h\""),
    ("angled include not searched beside the source", {"main.c": "#include <h.h>\n", "h.h": "int h;\n"}, [],
     "main.c:1: error: cannot find include file \"h.h\""),
    ("bad include", {"main.c": "#include nothere.h\n"}, [], "main.c:1: error: #include expects \"FILENAME\" or <FILENAME>"),
    ("include of itself", {"main.c": "#include \"main.c\"\n"}, [], "main.c:1: error: #include nested more than 200 deep"),
    ("error inside a header", {"main.c": "int a;\n#include \"h.h\"\n", "h.h": "int h;\n\n#error in h\n"}, [],
     "h.h:3: error: #error in h"),
    ("unterminated call", {"main.c": "#define F(x) x\nint a = F(1,\n"}, [],
     "main.c:2: error: unterminated argument list invoking macro \"F\""),
    ("too many arguments", {"main.c": "#define F(x) x\nF(1, 2)\n"}, [],
     "main.c:2: error: macro \"F\" passed 2 arguments, but takes just 1"),
    ("too few arguments", {"main.c": "#define F(x, y) x\nF(1)\n"}, [],
     "main.c:2: error: macro \"F\" requires 2 arguments, but only 1 given"),
    ("## at the end", {"main.c": "#define F(x) x ##\n"}, [],
     "main.c:1: error: '##' cannot appear at either end of a macro expansion"),
    ("# without parameter", {"main.c": "#define F(x) # y\n"}, [], "main.c:1: error: '#' is not followed by a macro parameter"),
    ("bad paste", {"main.c": "#define P(a, b) a ## b\nP(+, /)\n"}, [],
     "main.c:2: error: pasting \"+\" and \"/\" does not give a valid preprocessing token"),
    ("duplicate parameter", {"main.c": "#define F(x, x) x\n"}, [], "main.c:1: error: duplicate macro parameter \"x\""),
    ("bad parameter list", {"main.c": "#define F(x y) x\n"}, [], "main.c:1: error: expected ',' or ')', found \"y\""),
    ("unclosed parameter list", {"main.c": "#define F(x\n"}, [], "main.c:1: error: missing ')' in macro parameter list"),
    ("macro name", {"main.c": "#define 3 x\n"}, [], "main.c:1: error: macro names must be identifiers"),
    ("defining defined", {"main.c": "#define defined 1\n"}, [], "main.c:1: error: \"defined\" cannot be used as a macro name"),
    ("unknown directive", {"main.c": "\n#inclde \"a.h\"\n"}, [], "main.c:2: error: invalid preprocessing directive #inclde"),
    ("#asm not closed", {"main.c": "int a;\n#asm\n\tnop\n"}, [], "main.c:2: error: #asm without #endasm"),
    ("#endasm alone", {"main.c": "int a;\n#endasm\n"}, [], "main.c:2: error: #endasm without #asm"),
    ("#asm in macro arguments", {"main.c": "#define F(x) x\nF(\n#asm\n\tnop\n#endasm\n)\n"}, [],
     "main.c:3: error: #asm block inside the arguments of macro \"F\""),
    ("#include in macro arguments", {"main.c": "#define F(x) x\nF(\n#include \"h.h\"\n)\n", "h.h": ""}, [],
     "main.c:3: error: #include is not allowed inside the arguments of a macro"),
    ("unterminated comment", {"main.c": "int a;\n/* no end\n\n"}, [], "main.c:2: error: unterminated comment"),
    ("nested too deeply", {"main.c": DEEP}, [], "main.c:2: error: macro expansion nested too deeply"),
    ("#if nested too deeply", {"main.c": "#if " + "(" * 5000 + "1" + ")" * 5000 + "\n#endif\n"}, [],
     "main.c:1: error: #if expression nested too deeply"),
    ("#if conditions nested too deeply", {"main.c": "#if " + "1 ? 1 : " * 5000 + "1\n#endif\n"}, [],
     "main.c:1: error: #if expression nested too deeply"),
    ("#if unary operators nested too deeply", {"main.c": "#if " + "- " * 5000 + "1\n#endif\n"}, [],
     "main.c:1: error: #if expression nested too deeply"),
    ("exponential expansion", {"main.c": "#define a0 x\n" + HUGE + "a39\n"}, [],
     "main.c:41: error: macro expansion too large"),
    ("missing source", {}, [], "dcpp: error: cannot read \"main.c\""),
]


def errors():
    for what, files, extra, message in ERRORS:
        with tempfile.TemporaryDirectory() as tmp:
            for name, text in files.items():
                with open(os.path.join(tmp, name), "w") as f:
                    f.write(text)
            out = os.path.join(tmp, "main.i")
            with open(out, "w") as f:
                f.write("stale output of an earlier run\n")
            r = run(["-D__TI83__"] + extra + ["main.c", "main.i"], cwd=tmp)
            check(r.returncode == 1, f"{what}: exit status 1, got {r.returncode}")
            check(message in r.stderr.splitlines(), f"{what}: message {message!r}, got {r.stderr.strip()!r}")
            check(not os.path.exists(out), f"{what}: no output file left behind")


def command_line():
    with tempfile.TemporaryDirectory() as tmp:
        def write(name, text):
            os.makedirs(os.path.dirname(os.path.join(tmp, name)), exist_ok=True)
            with open(os.path.join(tmp, name), "w") as f:
                f.write(text)
        write("INCLUDE/lib.h", "int from_include_dir;\n")
        write("other/lib.h", "int from_other_dir;\n")
        write("GAME.c", "#include <lib.h>\n#ifdef __TI86__\nint ti86 = __TI86__;\n#endif\n"
                        "#if Z80 && defined brennc\nint z80;\n#endif\n"
                        "int v = VALUE; int w = FN(2);\n#ifdef GONE\nint gone;\n#endif\n")
        # The driver's call: -IDIR -DNAME SOURCE OUTPUT.
        r = run(["-IINCLUDE", "-D__TI86__", "GAME.c", "GAME.i"], cwd=tmp)
        check(r.returncode == 0 and r.stderr == "", f"driver's call works ({r.stderr.strip()})")
        got = open(os.path.join(tmp, "GAME.i")).read() if os.path.exists(os.path.join(tmp, "GAME.i")) else ""
        check(got == "int from_include_dir;\nint ti86 = 1;\nint z80;\nint v = VALUE; int w = FN(2);\n",
              f"driver's call output: {got!r}")
        # -I order, separate option arguments, values, -U, standard output.
        r = run(["-I", "other", "-IINCLUDE", "-D", "VALUE=7", "-DFN(x)=(x+1)", "-DGONE", "-UGONE", "-UZ80", "GAME.c"], cwd=tmp)
        check(r.returncode == 0, f"options accepted ({r.stderr.strip()})")
        check(r.stdout == "int from_other_dir;\nint v = 7; int w = (2+1);\n", f"options applied: {r.stdout!r}")
        r = run(["-IINCLUDE", "GAME.c", "-"], cwd=tmp)
        check(r.returncode == 0 and r.stdout.startswith("int from_include_dir;"), "'-' writes to standard output")
        # The output may not be the source itself.
        r = run(["-IINCLUDE", "GAME.c", "./GAME.c"], cwd=tmp)
        check(r.returncode == 2 and "overwrite the source" in r.stderr, "output over the source is refused")
        check(open(os.path.join(tmp, "GAME.c")).read().startswith("#include <lib.h>"), "the source is untouched")
        # Usage.
        r = run([], cwd=tmp)
        check(r.returncode == 2 and "usage: dcpp" in r.stderr, "no arguments: usage on standard error, status 2")
        r = run(["--help"], cwd=tmp)
        check(r.returncode == 0 and "usage: dcpp" in r.stdout, "--help: usage on standard output, status 0")
        r = run(["-x", "GAME.c"], cwd=tmp)
        check(r.returncode == 2 and "unknown option -x" in r.stderr, "unknown option refused")
        r = run(["a.c", "b.i", "c.i"], cwd=tmp)
        check(r.returncode == 2, "three file names refused")
        r = run(["-D"], cwd=tmp)
        check(r.returncode == 2 and "needs an argument" in r.stderr, "-D without a name refused")
        r = run(["-D3=x", "GAME.c"], cwd=tmp)
        check(r.returncode == 1 and "macro names must be identifiers" in r.stderr, "bad -D name refused")
        # A file that cannot be written leaves nothing and fails.
        r = run(["-IINCLUDE", "GAME.c", "no-such-dir/GAME.i"], cwd=tmp)
        check(r.returncode == 1 and "cannot write no-such-dir/GAME.i" in r.stderr, "unwritable output reported")
        # Warnings go to standard error and do not fail the run.
        write("warn.c", "#define A 1\n#define A 2\n#warning careful\nint a = A;\n")
        r = run(["warn.c"], cwd=tmp)
        check(r.returncode == 0 and r.stdout == "int a = 2;\n", "warnings do not stop the run")
        check("warn.c:2: warning: \"A\" redefined" in r.stderr and "warn.c:3: warning: #warning careful" in r.stderr,
              f"warnings reported: {r.stderr!r}")


{"same-as-gcc": same_as_gcc, "passthrough": passthrough, "errors": errors, "command-line": command_line}[GROUP]()
if failures:
    print(f"{len(failures)} failure(s)")
    sys.exit(1)
print("all passed")
