// Error reports.  Each one goes to standard output and, when an assembly
// file is open, into it as three comment lines; every report is counted.
#include "error.h"

#include "data.h"
#include "gen.h"

void error(const char *ptr) {
  FILE *saved = output;
  output = stdout;
  doerror(ptr);
  output = saved;
  if (output != nullptr) doerror(ptr);
  errcnt++;
}

void doerror(const char *ptr) {
  comment();
  outstr(line);
  nl();
  comment();
  for (int k = 0; k < lptr && k < LINEMAX; k++) outbyte(line[k] == '\t' ? '\t' : ' ');
  outbyte('^');
  nl();
  comment();
  outstr("******  ");
  outstr(ptr);
  outstr("  ******");
  nl();
}
