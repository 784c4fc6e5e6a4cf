// The compiler's entry: command line, file loop and top-level parse.
#include "main.h"

#include "data.h"
#include "gen.h"

void FEvers() { outstr("\tFront End (2.7,84/11/28)"); }

int main(int argc, char **argv) {
  (void)argc;
  (void)argv;
  return 0;
}
