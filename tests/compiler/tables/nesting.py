"""Deep nesting.  Expressions and statements are parsed by recursion; past
a fixed depth (300 levels of the expression parser, where every pair of
parentheses takes two, and 1000 nested statements) the rest of the nested
text is skipped with one error, instead of exhausting the host's stack.
Nesting below the limits compiles as usual; so does a long chain of
"else if", where each "if" is a statement inside the one before."""
from build import Case, Err

GROUP = "nesting"

DECLS = "int a;\n"
GLOBS = "a: .ds 2\n"
W = 50  # characters per source line of the generated nests


def lines(ch, n):
    return "".join(ch * min(W, n - i) + "\n" for i in range(0, n, W))


def assign_x(expr_lines):
    return "f()\n{\n\tint x;\n\tx =\n" + expr_lines + ";\n}\n"


STORE_X_START = "f:\npush bc\nld hl,0 ;-2\nadd hl,sp\npush hl\n"
STORE_X_END = "pop de\ncall _pint\n_1:\npop bc\nret"

CASES = [
    # 3000 parentheses: the 149th "(" takes the parser to its limit; the
    # text up to the ")" that closes it is skipped and 0 is loaded.
    Case("parentheses_3000", assign_x(lines("(", 3000) + "1\n" + lines(")", 3000)),
         STORE_X_START + "@E\nld hl,0\n" + STORE_X_END, nglb=1,
         errors=[Err("(" * W, 49, "expression nested too deeply")]),
    Case("parentheses_100", assign_x(lines("(", 100) + "1\n" + lines(")", 100)),
         STORE_X_START + "ld hl,1\n" + STORE_X_END, nglb=1),
    # 3000 complements: the limit is reached after 298 of them; the rest of
    # the operand is skipped, and the 298 operators already read apply to
    # the 0 loaded in its place.
    Case("complements_3000", assign_x(lines("~", 3000) + "1"),
         STORE_X_START + "@E\nld hl,0\n" + "call _com\n" * 298 + STORE_X_END, nglb=1,
         errors=[Err("~" * W, 48, "expression nested too deeply")]),
    Case("complements_100", assign_x(lines("~", 100) + "1"),
         STORE_X_START + "ld hl,1\n" + "call _com\n" * 100 + STORE_X_END, nglb=1),
    # 3000 nested blocks: the 1001st is skipped whole.
    Case("blocks_3000", "f()\n{\n" + lines("{", 3000) + lines("}", 3000) + "}\n",
         "f:\n@E\n_1:\nret", nglb=1,
         errors=[Err("{" * W, 0, "statements nested too deeply")]),
    Case("blocks_150", "f()\n{\n" + lines("{", 150) + "\ta = 1;\n" + lines("}", 150) + "}\n",
         "f:\nld hl,1\nld (a),hl ;static\n_1:\nret", globs=GLOBS, nglb=2, ),
    # 3000 nested ifs: the 1001st is skipped up to its statement's ";".
    Case("ifs_3000", DECLS + "f()\n{\n" + "\tif (a)\n" * 3000 + "\ta = 1;\n}\n",
         "f:\n" + "".join(f"ld hl,(a) ;static\nld a,h\nor l\njp z,_{k}\n" for k in range(2, 1002))
         + "@E\n" + "".join(f"_{k}:\n" for k in range(1001, 1, -1)) + "_1:\nret",
         globs=GLOBS, nglb=2, errors=[Err(" if (a)", 1, "statements nested too deeply")]),
    # 500 branches of "else if": the k-th if takes the labels 2+2k (its
    # false branch) and 3+2k (its end), the last one only its false branch.
    Case("else_if_chain_500", DECLS + "f()\n{\n\tif (a == 0) a = 1;\n"
         + "".join(f"\telse if (a == {k}) a = {k + 1};\n" for k in range(1, 500)) + "}\n",
         "f:\n" + "".join(f"ld hl,(a) ;static\npush hl\nld hl,{k}\npop de\ncall _eq\n"
                           f"ld a,h\nor l\njp z,_{2 + 2 * k}\nld hl,{k + 1}\nld (a),hl ;static\n"
                           + (f"jp _{3 + 2 * k}\n" if k < 499 else "") + f"_{2 + 2 * k}:\n"
                           for k in range(500))
         + "".join(f"_{3 + 2 * k}:\n" for k in range(498, -1, -1)) + "_1:\nret",
         globs=GLOBS, nglb=2),
]
# blocks_150 uses the global a
CASES[5].src = DECLS + CASES[5].src
