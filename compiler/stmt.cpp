#include "stmt.h"

void statement(int) {}
void compound() {}
int stdecl() { return 0; }
int doldcls(int) { return 0; }
void stst() {}
void doif() {}
void dowhile() {}
void dodo() {}
void dofor() {}
void doswitch() {}
void docase() {}
void dodefault() {}
void doreturn() {}
void dobreak() {}
void docont() {}
void dumpsw(int *) {}
