// Function definitions and their parameter declarations.
#pragma once

// Bytes the frame register's saved value takes in the current function
// (2 with -x or -y, else 0).
extern int framesize;

void newfunc();
void getarg(int t);
