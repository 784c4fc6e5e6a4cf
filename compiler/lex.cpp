// Scanning operations on the current line buffer.
#include "lex.h"

#include "data.h"
#include "error.h"
#include "gen.h"
#include "io.h"
#include "preproc.h"

int ch() { return line[lptr] & 127; }

int nch() {
  if (ch() == 0) return 0;
  return line[lptr + 1] & 127;
}

int gch() {
  if (ch() == 0) return 0;
  return line[lptr++] & 127;
}

void blanks() {
  for (;;) {
    while (ch() == 0) {
      preprocess();
      if (eof) break;
    }
    if (ch() == ' ' || ch() == '\t')
      gch();
    else
      return;
  }
}

int alpha(int c) {
  c &= 127;
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_';
}

int numeric(int c) {
  c &= 127;
  return c >= '0' && c <= '9';
}

int an(int c) { return alpha(c) || numeric(c); }

int streq(const char *str1, const char *str2) {
  int k = 0;
  while (str2[k]) {
    if (str1[k] != str2[k]) return 0;
    k++;
  }
  return k;
}

int sstreq(const char *str1) { return streq(line + lptr, str1); }

int astreq(const char *str1, const char *str2, int len) {
  int k = 0;
  while (k < len && str1[k] == str2[k] && str1[k] && str2[k]) k++;
  if (an(str1[k]) || an(str2[k])) return 0;
  return k;
}

int match(const char *lit) {
  blanks();
  int k = streq(line + lptr, lit);
  if (k) {
    lptr += k;
    return 1;
  }
  return 0;
}

int amatch(const char *lit, int len) {
  blanks();
  int k = astreq(line + lptr, lit, len);
  if (k) {
    lptr += k;
    return 1;
  }
  return 0;
}

void ns() {
  if (!match(";")) error("missing semicolon");
}

void junk() {
  if (an(inbyte())) {
    while (an(ch())) gch();
  } else {
    while (ch() != 0 && !an(ch())) gch();
  }
  blanks();
}

int endst() {
  blanks();
  return sstreq(";") || ch() == 0;
}

void needbrack(const char *str) {
  if (!match(str)) {
    error("missing bracket");
    comment();
    outstr(str);
    nl();
  }
}

// Skips a string or character constant that starts at the current
// character, up to its closing quote or the end of the line.
void skipquoted() {
  int c = gch();
  while (ch() != 0 && ch() != c) {
    if (ch() == '\\') gch();
    gch();
  }
  gch();
}
