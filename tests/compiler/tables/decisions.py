"""The compiler's decisions where the language rules leave a gap or would
give a wrong program: each case is a whole program whose main returns a
checkable value (the same programs, or larger ones, lie in ../runnable/)."""
from build import Case, Err

GROUP = "decisions"

CASES = [
    # The body's locals are released before the jump back to the test, so
    # the loop does not grow the stack on each turn (returns 3).
    Case("while_body_locals_released",
         "main()\n{\n\tint n;\n\tn = 0;\n\twhile (n < 3) {\n\t\tint t;\n\t\tt = n;\n"
         "\t\tn = t + 1;\n\t}\n\treturn n;\n}\n", """
        main:
        push bc
        ld hl,0 ;-2
        add hl,sp
        push hl
        ld hl,0
        pop de
        call _pint
        _2:
        ld hl,0 ;-2
        add hl,sp
        call _gint
        push hl
        ld hl,3
        pop de
        call _lt
        ld a,h
        or l
        jp z,_3
        push bc
        ld hl,0 ;-4
        add hl,sp
        push hl
        ld hl,4 ;-2
        add hl,sp
        call _gint
        pop de
        call _pint
        ld hl,2 ;-2
        add hl,sp
        push hl
        ld hl,2 ;-4
        add hl,sp
        call _gint
        push hl
        ld hl,1
        pop de
        add hl,de
        pop de
        call _pint
        pop bc
        jp _2
        _3:
        ld hl,0 ;-2
        add hl,sp
        call _gint
        jp _1
        _1:
        pop bc
        ret""", nglb=1),
    # do: released before the test, which the body's continue also reaches
    # (returns 3).
    Case("do_body_locals_released",
         "main()\n{\n\tint n;\n\tn = 0;\n\tdo {\n\t\tint t;\n\t\tt = n;\n"
         "\t\tn = t + 1;\n\t\tcontinue;\n\t} while (n < 3);\n\treturn n;\n}\n", """
        main:
        push bc
        ld hl,0 ;-2
        add hl,sp
        push hl
        ld hl,0
        pop de
        call _pint
        _2:
        push bc
        ld hl,0 ;-4
        add hl,sp
        push hl
        ld hl,4 ;-2
        add hl,sp
        call _gint
        pop de
        call _pint
        ld hl,2 ;-2
        add hl,sp
        push hl
        ld hl,2 ;-4
        add hl,sp
        call _gint
        push hl
        ld hl,1
        pop de
        add hl,de
        pop de
        call _pint
        pop bc
        jp _3
        pop bc
        _3:
        ld hl,0 ;-2
        add hl,sp
        call _gint
        push hl
        ld hl,3
        pop de
        call _lt
        ld a,h
        or l
        jp nz,_2
        _4:
        ld hl,0 ;-2
        add hl,sp
        call _gint
        jp _1
        _1:
        pop bc
        ret""", nglb=1),
    # for: released before the jump to the step (returns 3).
    Case("for_body_locals_released",
         "main()\n{\n\tint n;\n\tfor (n = 0; n < 3; n++) {\n\t\tchar t;\n\t\tt = 1;\n\t}\n"
         "\treturn n;\n}\n", """
        main:
        push bc
        ld hl,0 ;-2
        add hl,sp
        push hl
        ld hl,0
        pop de
        call _pint
        _2:
        ld hl,0 ;-2
        add hl,sp
        call _gint
        push hl
        ld hl,3
        pop de
        call _lt
        ld a,h
        or l
        jp nz,_4
        jp _5
        _3:
        ld hl,0 ;-2
        add hl,sp
        push hl
        call _gint
        inc hl
        pop de
        call _pint
        dec hl
        jp _2
        _4:
        dec sp
        ld hl,0 ;-3
        add hl,sp
        push hl
        ld hl,1
        pop de
        call _pchar
        inc sp
        jp _3
        _5:
        ld hl,0 ;-2
        add hl,sp
        call _gint
        jp _1
        _1:
        pop bc
        ret""", nglb=1),
    # The dispatch enters a case whose code expects the switch body's local
    # at a label that reserves it; falling through skips that (returns 5).
    Case("switch_dispatch_reserves_body_locals",
         "main()\n{\n\tint n, r;\n\tn = 1;\n\tswitch (n) {\n\t\tint q;\n\tcase 1:\n"
         "\t\tq = 5;\n\t\tr = q;\n\t}\n\treturn r;\n}\n", """
        main:
        push bc
        push bc
        ld hl,2 ;-2
        add hl,sp
        push hl
        ld hl,1
        pop de
        call _pint
        ld hl,_2
        push hl
        ld hl,4 ;-2
        add hl,sp
        call _gint
        jp _case
        push bc
        jp _4
        _5:
        push bc
        _4:
        ld hl,0 ;-6
        add hl,sp
        push hl
        ld hl,5
        pop de
        call _pint
        ld hl,2 ;-4
        add hl,sp
        push hl
        ld hl,2 ;-6
        add hl,sp
        call _gint
        pop de
        call _pint
        pop bc
        jp _3
        ; data segment
        _2:
        .dw 1,_5
        .dw _3,0
        ; text segment
        _3:
        ld hl,0 ;-4
        add hl,sp
        call _gint
        jp _1
        _1:
        pop bc
        pop bc
        ret""", nglb=1),
    # A return inside a block with locals releases the whole stack itself
    # (returns 2).
    Case("return_from_nested_block",
         "f(k) int k;\n{\n\tint a;\n\ta = k;\n\tif (a) {\n\t\tchar b[3];\n\t\tb[0] = 2;\n"
         "\t\treturn b[0];\n\t}\n\treturn a;\n}\nmain()\n{\n\treturn f(1) + f(0);\n}\n", """
        f:
        push bc
        ld hl,0 ;-2
        add hl,sp
        push hl
        ld hl,6 ;2
        add hl,sp
        call _gint
        pop de
        call _pint
        ld hl,0 ;-2
        add hl,sp
        call _gint
        ld a,h
        or l
        jp z,_2
        dec sp
        push bc
        ld hl,0 ;-5
        add hl,sp
        push hl
        ld hl,0
        pop de
        add hl,de
        push hl
        ld hl,2
        pop de
        call _pchar
        ld hl,0 ;-5
        add hl,sp
        push hl
        ld hl,0
        pop de
        add hl,de
        call _gchar
        inc sp
        pop bc
        pop bc
        ret
        inc sp
        pop bc
        _2:
        ld hl,0 ;-2
        add hl,sp
        call _gint
        jp _1
        _1:
        pop bc
        ret
        main:
        ld hl,1
        push hl
        ld a,1
        call f
        pop bc
        push hl
        ld hl,0
        push hl
        ld a,1
        call f
        pop bc
        pop de
        add hl,de
        jp _3
        _3:
        ret""", nglb=2),
    # A block nested in the body without a statement of its own: its locals
    # are released before the common exit, which returns reach at the
    # body's depth (returns 4).
    Case("bare_block_released_before_exit",
         "main()\n{\n\tint a;\n\ta = 4;\n\tif (a) return a;\n\t{\n\t\tint b;\n\t\tb = 1;\n\t}\n}\n", """
        main:
        push bc
        ld hl,0 ;-2
        add hl,sp
        push hl
        ld hl,4
        pop de
        call _pint
        ld hl,0 ;-2
        add hl,sp
        call _gint
        ld a,h
        or l
        jp z,_2
        ld hl,0 ;-2
        add hl,sp
        call _gint
        jp _1
        _2:
        push bc
        ld hl,0 ;-4
        add hl,sp
        push hl
        ld hl,1
        pop de
        call _pint
        pop bc
        _1:
        pop bc
        ret""", nglb=1),
    # The storage of a local static is jumped over (returns 2).
    Case("local_static_jumped_over",
         "count()\n{\n\tstatic int n;\n\tn = n + 1;\n\treturn n;\n}\nmain()\n{\n\tcount();\n"
         "\treturn count();\n}\n", """
        count:
        jp _3
        ; Temporary data stored in Text Memory
        _2: .ds 2
        ; text segment
        _3:
        ld hl,_2 ;static
        push hl
        ld hl,_2 ;static
        call _gint
        push hl
        ld hl,1
        pop de
        add hl,de
        pop de
        call _pint
        ld hl,_2 ;static
        call _gint
        jp _1
        _1:
        ret
        main:
        ld a,0
        call count
        ld a,0
        call count
        jp _4
        _4:
        ret""", nglb=2),
    # += and -= with only the right operand a pointer store into the left
    # operand (returns 7).
    Case("assign_with_pointer_on_right",
         "int i, j;\nint *p;\nint a[2];\nmain()\n{\n\tp = a;\n\ti = 1;\n\ti += p;\n\tj = 5;\n"
         "\tj -= p;\n\treturn i + j;\n}\n", """
        main:
        ld hl,a
        ld (p),hl ;static
        ld hl,1
        ld (i),hl ;static
        ld hl,(i) ;static
        push hl
        ld hl,(p) ;static
        pop de
        ex de,hl
        add hl,hl
        ex de,hl
        add hl,de
        ld (i),hl ;static
        ld hl,5
        ld (j),hl ;static
        ld hl,(j) ;static
        push hl
        ld hl,(p) ;static
        pop de
        call _sub
        ld (j),hl ;static
        ld hl,(i) ;static
        push hl
        ld hl,(j) ;static
        pop de
        add hl,de
        jp _1
        _1:
        ret""", globs="i: .ds 2\nj: .ds 2\np: .ds 2\na: .ds 4", nglb=5),
    # An element is a plain value: x + p[1] does not scale x, and p[1] < x
    # is signed (returns 4).
    Case("subscripted_element_is_plain_value",
         "int a[3];\nint *p;\nmain()\n{\n\tint x;\n\tp = a;\n\ta[1] = -1;\n\tx = 4;\n"
         "\treturn (x + p[1]) + (p[1] < x);\n}\n", """
        main:
        push bc
        ld hl,a
        ld (p),hl ;static
        ld hl,a
        push hl
        ld hl,1
        add hl,hl
        pop de
        add hl,de
        push hl
        ld hl,1
        call _neg
        pop de
        call _pint
        ld hl,0 ;-2
        add hl,sp
        push hl
        ld hl,4
        pop de
        call _pint
        ld hl,0 ;-2
        add hl,sp
        call _gint
        push hl
        ld hl,(p) ;static
        push hl
        ld hl,1
        add hl,hl
        pop de
        add hl,de
        call _gint
        pop de
        add hl,de
        push hl
        ld hl,(p) ;static
        push hl
        ld hl,1
        add hl,hl
        pop de
        add hl,de
        call _gint
        push hl
        ld hl,4 ;-2
        add hl,sp
        call _gint
        pop de
        call _lt
        pop de
        add hl,de
        jp _1
        _1:
        pop bc
        ret""", globs="a: .ds 6\np: .ds 2", nglb=3),
    # The address of an element of an int array counts as a pointer to int
    # (returns 9).
    Case("address_of_element_is_int_pointer",
         "int a[3];\nint *p;\nmain()\n{\n\ta[2] = 9;\n\tp = &a[1] + 1;\n\treturn *p;\n}\n", """
        main:
        ld hl,a
        push hl
        ld hl,2
        add hl,hl
        pop de
        add hl,de
        push hl
        ld hl,9
        pop de
        call _pint
        ld hl,a
        push hl
        ld hl,1
        add hl,hl
        pop de
        add hl,de
        push hl
        ld hl,1
        add hl,hl
        pop de
        add hl,de
        ld (p),hl ;static
        ld hl,(p) ;static
        call _gint
        jp _1
        _1:
        ret""", globs="a: .ds 6\np: .ds 2", nglb=3),
    # sizeof of parameters and auto locals: their sizes in bytes (returns 18).
    Case("sizeof_parameters_and_locals",
         "f(a, c) int a; char c;\n{\n\tint x, v[3];\n\tchar d, s[5];\n"
         "\treturn sizeof(a) + sizeof(c) + sizeof(x) + sizeof(v) + sizeof(d) + sizeof(s);\n}\n"
         "main()\n{\n\treturn f(1, 2);\n}\n", """
        f:
        push bc
        push bc
        push bc
        push bc
        dec sp
        dec sp
        push bc
        push bc
        ld hl,2
        push hl
        ld hl,2
        pop de
        add hl,de
        push hl
        ld hl,2
        pop de
        add hl,de
        push hl
        ld hl,6
        pop de
        add hl,de
        push hl
        ld hl,1
        pop de
        add hl,de
        push hl
        ld hl,5
        pop de
        add hl,de
        jp _1
        _1:
        ex de,hl
        ld hl,14
        add hl,sp
        ld sp,hl
        ex de,hl
        ret
        main:
        ld hl,1
        push hl
        ld hl,2
        push hl
        ld a,2
        call f
        pop bc
        pop bc
        jp _2
        _2:
        ret""", nglb=2),
    # A do without its while inside a switch body leaves its entry on the
    # loop stack; the switch still uses its own entry for its table.
    Case("switch_keeps_its_entry_after_broken_do",
         "int a;\nmain()\n{\n\tswitch (a) {\n\tcase 1:\n\t\tdo a = 1;\n\t}\n\treturn a;\n}\n", """
        main:
        ld hl,_2
        push hl
        ld hl,(a) ;static
        jp _case
        _4:
        _5:
        ld hl,1
        ld (a),hl ;static
        @E
        @E
        jp _3
        ; data segment
        _2:
        .dw 1,_4
        .dw _3,0
        ; text segment
        _3:
        ld hl,(a) ;static
        jp _1
        _1:
        ret""", globs="a: .ds 2", nglb=2,
         errors=[Err(" }", 1, "missing while"), Err(" }", 1, "missing semicolon")]),
    # A block nested in the body keeps its locals to the end; with no return
    # reaching the common exit, the exit releases all of them (main returns
    # the last value in HL, 5).
    Case("bare_block_without_return",
         "main()\n{\n\tint a;\n\ta = 4;\n\t{\n\t\tint b;\n\t\tb = 1;\n\t\ta = a + b;\n"
         "\t}\n}\n", """
        main:
        push bc
        ld hl,0 ;-2
        add hl,sp
        push hl
        ld hl,4
        pop de
        call _pint
        push bc
        ld hl,0 ;-4
        add hl,sp
        push hl
        ld hl,1
        pop de
        call _pint
        ld hl,2 ;-2
        add hl,sp
        push hl
        ld hl,4 ;-2
        add hl,sp
        call _gint
        push hl
        ld hl,4 ;-4
        add hl,sp
        call _gint
        pop de
        add hl,de
        pop de
        call _pint
        _1:
        pop bc
        pop bc
        ret""", nglb=1),
    # A return inside a block nested in the body, at the depth at which the
    # body ends, reaches the common exit like any other (returns 3).
    Case("return_in_bare_block_at_end",
         "f(k) int k;\n{\n\tint a;\n\ta = k;\n\t{\n\t\tint b;\n\t\tb = a + 1;\n\t\treturn b;\n"
         "\t}\n}\nmain()\n{\n\treturn f(2);\n}\n", """
        f:
        push bc
        ld hl,0 ;-2
        add hl,sp
        push hl
        ld hl,6 ;2
        add hl,sp
        call _gint
        pop de
        call _pint
        push bc
        ld hl,0 ;-4
        add hl,sp
        push hl
        ld hl,4 ;-2
        add hl,sp
        call _gint
        push hl
        ld hl,1
        pop de
        add hl,de
        pop de
        call _pint
        ld hl,0 ;-4
        add hl,sp
        call _gint
        jp _1
        _1:
        pop bc
        pop bc
        ret
        main:
        ld hl,2
        push hl
        ld a,1
        call f
        pop bc
        jp _2
        _2:
        ret""", nglb=2),
    # The exit's depth is that of the body's level where the first return
    # stands, here inside an if within a nested block (returns 21).
    Case("returns_at_the_level_of_a_nested_block",
         "f(k) int k;\n{\n\t{\n\t\tint b;\n\t\tb = k;\n\t\tif (b) return 1;\n\t}\n\treturn 2;\n}\n"
         "main()\n{\n\treturn f(0) * 10 + f(5);\n}\n", """
        f:
        push bc
        ld hl,0 ;-2
        add hl,sp
        push hl
        ld hl,6 ;2
        add hl,sp
        call _gint
        pop de
        call _pint
        ld hl,0 ;-2
        add hl,sp
        call _gint
        ld a,h
        or l
        jp z,_2
        ld hl,1
        jp _1
        _2:
        ld hl,2
        jp _1
        _1:
        pop bc
        ret
        main:
        ld hl,0
        push hl
        ld a,1
        call f
        pop bc
        push hl
        ld hl,10
        pop de
        call _mul
        push hl
        ld hl,5
        push hl
        ld a,1
        call f
        pop bc
        pop de
        add hl,de
        jp _3
        _3:
        ret""", nglb=2),
    # A switch with a default and no break is left only at the end of its
    # body: the exit itself releases the body's locals (returns 122).
    Case("switch_without_break_releases_at_exit",
         "sw(v) int v;\n{\n\tint r;\n\tr = 0;\n\tswitch (v) {\n\tcase 1: r = 10;\n"
         "\tdefault: { int t; t = 2; r = r + t; }\n\t}\n\treturn r;\n}\n"
         "main()\n{\n\treturn sw(1) * 10 + sw(3);\n}\n", """
        sw:
        push bc
        ld hl,0 ;-2
        add hl,sp
        push hl
        ld hl,0
        pop de
        call _pint
        ld hl,_2
        push hl
        ld hl,6 ;2
        add hl,sp
        call _gint
        jp _case
        _4:
        ld hl,0 ;-2
        add hl,sp
        push hl
        ld hl,10
        pop de
        call _pint
        _5:
        push bc
        ld hl,0 ;-4
        add hl,sp
        push hl
        ld hl,2
        pop de
        call _pint
        ld hl,2 ;-2
        add hl,sp
        push hl
        ld hl,4 ;-2
        add hl,sp
        call _gint
        push hl
        ld hl,4 ;-4
        add hl,sp
        call _gint
        pop de
        add hl,de
        pop de
        call _pint
        jp _3
        ; data segment
        _2:
        .dw 1,_4
        .dw _5,0
        ; text segment
        _3:
        pop bc
        ld hl,0 ;-2
        add hl,sp
        call _gint
        jp _1
        _1:
        pop bc
        ret
        main:
        ld hl,1
        push hl
        ld a,1
        call sw
        pop bc
        push hl
        ld hl,10
        pop de
        call _mul
        push hl
        ld hl,3
        push hl
        ld a,1
        call sw
        pop bc
        pop de
        add hl,de
        jp _6
        _6:
        ret""", nglb=2),
    # A call through an element of an array in parentheses goes through the
    # value stored in the element, not through its address (returns 5).
    Case("call_through_parenthesised_element",
         "plus1(x) int x;\n{\n\treturn x + 1;\n}\naddr()\n{\n#asm\n\tld\thl,plus1\n#endasm\n}\n"
         "main()\n{\n\tint t[2];\n\tt[1] = addr();\n\treturn (t[1])(4);\n}\n", """
        plus1:
        ld hl,2 ;2
        add hl,sp
        call _gint
        push hl
        ld hl,1
        pop de
        add hl,de
        jp _1
        _1:
        ret
        addr:
        ld hl,plus1
        _2:
        ret
        main:
        push bc
        push bc
        ld hl,0 ;-4
        add hl,sp
        push hl
        ld hl,1
        add hl,hl
        pop de
        add hl,de
        push hl
        ld a,0
        call addr
        pop de
        call _pint
        ld hl,0 ;-4
        add hl,sp
        push hl
        ld hl,1
        add hl,hl
        pop de
        add hl,de
        call _gint
        push hl
        ld hl,4
        ex (sp),hl
        push hl
        ld a,1
        ld hl,$+5
        ex (sp),hl
        jp (hl)
        pop bc
        jp _3
        _3:
        pop bc
        pop bc
        ret""", nglb=3),
    # The value of an assignment to a char is the char's new value where it
    # is used further: cut to the byte and sign-extended.  A plain store
    # statement keeps its text (returns 44).
    Case("char_assignment_value_is_the_char",
         "char c;\nmain()\n{\n\tint i;\n\tc = 1;\n\ti = c = 300;\n\treturn i;\n}\n", """
        main:
        push bc
        ld hl,1
        ld a,l
        ld (c),a
        ld hl,0 ;-2
        add hl,sp
        push hl
        ld hl,300
        ld a,l
        ld (c),a
        ld a,l
        call _sxt
        pop de
        call _pint
        ld hl,0 ;-2
        add hl,sp
        call _gint
        jp _1
        _1:
        pop bc
        ret""", globs="c: .ds 1", nglb=2),
]

# What main returns for each case that compiles; build.py also writes these
# programs to ../runnable/ with an "expect" comment for the run-time tests.
RUNNABLE = {
    "while_body_locals_released": 3,
    "do_body_locals_released": 3,
    "for_body_locals_released": 3,
    "switch_dispatch_reserves_body_locals": 5,
    "return_from_nested_block": 2,
    "bare_block_released_before_exit": 4,
    "local_static_jumped_over": 2,
    "assign_with_pointer_on_right": 7,
    "subscripted_element_is_plain_value": 4,
    "address_of_element_is_int_pointer": 9,
    "sizeof_parameters_and_locals": 18,
    "bare_block_without_return": 5,
    "call_through_parenthesised_element": 5,
    "return_in_bare_block_at_end": 3,
    "returns_at_the_level_of_a_nested_block": 21,
    "switch_without_break_releases_at_exit": 122,
    "char_assignment_value_is_the_char": 44,
}
