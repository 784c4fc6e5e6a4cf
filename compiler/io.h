// Source and output files, reading lines.
#pragma once

#include <cstdio>
#include <string>

int openin(const char *p);
int openout();
void outfname(std::string &s);
int checkname(const char *s);
void kill();
void xinline();
int inbyte();
int inchar();
void pl(const char *str);
FILE *opensource(const char *name);
int closeout();
