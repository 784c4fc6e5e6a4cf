// The stack of active loops and switches, and the case tables.
#pragma once

void addwhile(int *ptr);
void delwhile();
int *readwhile();
int *findwhile();
int *readswitch();
void addcase(int val);
