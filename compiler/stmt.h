// Statements: blocks with their local declarations, the control
// statements, return, break, continue and in-line assembly.
#pragma once

// The stack depth at which a function's body has reserved the locals of its
// outermost block: returns made at this depth go through the common exit.
extern int bodybase;
// Returns that jumped to the common exit in the current function.
extern int exitjumps;
// Set just before the function body's block is compiled.
extern int fbody;

void statement(int func);
void compound();
int stdecl();
int doldcls(int stclass);
void stst();
void doif();
void dowhile();
void dodo();
void dofor();
void doswitch();
void docase();
void dodefault();
void doreturn();
void dobreak();
void docont();
void dumpsw(int *entry);
