// Function definitions and their parameter declarations.
#pragma once

void newfunc();
void getarg(int t);
