// The compiler's entry, file loop and top-level parse.
#pragma once

void usage();
int xtypeof(const char *s);
void parse();
int dodcls(int stclass);
void doname();
void dumplits();
void dumpglbs();
void errorsummary();
void FEvers();
