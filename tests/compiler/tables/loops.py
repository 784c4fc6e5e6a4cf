"""The loop stack and the case tables at their limits: 14 nested loops and
switches, the 15th, and 100 case pairs at one time."""
from build import Case, Err

GROUP = "loopstack"

DECLS = "int a, b;\n"
GLOBS = "a: .ds 2\nb: .ds 2\n"
TEST_A = "ld hl,(a) ;static\nld a,h\nor l\n"


def nested_whiles(n):
    """n nested while (a), the innermost body { b = 1; break; }."""
    src = DECLS + "f()\n{\n" + "".join("\twhile (a)\n" for _ in range(n))
    src += "\t{\n\t\tb = 1;\n\t\tbreak;\n\t}\n}\n"
    return src


def while_code(n, broken):
    """Labels: while k (from 0) takes test 2+2k and exit 3+2k.  With broken,
    the last while found the loop stack full: its break writes nothing."""
    text = ""
    for k in range(n):
        if broken and k == n - 1:
            text += "@E\n"
        text += f"_{2 + 2 * k}:\n" + TEST_A + f"jp z,_{3 + 2 * k}\n"
    text += "ld hl,1\nld (b),hl ;static\n"
    if not broken:
        text += f"jp _{3 + 2 * (n - 1)}\n"
    for k in reversed(range(n)):
        text += f"jp _{2 + 2 * k}\n_{3 + 2 * k}:\n"
    return "f:\n" + text + "_1:\nret"


def case_lines(pairs, default):
    lines = []
    for i in range(0, len(pairs), 4):
        lines.append(".dw " + ",".join(f"{v},_{lab}" for v, lab in pairs[i:i + 4]))
    lines.append(f".dw _{default},0")
    return "\n".join(lines)


def nested_switches(inner):
    """Outer switch (a) with 60 cases, the last holding an inner switch (b)
    with `inner` cases."""
    src = DECLS + "f()\n{\n\tswitch (a) {\n" + "".join(f"\tcase {k}: ;\n" for k in range(59))
    src += "\tcase 59:\n\t\tswitch (b) {\n" + "".join(f"\t\tcase {k}: ;\n" for k in range(inner))
    src += "\t\t}\n\t}\n}\n"
    # outer L=2 X=3, cases 4..63; inner L=64 X=65, cases 66.. (only 40 fit)
    fit = min(inner, 40)
    text = "ld hl,_2\npush hl\nld hl,(a) ;static\njp _case\n"
    text += "".join(f"_{4 + k}:\n" for k in range(60))
    text += "ld hl,_64\npush hl\nld hl,(b) ;static\njp _case\n"
    text += "".join(f"_{66 + k}:\n" for k in range(fit))
    text += "@E\n" * (inner - fit)
    text += "jp _65\n; data segment\n_64:\n"
    text += case_lines([(k, 66 + k) for k in range(fit)], 65)
    text += "\n; text segment\n_65:\njp _3\n; data segment\n_2:\n"
    text += case_lines([(k, 4 + k) for k in range(60)], 3)
    text += "\n; text segment\n_3:\n"
    return src, "f:\n" + text + "_1:\nret"


def two_switches():
    src = DECLS + "f()\n{\n"
    text = ""
    for s, (tab, ext) in enumerate([(2, 3), (104, 105)]):
        var = "ab"[s]
        src += f"\tswitch ({var}) {{\n" + "".join(f"\tcase {k}: ;\n" for k in range(100)) + "\t}\n"
        first = ext + 1
        text += f"ld hl,_{tab}\npush hl\nld hl,({var}) ;static\njp _case\n"
        text += "".join(f"_{first + k}:\n" for k in range(100))
        text += f"jp _{ext}\n; data segment\n_{tab}:\n"
        text += case_lines([(k, first + k) for k in range(100)], ext)
        text += f"\n; text segment\n_{ext}:\n"
    return src + "}\n", "f:\n" + text + "_1:\nret"


SW_OK = nested_switches(40)
SW_FULL = nested_switches(41)
TWO = two_switches()

CASES = [
    Case("fourteen_nested_loops", nested_whiles(14), while_code(14, False), globs=GLOBS, nglb=3),
    Case("fifteenth_loop_has_no_entry", nested_whiles(15), while_code(15, True), globs=GLOBS,
         nglb=3, errors=[Err(" while (a)", 6, "too many active whiles")]),
    Case("hundred_case_pairs_nested", SW_OK[0], SW_OK[1], globs=GLOBS, nglb=3),
    Case("too_many_case_labels", SW_FULL[0], SW_FULL[1], globs=GLOBS, nglb=3,
         errors=[Err(" case 40: ;", 8, "too many case labels")]),
    Case("two_switches_of_hundred_cases", TWO[0], TWO[1], globs=GLOBS, nglb=3),
]
