// Statements: blocks with their local declarations, the control
// statements, return, break, continue and in-line assembly.
#pragma once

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
void dumpsw(int *ws);
