"""Function definitions: parameter names and declarations with their stack
offsets, frames with IX and IY, the common exit, calls before the
definition, and every message of definitions and parameters."""
from build import Case, Err

GROUP = "functions"

NAMES1 = ", ".join(f"v{k}" for k in range(25))
NAMES2 = ", ".join(f"v{k}" for k in range(25, 49))
OVERFLOW_LINE2 = f" {NAMES2};"
GLOBALS_145 = "".join("int " + ", ".join(f"g{k}" for k in range(i, min(i + 10, 145))) + ";\n"
                      for i in range(0, 145, 10))

CASES = [
    Case("parameter_offsets", "f(a, b, c) char a; int *b; int c;\n{\n\treturn a + *b + c;\n}\n", """
        f:
        ld hl,6 ;6
        add hl,sp
        call _gchar
        push hl
        ld hl,6 ;4
        add hl,sp
        call _gint
        call _gint
        pop de
        add hl,de
        push hl
        ld hl,4 ;2
        add hl,sp
        call _gint
        pop de
        add hl,de
        jp _1
        _1:
        ret""", nglb=1),
    Case("array_parameter_is_pointer", "f(s) char s[];\n{\n\treturn s[1];\n}\n", """
        f:
        ld hl,2 ;2
        add hl,sp
        call _gint
        push hl
        ld hl,1
        pop de
        add hl,de
        call _gchar
        jp _1
        _1:
        ret""", nglb=1),
    # The skip over the brackets of an array parameter ends at its "]",
    # which may stand on the next line, and never goes past the ";".
    Case("array_parameter_brackets_skipped", "f(t, s, n) int t[\n]; char s[; int n;\n{\n"
         "\treturn *t + s[1] + n;\n}\n", """
        f:
        ld hl,6 ;6
        add hl,sp
        call _gint
        call _gint
        push hl
        ld hl,6 ;4
        add hl,sp
        call _gint
        push hl
        ld hl,1
        pop de
        add hl,de
        call _gchar
        pop de
        add hl,de
        push hl
        ld hl,4 ;2
        add hl,sp
        call _gint
        pop de
        add hl,de
        jp _1
        _1:
        ret""", nglb=1),
    Case("empty_function", "g()\n{\n}\n", "g:\n_1:\nret", nglb=1),
    Case("called_before_definition", "main()\n{\n\tg();\n}\ng()\n{\n}\n", """
        main:
        ld a,0
        call g
        _1:
        ret
        g:
        _2:
        ret""", nglb=2),
    Case("frame_ix", "f(a) int a;\n{\n\tint x;\n\tx = a;\n}\n", """
        f:
        push ix
        ld ix,0
        add ix,sp
        push bc
        ld hl,0 ;-2(ix)
        add hl,sp
        push hl
        ld hl,8 ;4(ix)
        add hl,sp
        call _gint
        pop de
        call _pint
        _1:
        pop bc
        pop ix
        ret""", nglb=1, args="-mTI86 -x"),
    Case("frame_iy", "f(a) int a;\n{\n\tint x;\n\tx = a;\n}\n", """
        f:
        push iy
        ld iy,0
        add iy,sp
        push bc
        ld hl,0 ;-2(iy)
        add hl,sp
        push hl
        ld hl,8 ;4(iy)
        add hl,sp
        call _gint
        pop de
        call _pint
        _1:
        pop bc
        pop iy
        ret""", nglb=1, args="-mTI86 -y"),
    Case("frame_far_local_without_comment", "f()\n{\n\tchar big[200];\n\tint x;\n\tx = 1;\n}\n", """
        f:
        push ix
        ld ix,0
        add ix,sp
        ex de,hl
        ld hl,-200
        add hl,sp
        ld sp,hl
        ex de,hl
        push bc
        ld hl,0
        add hl,sp
        push hl
        ld hl,1
        pop de
        call _pint
        _1:
        ex de,hl
        ld hl,202
        add hl,sp
        ld sp,hl
        ex de,hl
        pop ix
        ret""", nglb=1, args="-mTI86 -x"),
    Case("register_parameters", "f(a, b) register char a; register b;\n{\n\treturn a;\n}\n", """
        f:
        ld hl,4 ;4
        add hl,sp
        call _gchar
        jp _1
        _1:
        ret""", nglb=1),
    Case("parameters_over_lines", "f(a,\n  b)\n\tint a;\n\tint b;\n{\n\treturn b;\n}\n", """
        f:
        ld hl,2 ;2
        add hl,sp
        call _gint
        jp _1
        _1:
        ret""", nglb=1),
    Case("declarations_in_any_order", "f(a, b) int b; char a;\n{\n\treturn a;\n}\n", """
        f:
        ld hl,4 ;4
        add hl,sp
        call _gchar
        jp _1
        _1:
        ret""", nglb=1),
    Case("illegal_function_or_declaration", "int a;\n5;\n", "@E", globs="a: .ds 2", nglb=1,
         errors=[Err("5;", 0, "illegal function or declaration")]),
    Case("function_defined_twice", "f()\n{\n}\nf()\n{\n}\n", """
        f:
        _1:
        ret
        @E
        ;f
        f:
        _2:
        ret""", nglb=1, errors=[Err("f()", 1, "already defined")]),
    Case("function_named_like_variable", "int g;\ng()\n{\n}\n", """
        @E
        ;g
        g:
        _1:
        ret""", globs="g: .ds 2", nglb=1, errors=[Err("g()", 1, "already defined")]),
    Case("parameter_named_twice", "f(a, a) int a;\n{\n}\n", """
        f:
        @E
        ;a
        _1:
        ret""", nglb=1, errors=[Err("f(a, a) int a;", 6, "already defined")]),
    Case("missing_open_paren", "f)\n{\n}\n", """
        @E
        f:
        _1:
        ret""", nglb=1, errors=[Err("f)", 1, "missing open paren")]),
    Case("illegal_argument_name", "f(1)\n{\n}\n", """
        f:
        @E
        _1:
        ret""", nglb=1, errors=[Err("f(1)", 2, "illegal argument name")]),
    Case("expected_comma_between_names", "f(a b) int a, b;\n{\n}\n", """
        f:
        @E
        _1:
        ret""", nglb=1, errors=[Err("f(a b) int a, b;", 4, "expected comma")]),
    Case("expected_comma_in_declaration", "f(a, b) int a b;\n{\n}\n", """
        f:
        @E
        _1:
        ret""", nglb=1, errors=[Err("f(a, b) int a b;", 14, "expected comma")]),
    Case("wrong_number_args", "f(a)\n{\n}\n", """
        f:
        @E
        _1:
        ret""", nglb=1, errors=[Err("{", 0, "wrong number args")]),
    Case("expecting_argument_name", "f(a) int b;\n{\n}\n", """
        f:
        @E
        _1:
        ret""", nglb=1, errors=[Err("f(a) int b;", 10, "expecting argument name")]),
    Case("parameter_declaration_without_name", "f(a) int ;\n{\n}\n", """
        f:
        @E
        _1:
        ret""", nglb=1, errors=[Err("f(a) int ;", 9, "illegal symbol name")]),
    Case("local_symbol_table_overflow", f"f()\n{{\n\tint {NAMES1},\n\t\t{NAMES2};\n}}\n",
         "f:\n" + "push bc\n" * 49 + """
        @E
        _1:
        ex de,hl
        ld hl,98
        add hl,sp
        ld sp,hl
        ex de,hl
        ret""", nglb=1,
         errors=[Err(OVERFLOW_LINE2, len(OVERFLOW_LINE2) - 1, "local symbol table overflow")]),
    Case("global_symbol_table_overflow_on_call", GLOBALS_145 + "f()\n{\n\tzz();\n}\n", """
        f:
        @E
        push hl
        ld a,0
        ld hl,$+5
        ex (sp),hl
        jp (hl)
        _1:
        ret""", globs="\n".join(f"g{k}: .ds 2" for k in range(145)), nglb=146,
         errors=[Err(" zz();", 3, "global symbol table overflow")]),
]
