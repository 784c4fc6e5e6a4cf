// The two-pass Z80 assembler.
//
// Pass 1 reads every line once (the main file and its includes, each file
// read from disk once), handles the # directives, defines labels and
// records one statement per source line with its address and size; the
// size of every instruction follows from its form alone. Pass 2 walks the
// statements, evaluates the operands and writes the bytes into a 64K image.
#include "assembler.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <deque>
#include <memory>
#include <fcntl.h>
#include <filesystem>
#include <string>
#include <string_view>
#include <sys/stat.h>
#include <unistd.h>
#include <unordered_map>
#include <vector>

#include "hostio.h"
#include "z80table.h"

namespace tiasm {
namespace {

using sv = std::string_view;

constexpr int MAX_INCLUDE_DEPTH = 16;
// Hostile input is cut short: no program for a 64K machine comes near these.
constexpr size_t MAX_FILE_SIZE = 16 << 20;   // one source file
constexpr size_t MAX_INPUT_TOTAL = 64 << 20; // all the files read
constexpr size_t MAX_LINES = 4'000'000;      // lines assembled, an include's counted each time
constexpr int MAX_DEFINE_DEPTH = 16;
constexpr size_t MAX_EXPANSION = 1 << 16;

// The symbols the assembler defines for the start-up code of a program: the
// end of the bytes it writes and the end of the reserved space after them.
constexpr std::string_view kImageEnd = "_image_end";
constexpr std::string_view kReservedEnd = "_reserved_end";

bool isIdStart(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_'; }
bool isIdChar(char c) { return isIdStart(c) || (c >= '0' && c <= '9'); }
bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\f' || c == '\v'; }
char lower(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c + 32) : c; }

sv trim(sv s) {
  while (!s.empty() && isBlank(s.front())) s.remove_prefix(1);
  while (!s.empty() && isBlank(s.back())) s.remove_suffix(1);
  return s;
}

// Lower-case copy of a short word into buf; returns false when it does not fit.
bool lowerWord(sv s, char *buf, size_t cap, sv &out) {
  if (s.size() >= cap) return false;
  for (size_t i = 0; i < s.size(); i++) buf[i] = lower(s[i]);
  out = sv(buf, s.size());
  return true;
}

bool equalsNoCase(sv a, sv b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); i++)
    if (lower(a[i]) != lower(b[i])) return false;
  return true;
}

std::string hexWord(long v) {
  char b[16];
  std::snprintf(b, sizeof b, "$%04lX", v & 0xFFFFL);
  return b;
}

// Position of the comment that ends a line, or the line's length. Quotes are
// honoured: a double-quoted string, and a character constant in single quotes
// unless the quote follows a name (as in "af'").
size_t commentStart(sv line) {
  for (size_t i = 0; i < line.size(); i++) {
    char c = line[i];
    if (c == ';') return i;
    if (c == '"' || (c == '\'' && (i == 0 || !isIdChar(line[i - 1])))) {
      for (i++; i < line.size() && line[i] != c; i++)
        if (line[i] == '\\') i++;
      if (i >= line.size()) return line.size();
    }
  }
  return line.size();
}

// Splits an operand field at the commas that lie outside parentheses and quotes.
void splitOperands(sv s, std::vector<sv> &out) {
  out.clear();
  s = trim(s);
  if (s.empty()) return;
  int depth = 0;
  size_t start = 0;
  for (size_t i = 0; i < s.size(); i++) {
    char c = s[i];
    if (c == '(')
      depth++;
    else if (c == ')')
      depth--;
    else if (c == '"' || (c == '\'' && (i == 0 || !isIdChar(s[i - 1])))) {
      for (i++; i < s.size() && s[i] != c; i++)
        if (s[i] == '\\') i++;
      if (i >= s.size()) break;
    } else if (c == ',' && depth == 0) {
      out.push_back(trim(s.substr(start, i - start)));
      start = i + 1;
    }
  }
  out.push_back(trim(s.substr(start)));
}

// Reads one character of a string or character constant, with backslash escapes.
// Returns false at a bad escape.
bool readChar(sv s, size_t &i, int &ch) {
  char c = s[i++];
  if (c != '\\') {
    ch = static_cast<unsigned char>(c);
    return true;
  }
  if (i >= s.size()) return false;
  c = s[i++];
  switch (c) {
    case 'n': ch = 10; return true;
    case 't': ch = 9; return true;
    case 'r': ch = 13; return true;
    case '0': ch = 0; return true;
    case 'a': ch = 7; return true;
    case 'b': ch = 8; return true;
    case 'f': ch = 12; return true;
    case 'e': ch = 27; return true;
    case '\\': ch = '\\'; return true;
    case '"': ch = '"'; return true;
    case '\'': ch = '\''; return true;
    case 'x': {
      int v = 0, n = 0;
      while (i < s.size() && n < 2 && std::isxdigit(static_cast<unsigned char>(s[i]))) {
        char d = lower(s[i++]);
        v = v * 16 + (d <= '9' ? d - '0' : d - 'a' + 10);
        n++;
      }
      ch = v;
      return n > 0;
    }
    default: return false;
  }
}

// Names to numbers: an open-addressing hash table over string views that
// stay valid for the whole run (they point into the source texts).
class NameTable {
public:
  NameTable() : slots_(1 << 12) {}
  // The number stored for `name`, or -1.
  int32_t find(sv name) const {
    uint64_t h = hash(name);
    for (size_t i = h & (slots_.size() - 1);; i = (i + 1) & (slots_.size() - 1)) {
      const Slot &s = slots_[i];
      if (s.value < 0) return -1;
      if (s.hash == h && s.name == name) return s.value;
    }
  }
  // Stores `value` for a new name; returns the number already stored, or -1.
  int32_t insert(sv name, int32_t value) {
    if ((used_ + 1) * 2 > slots_.size()) grow();
    uint64_t h = hash(name);
    for (size_t i = h & (slots_.size() - 1);; i = (i + 1) & (slots_.size() - 1)) {
      Slot &s = slots_[i];
      if (s.value < 0) {
        s = Slot{name, h, value};
        used_++;
        return -1;
      }
      if (s.hash == h && s.name == name) return s.value;
    }
  }

private:
  struct Slot {
    sv name;
    uint64_t hash = 0;
    int32_t value = -1;
  };
  std::vector<Slot> slots_;
  size_t used_ = 0;
  static uint64_t hash(sv s) {
    uint64_t h = 1469598103934665603ULL;
    for (char c : s) h = (h ^ static_cast<unsigned char>(c)) * 1099511628211ULL;
    return h ^ (h >> 29);
  }
  void grow() {
    std::vector<Slot> old;
    old.swap(slots_);
    slots_.assign(old.size() * 2, Slot{});
    used_ = 0;
    for (const Slot &s : old)
      if (s.value >= 0) insert(s.name, s.value);
  }
};

struct SourceFile {
  std::string path; // as opened
  std::string text;
};

enum SymState : uint8_t { S_DEFINED, S_PENDING, S_RESOLVING, S_FAILED };

struct Symbol {
  int32_t value = 0;
  SymState state = S_DEFINED;
  uint32_t file = 0, line = 0; // where defined
  sv expr;                     // a .equ expression not yet evaluated
  int32_t pc = 0;              // its location
  int32_t routine = -1;        // the routine that defines it, or -1
};

// Statement kinds besides instructions (which are form numbers >= 0).
enum StmtKind : int16_t {
  T_NONE = -1,    // blank, comment, label only, # directive
  T_SKIPPED = -2, // inside a false conditional
  T_DB = -3,
  T_DW = -4,
  T_DS = -5,
  T_ORG = -6,
  T_EQU = -7,
  T_END = -8,
  T_ERROR = -9, // had an error in pass 1
};

// One source line. Kept small: there is one for every line assembled.
struct Stmt {
  const char *srcPtr = nullptr; // the source line, for the listing
  const char *exprPtr[2] = {nullptr, nullptr};
  uint32_t srcLen = 0;
  uint32_t exprLen[2] = {0, 0};
  uint32_t line = 0;
  int32_t addr = 0;      // location at the start of the statement
  int32_t size = 0;      // bytes it occupies
  int32_t symIndex = -1; // .equ: the symbol it defines
  int32_t routine = -1;  // the routine it belongs to, or -1
  uint16_t file = 0;
  int16_t kind = T_NONE; // form number, or a StmtKind
  bool sym = false;      // an operand was re-read as a symbol's name
  bool filled = false;   // .ds with a fill value: its bytes are written

  Stmt(uint16_t f, uint32_t l, sv text, int32_t a, int16_t k)
      : srcPtr(text.data()), srcLen(static_cast<uint32_t>(text.size())), line(l), addr(a), file(f),
        kind(k) {}
  sv src() const { return sv(srcPtr, srcLen); }
  // Instructions: the expressions of the two operands.
  sv expr(int i) const { return sv(exprPtr[i], exprLen[i]); }
  void setExpr(int i, sv e) {
    exprPtr[i] = e.data();
    exprLen[i] = static_cast<uint32_t>(e.size());
  }
  // Directives: the operand field, after #define substitution.
  sv ops() const { return expr(0); }
  void setOps(sv o) { setExpr(0, o); }
};

enum EvalMode { QUIET, STRICT1, FINAL };

class Assembler {
public:
  explicit Assembler(std::ostream &err) : err_(err) { stmts_.reserve(1 << 16); }
  bool run(const std::string &source);
  // The path of every file read, for the check that no output replaces one.
  std::vector<std::string> inputs() const {
    std::vector<std::string> paths;
    for (const SourceFile &f : files_) paths.push_back(f.path);
    return paths;
  }
  bool writeBinary(const std::string &path);
  bool writeListing(const std::string &path);
  int errors() const { return redo_ ? redo_->errors() : errors_; }

private:
  struct Cond {
    bool active;
    bool seenElse;
    bool parentActive;
    uint32_t line;
  };
  // A part of the source that is assembled only when the rest uses it: from
  // a line ";#routine NAME..." to the next such line, a line ";#endroutine"
  // or the end of its file.
  struct Routine {
    sv names;            // the names on its marker line
    bool closed = false; // ended by ";#endroutine": it runs on into whatever is kept after it
  };

  std::ostream &err_;
  int errors_ = 0;
  std::deque<SourceFile> files_;
  std::unordered_map<std::string, uint32_t> fileByPath_;
  std::deque<std::string> arena_; // texts made by #define substitution
  std::unordered_map<sv, std::string> defines_;
  NameTable symIndex_;
  std::vector<Symbol> syms_;
  std::vector<Stmt> stmts_;
  std::vector<sv> opsTmp_;
  int32_t pc_ = 0;
  bool ended_ = false;
  bool tooLong_ = false; // MAX_LINES reached: the rest is not read
  size_t inputTotal_ = 0;
  bool pcOverflow_ = false;
  // An overflow seen while routines may still be left out: reported only if
  // the program still overflows once they are (see run()).
  bool overflowPending_ = false;
  uint32_t overflowFile_ = 0, overflowLine_ = 0;
  std::vector<uint8_t> mem_ = std::vector<uint8_t>(0x10000, 0);
  int32_t low_ = 0x10000, high_ = 0; // assembled range [low_, high_)
  std::vector<Routine> routines_;
  int32_t curRoutine_ = -1;
  std::vector<bool> dropped_; // routines to leave out, by number
  // The reserved space that ends the image (see imageEnds()): left out of the
  // binary when the program clears it itself, that is when it names
  // kImageEnd, which the assembler then defines with kReservedEnd.
  int32_t imageEnd_ = 0;
  bool trimmed_ = false;
  bool dropping_ = false;           // the current line is left out
  std::unique_ptr<Assembler> redo_; // the source assembled again without them

  void error(uint32_t file, uint32_t line, const std::string &msg) {
    err_ << files_[file].path << ':' << line << ": error: " << msg << '\n';
    errors_++;
  }
  void error(const Stmt &s, const std::string &msg) { error(s.file, s.line, msg); }

  int loadFile(const std::string &path, uint32_t fromFile, uint32_t fromLine, bool isMain);
  void pass1File(uint32_t file, int depth);
  void pass1Line(uint32_t file, uint32_t lineNo, sv line, std::vector<Cond> &conds, int depth);
  void hashDirective(uint32_t file, uint32_t lineNo, sv text, std::vector<Cond> &conds, int depth,
                     bool active);
  void statement(Stmt &st, sv text, bool haveLabel, sv label);
  void instruction(Stmt &st, sv mnem, sv ops);
  void directive(Stmt &st, sv dir, sv ops);
  void defineLabel(const Stmt &st, sv name, int32_t value);
  sv substitute(sv text, const Stmt &st);
  void advance(Stmt &st, int32_t n);

  bool eval(sv expr, int32_t pc, EvalMode mode, uint32_t file, uint32_t line, int32_t &out,
            bool &unknown);
  bool evalFinal(const Stmt &st, sv expr, int32_t &out) {
    bool unknown = false;
    return eval(expr, st.addr, FINAL, st.file, st.line, out, unknown);
  }
  friend class Expr;
  bool lookup(sv name, EvalMode mode, uint32_t file, uint32_t line, int32_t &out, bool &unknown);

  bool routineMarker(sv line);
  std::vector<bool> unusedRoutines(bool reservedTail) const;
  void imageEnds(int32_t &written, int32_t &assembled) const;
  void defineImageEnds();

  void pass2();
  void emit(const Stmt &st, const uint8_t *b, int n);
  void encode(const Stmt &st);
  void dataList(const Stmt &st, bool words);
};

// ---------------------------------------------------------------- expressions

class Expr {
public:
  Expr(Assembler &as, sv s, int32_t pc, EvalMode mode, uint32_t file, uint32_t line)
      : as_(as), s_(s), pc_(pc), mode_(mode), file_(file), line_(line) {}
  bool parse(int32_t &out) {
    out = orExpr();
    if (fail_) return false;
    skip();
    if (i_ < s_.size()) return bad();
    return true;
  }
  bool unknown = false;

private:
  Assembler &as_;
  sv s_;
  size_t i_ = 0;
  int32_t pc_;
  EvalMode mode_;
  uint32_t file_, line_;
  bool fail_ = false;
  int depth_ = 0; // nesting of unary operators and parentheses

  void skip() {
    while (i_ < s_.size() && isBlank(s_[i_])) i_++;
  }
  bool bad(const std::string &msg = "") {
    if (!fail_) {
      fail_ = true;
      as_.error(file_, line_, msg.empty() ? "bad expression '" + std::string(trim(s_)) + "'" : msg);
    }
    return false;
  }
  bool at(char c) {
    skip();
    if (i_ < s_.size() && s_[i_] == c) return true;
    return false;
  }
  bool at2(const char *op) {
    skip();
    return i_ + 1 < s_.size() && s_[i_] == op[0] && s_[i_ + 1] == op[1];
  }
  static int32_t wrap(int64_t v) { return static_cast<int32_t>(static_cast<uint32_t>(v)); }

  int32_t orExpr() {
    int32_t v = xorExpr();
    while (!fail_ && at('|')) {
      i_++;
      v |= xorExpr();
    }
    return v;
  }
  int32_t xorExpr() {
    int32_t v = andExpr();
    while (!fail_ && at('^')) {
      i_++;
      v ^= andExpr();
    }
    return v;
  }
  int32_t andExpr() {
    int32_t v = shiftExpr();
    while (!fail_ && at('&')) {
      i_++;
      v &= shiftExpr();
    }
    return v;
  }
  int32_t shiftExpr() {
    int32_t v = addExpr();
    while (!fail_) {
      if (at2("<<")) {
        i_ += 2;
        int32_t n = addExpr();
        v = (n < 0 || n > 31) ? 0 : wrap(static_cast<int64_t>(static_cast<uint32_t>(v) << n));
      } else if (at2(">>")) {
        i_ += 2;
        int32_t n = addExpr();
        v = (n < 0 || n > 31) ? (v < 0 ? -1 : 0) : (v >> n);
      } else {
        break;
      }
    }
    return v;
  }
  int32_t addExpr() {
    int32_t v = mulExpr();
    while (!fail_) {
      if (at('+')) {
        i_++;
        v = wrap(static_cast<int64_t>(v) + mulExpr());
      } else if (at('-')) {
        i_++;
        v = wrap(static_cast<int64_t>(v) - mulExpr());
      } else
        break;
    }
    return v;
  }
  int32_t mulExpr() {
    int32_t v = unary();
    while (!fail_) {
      char op;
      if (at('*'))
        op = '*';
      else if (at('/'))
        op = '/';
      else if (at('%'))
        op = '%';
      else
        break;
      i_++;
      int32_t r = unary();
      if (fail_) break;
      if (op == '*') {
        v = wrap(static_cast<int64_t>(v) * r);
      } else if (r == 0) {
        bad("division by zero");
      } else if (r == -1) {
        v = op == '/' ? wrap(-static_cast<int64_t>(v)) : 0;
      } else {
        v = op == '/' ? v / r : v % r;
      }
    }
    return v;
  }
  int32_t unary() {
    skip();
    if (i_ >= s_.size()) return bad(), 0;
    if (depth_ >= 200) return bad("expression nested too deeply"), 0;
    depth_++;
    int32_t v = unaryInner();
    depth_--;
    return v;
  }
  int32_t unaryInner() {
    char c = s_[i_];
    if (c == '-') {
      i_++;
      return wrap(-static_cast<int64_t>(unary()));
    }
    if (c == '+') {
      i_++;
      return unary();
    }
    if (c == '~') {
      i_++;
      return ~unary();
    }
    if (c == '!') {
      i_++;
      return unary() == 0;
    }
    return primary();
  }
  int32_t number(sv t) {
    // t is a run of letters and digits that starts with a digit.
    int base = 10;
    sv d = t;
    char last = lower(t.back());
    if (t.size() > 2 && t[0] == '0' && lower(t[1]) == 'x') {
      base = 16;
      d = t.substr(2);
    } else if (last == 'h') {
      base = 16;
      d = t.substr(0, t.size() - 1);
    } else if (last == 'b' && t.find_first_not_of("01", 0) == t.size() - 1) {
      base = 2;
      d = t.substr(0, t.size() - 1);
    } else if (t.size() > 2 && t[0] == '0' && lower(t[1]) == 'b') {
      base = 2;
      d = t.substr(2);
    }
    return digits(d, base, t);
  }
  int32_t digits(sv d, int base, sv whole) {
    if (d.empty()) return bad("bad number '" + std::string(whole) + "'"), 0;
    uint64_t v = 0;
    for (char ch : d) {
      char c = lower(ch);
      int x = (c >= '0' && c <= '9') ? c - '0' : (c >= 'a' && c <= 'f') ? c - 'a' + 10 : 99;
      if (x >= base) return bad("bad number '" + std::string(whole) + "'"), 0;
      v = v * static_cast<uint64_t>(base) + static_cast<uint64_t>(x);
      if (v > 0xFFFFFFFFULL) return bad("number too large '" + std::string(whole) + "'"), 0;
    }
    return static_cast<int32_t>(static_cast<uint32_t>(v));
  }
  int32_t primary() {
    char c = s_[i_];
    if (c == '(') {
      i_++;
      int32_t v = orExpr();
      if (fail_) return 0;
      if (!at(')')) return bad(), 0;
      i_++;
      return v;
    }
    if (c >= '0' && c <= '9') {
      size_t b = i_;
      while (i_ < s_.size() && isIdChar(s_[i_])) i_++;
      return number(s_.substr(b, i_ - b));
    }
    if (c == '$') {
      i_++;
      size_t b = i_;
      while (i_ < s_.size() && std::isxdigit(static_cast<unsigned char>(s_[i_]))) i_++;
      if (b == i_) return pc_;
      if (i_ < s_.size() && isIdChar(s_[i_])) return bad(), 0;
      return digits(s_.substr(b, i_ - b), 16, s_.substr(b - 1, i_ - b + 1));
    }
    if (c == '%') {
      i_++;
      size_t b = i_;
      while (i_ < s_.size() && isIdChar(s_[i_])) i_++;
      return digits(s_.substr(b, i_ - b), 2, s_.substr(b - 1, i_ - b + 1));
    }
    if (c == '\'') {
      i_++;
      int ch = 0;
      if (i_ >= s_.size() || !readChar(s_, i_, ch) || i_ >= s_.size() || s_[i_] != '\'')
        return bad("bad character constant"), 0;
      i_++;
      return ch;
    }
    if (isIdStart(c)) {
      size_t b = i_;
      while (i_ < s_.size() && isIdChar(s_[i_])) i_++;
      int32_t v = 0;
      bool unk = false;
      if (!as_.lookup(s_.substr(b, i_ - b), mode_, file_, line_, v, unk)) {
        fail_ = true;
        unknown = unk;
      }
      return v;
    }
    return bad(), 0;
  }
};

bool Assembler::eval(sv expr, int32_t pc, EvalMode mode, uint32_t file, uint32_t line, int32_t &out,
                     bool &unknown) {
  Expr e(*this, expr, pc, mode, file, line);
  bool ok = e.parse(out);
  unknown = e.unknown;
  return ok;
}

// Value of a symbol. In QUIET mode an unknown value is no error (`unknown` is
// set); in STRICT1 mode the value must be known by now; in FINAL mode it must
// exist somewhere.
bool Assembler::lookup(sv name, EvalMode mode, uint32_t file, uint32_t line, int32_t &out,
                       bool &unknown) {
  int32_t index = symIndex_.find(name);
  if (index < 0) {
    if (mode == QUIET) {
      unknown = true;
    } else if (mode == STRICT1) {
      error(file, line, "symbol '" + std::string(name) + "' must be defined before this line");
    } else {
      error(file, line, "undefined symbol '" + std::string(name) + "'");
    }
    return false;
  }
  Symbol &s = syms_[static_cast<size_t>(index)];
  switch (s.state) {
    case S_DEFINED: out = s.value; return true;
    case S_FAILED: return false;
    case S_RESOLVING:
      if (mode == QUIET) {
        unknown = true;
      } else {
        error(file, line, "circular definition of '" + std::string(name) + "'");
      }
      return false;
    case S_PENDING: {
      if (mode == QUIET) {
        unknown = true;
        return false;
      }
      s.state = S_RESOLVING;
      bool unk = false;
      int32_t v = 0;
      bool ok = eval(s.expr, s.pc, mode == STRICT1 ? QUIET : FINAL, s.file, s.line, v, unk);
      Symbol &s2 = syms_[static_cast<size_t>(index)];
      if (ok) {
        s2.state = S_DEFINED;
        s2.value = v;
        out = v;
        return true;
      }
      if (mode == STRICT1 && unk) {
        s2.state = S_PENDING;
        error(file, line, "symbol '" + std::string(name) + "' must be defined before this line");
        return false;
      }
      s2.state = S_FAILED;
      return false;
    }
  }
  return false;
}

// ---------------------------------------------------------------- pass 1

int Assembler::loadFile(const std::string &path, uint32_t fromFile, uint32_t fromLine,
                        bool isMain) {
  auto it = fileByPath_.find(path);
  if (it != fileByPath_.end()) return static_cast<int>(it->second);
  if (files_.size() >= 0xFFFF) {
    error(fromFile, fromLine, "too many include files");
    return -1;
  }
  std::string text;
  errno = 0;
  hostio::ReadStatus status = hostio::read_file(path, MAX_FILE_SIZE, text);
  int err = errno;
  std::string problem;
  const std::string what = (isMain ? "'" : "include file '") + path + "'";
  switch (status) {
    case hostio::ReadStatus::ok: break;
    case hostio::ReadStatus::cannot_open:
      problem = "cannot open " + what + ": " + std::strerror(err ? err : ENOENT);
      break;
    case hostio::ReadStatus::not_regular: problem = what + " is not a regular file"; break;
    case hostio::ReadStatus::too_large:
      problem = what + " is larger than " + std::to_string(MAX_FILE_SIZE >> 20) +
                " MiB, the limit for one source file";
      break;
    case hostio::ReadStatus::cannot_read: problem = "cannot read " + what; break;
  }
  inputTotal_ += text.size();
  if (problem.empty() && inputTotal_ > MAX_INPUT_TOTAL)
    problem = "the files read add up to more than " + std::to_string(MAX_INPUT_TOTAL >> 20) +
              " MiB, the limit for one run (at " + what + ")";
  if (!problem.empty()) {
    if (isMain) {
      err_ << "tiasm: error: " << problem << '\n';
      errors_++;
    } else {
      error(fromFile, fromLine, problem);
    }
    return -1;
  }
  size_t lines = static_cast<size_t>(std::count(text.begin(), text.end(), '\n')) + 1;
  stmts_.reserve(std::min(stmts_.size() + lines, MAX_LINES + 1));
  files_.push_back(SourceFile{path, std::move(text)});
  uint32_t idx = static_cast<uint32_t>(files_.size() - 1);
  fileByPath_.emplace(path, idx);
  return static_cast<int>(idx);
}

bool Assembler::run(const std::string &source) {
  int f = loadFile(source, 0, 0, true);
  if (f < 0) return false;
  pass1File(static_cast<uint32_t>(f), 0);
  if (errors_ == 0 && !routines_.empty() && dropped_.empty()) {
    int32_t written = 0, assembled = 0;
    imageEnds(written, assembled);
    std::vector<bool> unused = unusedRoutines(written < assembled);
    if (std::find(unused.begin(), unused.end(), true) != unused.end()) {
      // Every address after a routine left out moves: pass 1 again, on a
      // fresh state, with those routines taking no room.
      redo_ = std::make_unique<Assembler>(err_);
      redo_->dropped_ = std::move(unused);
      return redo_->run(source);
    }
  }
  if (overflowPending_) error(overflowFile_, overflowLine_, "location beyond $FFFF");
  defineImageEnds();
  pass2();
  return errors_ == 0;
}

void Assembler::pass1File(uint32_t file, int depth) {
  std::vector<Cond> conds;
  // A routine ends with its file: the includer's lines are not part of it.
  int32_t outerRoutine = curRoutine_;
  curRoutine_ = -1;
  sv text = files_[file].text;
  uint32_t lineNo = 0;
  size_t pos = 0;
  while (pos < text.size() && !ended_ && !tooLong_) {
    if (stmts_.size() >= MAX_LINES) {
      tooLong_ = true;
      error(file, lineNo + 1,
            "more than " + std::to_string(MAX_LINES) + " lines to assemble, the limit for one run");
      return;
    }
    size_t nl = text.find('\n', pos);
    if (nl == sv::npos) nl = text.size();
    sv line = text.substr(pos, nl - pos);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    pos = nl + 1;
    pass1Line(file, ++lineNo, line, conds, depth);
  }
  if (!ended_ && !conds.empty()) error(file, conds.back().line, "#ifdef without #endif");
  curRoutine_ = outerRoutine;
}

// A routine's marker line: ";#routine" in the first column, then blanks and
// the names that stand for it besides its labels; or ";#endroutine".
bool Assembler::routineMarker(sv line) {
  sv rest;
  if (line.substr(0, 12) == ";#endroutine") {
    rest = line.substr(12);
    if (!rest.empty() && !isBlank(rest[0])) return false;
    if (curRoutine_ >= 0) routines_[static_cast<size_t>(curRoutine_)].closed = true;
    curRoutine_ = -1;
    return true;
  }
  if (line.substr(0, 9) != ";#routine") return false;
  rest = line.substr(9);
  if (!rest.empty() && !isBlank(rest[0])) return false;
  curRoutine_ = static_cast<int32_t>(routines_.size());
  routines_.push_back(Routine{trim(rest)});
  return true;
}

// Calls fn for every name in an expression or operand list (not the insides
// of quotes, numbers or register names that cannot be symbols).
template <typename F> static void forEachName(sv e, F fn) {
  for (size_t i = 0; i < e.size();) {
    char c = e[i];
    if (c == '"' || c == '\'') {
      size_t j = i + 1;
      while (j < e.size() && e[j] != c) j += e[j] == '\\' ? 2 : 1;
      i = j + 1;
    } else if (c == '$' || (c >= '0' && c <= '9')) {
      i++;
      while (i < e.size() && isIdChar(e[i])) i++;
    } else if (isIdStart(c)) {
      size_t j = i;
      while (j < e.size() && isIdChar(e[j])) j++;
      fn(e.substr(i, j - i));
      i = j;
    } else {
      i++;
    }
  }
}

// Whether execution may go on past a statement into the next one.
static bool fallsThrough(int16_t kind) {
  if (kind < 0) return true; // data is taken as code here, to be safe
  const Form &f = forms()[static_cast<size_t>(kind)];
  if (f.op[1] != K_NONE) return true;
  if (f.mnem == "ret" || f.mnem == "reti" || f.mnem == "retn") return f.op[0] != K_NONE;
  if (f.mnem == "jr") return f.op[0] != K_IMM;
  if (f.mnem == "jp")
    return !(f.op[0] == K_IMM || f.op[0] == K_IND_HL || f.op[0] == K_IND_IX || f.op[0] == K_IND_IY);
  return true;
}

// The routines that nothing kept uses: a routine is kept when a statement
// outside every routine, or in a kept routine, names one of its labels or
// one of the names on its marker, or when a kept routine runs on into it.
std::vector<bool> Assembler::unusedRoutines(bool reservedTail) const {
  size_t n = routines_.size();
  std::unordered_map<sv, std::vector<int32_t>> byName;
  for (size_t r = 0; r < n; r++)
    forEachName(routines_[r].names,
                [&](sv name) { byName[name].push_back(static_cast<int32_t>(r)); });
  // uses[r + 1]: the routines that routine r (or, at 0, the rest) needs.
  std::vector<std::vector<int32_t>> uses(n + 1);
  auto use = [&](int32_t from, int32_t to) {
    if (to >= 0 && to != from) uses[static_cast<size_t>(from + 1)].push_back(to);
  };
  // The routine that clears the reserved space at the end of the image is
  // needed only when there is such space.
  if (reservedTail) {
    auto it = byName.find(kImageEnd);
    if (it != byName.end())
      for (int32_t r : it->second) use(-1, r);
  }
  const Stmt *prevCode = nullptr;
  for (const Stmt &st : stmts_) {
    if (st.kind == T_SKIPPED || st.kind == T_ERROR || st.kind == T_NONE || st.kind == T_END)
      continue;
    auto named = [&](sv name) {
      int32_t index = symIndex_.find(name);
      if (index >= 0) use(st.routine, syms_[static_cast<size_t>(index)].routine);
      auto it = byName.find(name);
      if (it != byName.end())
        for (int32_t r : it->second) use(st.routine, r);
    };
    forEachName(st.expr(0), named);
    if (st.kind >= 0) forEachName(st.expr(1), named);
    if (st.kind == T_ORG) prevCode = nullptr;
    if (st.kind >= 0 || st.kind == T_DB || st.kind == T_DW || st.kind == T_DS) {
      // Only a kept routine keeps the one it runs on into: the code outside
      // routines may step over one that is left out, and so may a routine
      // its author closed.
      if (prevCode && prevCode->routine >= 0 && fallsThrough(prevCode->kind) &&
          !routines_[static_cast<size_t>(prevCode->routine)].closed)
        use(prevCode->routine, st.routine);
      prevCode = &st;
    }
  }
  std::vector<bool> kept(n, false);
  std::vector<int32_t> work{-1};
  while (!work.empty()) {
    int32_t r = work.back();
    work.pop_back();
    for (int32_t to : uses[static_cast<size_t>(r + 1)]) {
      if (!kept[static_cast<size_t>(to)]) {
        kept[static_cast<size_t>(to)] = true;
        work.push_back(to);
      }
    }
  }
  std::vector<bool> unused(n);
  for (size_t r = 0; r < n; r++) unused[r] = !kept[r];
  return unused;
}

// Where the bytes to write end, and where everything assembled ends: the
// difference is the reserved space (.ds without a fill value) after the last
// byte written. With nothing written, the first is where the image starts.
void Assembler::imageEnds(int32_t &written, int32_t &assembled) const {
  int32_t low = 0x10000;
  written = -1;
  assembled = 0;
  for (const Stmt &st : stmts_) {
    if (st.size <= 0 || st.kind == T_SKIPPED || st.kind == T_ERROR) continue;
    int32_t end = std::min(st.addr + st.size, 0x10000);
    low = std::min(low, st.addr);
    assembled = std::max(assembled, end);
    if (st.kind >= 0 || st.kind == T_DB || st.kind == T_DW || st.filled)
      written = std::max(written, end);
  }
  if (low == 0x10000) low = 0;
  if (written < low) written = std::min(low, assembled);
}

// Defines kImageEnd and kReservedEnd, unless the source has symbols of
// those names, and decides whether the reserved space is left out of the
// binary: when a statement assembled names kImageEnd, as the start-up code
// that clears that space does.
void Assembler::defineImageEnds() {
  if (symIndex_.find(kImageEnd) >= 0 || symIndex_.find(kReservedEnd) >= 0) return;
  int32_t written = 0, assembled = 0;
  imageEnds(written, assembled);
  for (auto [name, value] :
       {std::pair<sv, int32_t>{kImageEnd, written}, {kReservedEnd, assembled}}) {
    symIndex_.insert(name, static_cast<int32_t>(syms_.size()));
    Symbol s;
    s.value = value;
    syms_.push_back(s);
  }
  bool named = false;
  for (const Stmt &st : stmts_) {
    if (st.kind == T_SKIPPED || st.kind == T_ERROR || st.kind == T_NONE || st.kind == T_END)
      continue;
    auto check = [&](sv name) { named = named || name == kImageEnd; };
    forEachName(st.expr(0), check);
    if (st.kind >= 0) forEachName(st.expr(1), check);
  }
  imageEnd_ = written;
  trimmed_ = named && written < assembled;
}

void Assembler::pass1Line(uint32_t file, uint32_t lineNo, sv line, std::vector<Cond> &conds,
                          int depth) {
  bool active = conds.empty() || conds.back().active;
  if (active && line.size() > 1 && line[1] == '#' && line[0] == ';') routineMarker(line);
  dropping_ = curRoutine_ >= 0 && static_cast<size_t>(curRoutine_) < dropped_.size() &&
              dropped_[static_cast<size_t>(curRoutine_)];
  sv code = line.substr(0, commentStart(line));
  sv t = trim(code);
  if (!t.empty() && t[0] == '#') {
    stmts_.emplace_back(static_cast<uint16_t>(file), lineNo, line, pc_,
                        active ? T_NONE : T_SKIPPED);
    hashDirective(file, lineNo, t, conds, depth, active);
    return;
  }
  stmts_.emplace_back(static_cast<uint16_t>(file), lineNo, line, pc_, active ? T_NONE : T_SKIPPED);
  stmts_.back().routine = curRoutine_;
  if (!active || t.empty()) return;
  Stmt &st = stmts_.back();

  // A label starts in the first column; its ':' may be left out.
  bool haveLabel = false;
  sv label;
  sv rest = code;
  if (!code.empty() && !isBlank(code[0]) && code[0] != '.') {
    if (!isIdStart(code[0])) {
      error(st,
            "bad label '" + std::string(trim(code.substr(0, code.find_first_of(" \t:")))) + "'");
      st.kind = T_ERROR;
      return;
    }
    size_t i = 1;
    while (i < code.size() && isIdChar(code[i])) i++;
    sv name = code.substr(0, i);
    if (i < code.size() && code[i] == ':') {
      haveLabel = true;
      label = name;
      rest = code.substr(i + 1);
    } else if (i < code.size() && !isBlank(code[i]) && code[i] != '=') {
      error(st, "bad label '" + std::string(trim(code.substr(0, code.find_first_of(" \t")))) + "'");
      st.kind = T_ERROR;
      return;
    } else {
      // A mnemonic written in the first column is taken as an instruction,
      // unless "=" follows it.
      char buf[8];
      sv lw;
      sv after = trim(code.substr(i));
      bool equate = !after.empty() && after[0] == '=';
      if (equate || !(lowerWord(name, buf, sizeof buf, lw) && mnemonicId(lw) >= 0)) {
        haveLabel = true;
        label = name;
        rest = code.substr(i);
      }
    }
  }
  statement(st, trim(rest), haveLabel, label);
  // A routine left out keeps its labels (for #ifdef) but takes no room and
  // gives no bytes.
  if (dropping_ && st.kind != T_EQU && st.kind != T_END && st.kind != T_ERROR) st.kind = T_SKIPPED;
}

void Assembler::defineLabel(const Stmt &st, sv name, int32_t value) {
  int32_t existing = symIndex_.insert(name, static_cast<int32_t>(syms_.size()));
  if (existing >= 0) {
    const Symbol &old = syms_[static_cast<size_t>(existing)];
    error(st, "symbol '" + std::string(name) + "' already defined at " + files_[old.file].path +
                  ":" + std::to_string(old.line));
    return;
  }
  Symbol s;
  s.value = value;
  s.file = st.file;
  s.line = st.line;
  s.routine = st.routine;
  syms_.push_back(s);
}

void Assembler::statement(Stmt &st, sv text, bool haveLabel, sv label) {
  // NAME = value, NAME .equ value
  size_t sp = 0;
  while (sp < text.size() && !isBlank(text[sp]) && text[sp] != '=') sp++;
  sv word = text.substr(0, sp);
  bool isEqu =
      (!text.empty() && text[0] == '=') || equalsNoCase(word, ".equ") || equalsNoCase(word, "equ");
  if (isEqu) {
    sv expr = substitute(trim(text[0] == '=' ? text.substr(1) : text.substr(sp)), st);
    st.kind = T_EQU;
    st.setOps(expr);
    if (!haveLabel) {
      error(st, ".equ without a name");
      st.kind = T_ERROR;
      return;
    }
    if (expr.empty()) {
      error(st, "missing value for '" + std::string(label) + "'");
      st.kind = T_ERROR;
      return;
    }
    int32_t v = 0;
    bool unknown = false;
    bool ok = eval(expr, pc_, QUIET, st.file, st.line, v, unknown);
    size_t before = syms_.size();
    defineLabel(st, label, v);
    if (syms_.size() == before) {
      st.kind = T_ERROR;
      return;
    }
    st.symIndex = static_cast<int32_t>(before);
    Symbol &s = syms_.back();
    if (!ok && unknown) {
      s.state = S_PENDING;
      s.expr = expr;
      s.pc = pc_;
    } else if (!ok) {
      s.state = S_FAILED;
    }
    return;
  }
  if (haveLabel) defineLabel(st, label, pc_);
  if (text.empty()) return;
  sv ops = sp < text.size() ? trim(text.substr(sp)) : sv();
  if (word[0] == '.')
    directive(st, word, ops);
  else
    instruction(st, word, ops);
}

// Replaces #define names in an operand field by their values.
sv Assembler::substitute(sv text, const Stmt &st) {
  if (defines_.empty()) return text;
  std::string cur(text);
  for (int depth = 0; depth < MAX_DEFINE_DEPTH; depth++) {
    std::string out;
    bool changed = false;
    for (size_t i = 0; i < cur.size();) {
      char c = cur[i];
      if (c == '"' || (c == '\'' && (i == 0 || !isIdChar(cur[i - 1])))) {
        size_t j = i + 1;
        for (; j < cur.size() && cur[j] != c; j++)
          if (cur[j] == '\\') j++;
        j = std::min(j + 1, cur.size());
        out.append(cur, i, j - i);
        i = j;
      } else if (isIdStart(c) &&
                 (i == 0 || !(cur[i - 1] == '$' || (cur[i - 1] >= '0' && cur[i - 1] <= '9')))) {
        size_t j = i;
        while (j < cur.size() && isIdChar(cur[j])) j++;
        auto it = defines_.find(sv(cur).substr(i, j - i));
        if (it != defines_.end()) {
          out += it->second;
          changed = true;
        } else {
          out.append(cur, i, j - i);
        }
        i = j;
      } else if (isIdChar(c)) {
        size_t j = i;
        while (j < cur.size() && isIdChar(cur[j])) j++;
        out.append(cur, i, j - i);
        i = j;
      } else {
        out += c;
        i++;
      }
    }
    if (!changed) break;
    if (out.size() > MAX_EXPANSION) {
      error(st, "#define replacement longer than " + std::to_string(MAX_EXPANSION) + " characters");
      break;
    }
    cur.swap(out);
  }
  if (cur == text) return text;
  arena_.push_back(std::move(cur));
  return arena_.back();
}

void Assembler::hashDirective(uint32_t file, uint32_t lineNo, sv text, std::vector<Cond> &conds,
                              int depth, bool active) {
  size_t i = 1;
  while (i < text.size() && isIdChar(text[i])) i++;
  sv name = text.substr(1, i - 1);
  sv arg = trim(text.substr(i));
  auto argName = [&]() -> sv {
    size_t j = 0;
    while (j < arg.size() && isIdChar(arg[j])) j++;
    return arg.substr(0, j);
  };
  if (equalsNoCase(name, "ifdef") || equalsNoCase(name, "ifndef")) {
    sv n = argName();
    if (active && (n.empty() || !isIdStart(n[0]) || n.size() != arg.size())) {
      error(file, lineNo, "#" + std::string(name) + " needs one name");
    }
    bool def = defines_.count(n) || symIndex_.find(n) >= 0;
    bool want = equalsNoCase(name, "ifdef");
    conds.push_back(Cond{active && def == want, false, active, lineNo});
    return;
  }
  if (equalsNoCase(name, "else")) {
    if (conds.empty() || conds.back().seenElse) {
      if (active || conds.empty())
        error(file, lineNo, conds.empty() ? "#else without #ifdef" : "second #else");
      return;
    }
    Cond &c = conds.back();
    c.seenElse = true;
    c.active = c.parentActive && !c.active;
    stmts_.back().kind = T_NONE;
    return;
  }
  if (equalsNoCase(name, "endif")) {
    if (conds.empty()) {
      error(file, lineNo, "#endif without #ifdef");
      return;
    }
    conds.pop_back();
    stmts_.back().kind = T_NONE;
    return;
  }
  if (!active) return;
  if (equalsNoCase(name, "include")) {
    if (arg.size() < 2 ||
        !((arg.front() == '"' && arg.back() == '"') || (arg.front() == '<' && arg.back() == '>'))) {
      error(file, lineNo, "bad #include: the name must be written \"file\"");
      return;
    }
    std::string fname(arg.substr(1, arg.size() - 2));
    if (fname.empty()) {
      error(file, lineNo, "bad #include: empty file name");
      return;
    }
    if (depth + 1 > MAX_INCLUDE_DEPTH) {
      error(file, lineNo, "#include nested too deeply");
      return;
    }
    // Beside the including file first, then in the current directory.
    std::string path = fname;
    if (fname[0] != '/') {
      const std::string &from = files_[file].path;
      size_t slash = from.rfind('/');
      if (slash != std::string::npos) {
        std::string beside = from.substr(0, slash + 1) + fname;
        if (fileByPath_.count(beside) || access(beside.c_str(), F_OK) == 0) path = beside;
      }
    }
    int f = loadFile(path, file, lineNo, false);
    if (f >= 0) pass1File(static_cast<uint32_t>(f), depth + 1);
    return;
  }
  if (equalsNoCase(name, "define")) {
    sv n = argName();
    if (n.empty() || !isIdStart(n[0])) {
      error(file, lineNo, "#define needs a name");
      return;
    }
    std::string value(trim(arg.substr(n.size())));
    auto it = defines_.find(n);
    if (it != defines_.end()) {
      if (it->second != value)
        error(file, lineNo, "'" + std::string(n) + "' already defined with another value");
      return;
    }
    defines_.emplace(n, std::move(value));
    return;
  }
  if (equalsNoCase(name, "undef")) {
    defines_.erase(argName());
    return;
  }
  error(file, lineNo, "unknown directive '#" + std::string(name) + "'");
}

void Assembler::advance(Stmt &st, int32_t n) {
  if (dropping_) n = 0;
  st.size = n;
  pc_ += n;
  if (pc_ > 0x10000) {
    if (!pcOverflow_ && dropped_.empty() && !overflowPending_) {
      overflowPending_ = true;
      overflowFile_ = st.file;
      overflowLine_ = st.line;
    } else if (!pcOverflow_ && !overflowPending_) {
      error(st, "location beyond $FFFF");
    }
    pcOverflow_ = true;
    // Held just past the end, so that any number of large .ds lines cannot
    // carry the counter out of its range; nothing is written after the error.
    pc_ = 0x10000;
  }
}

// Size of the data of a .db line, or -1 after an error.
static int32_t dbSize(const std::vector<sv> &items, std::string &errMsg) {
  int32_t n = 0;
  for (sv it : items) {
    if (it.empty()) {
      errMsg = "missing value";
      return -1;
    }
    if (it[0] == '"') {
      size_t i = 1;
      bool closed = false;
      while (i < it.size()) {
        if (it[i] == '"') {
          closed = true;
          i++;
          break;
        }
        int ch;
        if (!readChar(it, i, ch)) {
          errMsg = "bad escape in string";
          return -1;
        }
        n++;
      }
      if (!closed) {
        errMsg = "unterminated string";
        return -1;
      }
      if (i != it.size()) {
        errMsg = "text after string";
        return -1;
      }
    } else {
      n++;
    }
  }
  return n;
}

void Assembler::directive(Stmt &st, sv dir, sv ops) {
  char buf[8];
  sv d;
  if (!lowerWord(dir, buf, sizeof buf, d)) d = "?";
  ops = substitute(ops, st);
  st.setOps(ops);
  if (d == ".db" || d == ".byte" || d == ".text") {
    st.kind = T_DB;
    splitOperands(ops, opsTmp_);
    if (opsTmp_.empty()) {
      error(st, "missing value");
      st.kind = T_ERROR;
      return;
    }
    std::string msg;
    int32_t n = dbSize(opsTmp_, msg);
    if (n < 0) {
      error(st, msg);
      st.kind = T_ERROR;
      return;
    }
    advance(st, n);
  } else if (d == ".dw" || d == ".word") {
    st.kind = T_DW;
    splitOperands(ops, opsTmp_);
    if (opsTmp_.empty()) {
      error(st, "missing value");
      st.kind = T_ERROR;
      return;
    }
    advance(st, static_cast<int32_t>(opsTmp_.size() * 2));
  } else if (d == ".ds" || d == ".block") {
    st.kind = T_DS;
    splitOperands(ops, opsTmp_);
    if (opsTmp_.empty() || opsTmp_.size() > 2) {
      error(st, opsTmp_.empty() ? "missing value" : "too many operands");
      st.kind = T_ERROR;
      return;
    }
    st.filled = opsTmp_.size() == 2;
    int32_t n = 0;
    bool unknown;
    if (!eval(opsTmp_[0], pc_, STRICT1, st.file, st.line, n, unknown)) {
      st.kind = T_ERROR;
      return;
    }
    if (n < 0 || n > 0x10000) {
      error(st, "bad size " + std::to_string(n));
      st.kind = T_ERROR;
      return;
    }
    advance(st, n);
  } else if (d == ".org") {
    st.kind = T_ORG;
    int32_t v = 0;
    bool unknown;
    if (ops.empty()) {
      error(st, "missing value");
      st.kind = T_ERROR;
      return;
    }
    if (!eval(ops, pc_, STRICT1, st.file, st.line, v, unknown)) {
      st.kind = T_ERROR;
      return;
    }
    if (v < 0 || v > 0xFFFF) {
      error(st, "origin out of range: " + std::to_string(v));
      st.kind = T_ERROR;
      return;
    }
    if (dropping_) return;
    pc_ = v;
    pcOverflow_ = false;
    st.addr = v;
  } else if (d == ".end") {
    st.kind = T_END;
    ended_ = true;
  } else if (d == ".equ") {
    error(st, ".equ without a name");
    st.kind = T_ERROR;
  } else {
    error(st, "unknown directive '" + std::string(dir) + "'");
    st.kind = T_ERROR;
  }
}

// Classifies an operand. `expr` receives the expression part (an immediate,
// the address in parentheses, or the displacement of (ix+d) with its sign).
static Kind classify(sv op, sv &expr) {
  expr = op;
  char buf[8];
  sv lw;
  if (op.size() >= 2 && op.front() == '(' && op.back() == ')') {
    // Is the closing parenthesis the partner of the opening one?
    int depth = 0;
    size_t i = 0;
    for (; i < op.size(); i++) {
      char c = op[i];
      if (c == '(')
        depth++;
      else if (c == ')' && --depth == 0)
        break;
      else if (c == '\'' && (i == 0 || !isIdChar(op[i - 1]))) {
        for (i++; i < op.size() && op[i] != '\''; i++)
          if (op[i] == '\\') i++;
      }
    }
    if (i == op.size() - 1) {
      sv inner = trim(op.substr(1, op.size() - 2));
      if (lowerWord(inner, buf, sizeof buf, lw)) {
        Kind k = indirectKind(lw);
        if (k != K_NONE) {
          expr = sv();
          return k;
        }
      }
      if (inner.size() >= 2 && lower(inner[0]) == 'i' &&
          (lower(inner[1]) == 'x' || lower(inner[1]) == 'y') &&
          (inner.size() == 2 || !isIdChar(inner[2]))) {
        sv disp = trim(inner.substr(2));
        if (disp.empty() || disp[0] == '+' || disp[0] == '-') {
          expr = disp;
          return lower(inner[1]) == 'x' ? K_IND_IX : K_IND_IY;
        }
      }
      expr = inner;
      return K_IND;
    }
  }
  if (lowerWord(op, buf, sizeof buf, lw)) {
    Kind k = registerKind(lw);
    if (k != K_NONE) {
      expr = sv();
      return k;
    }
  }
  return K_IMM;
}

// The reading of a register operand as a symbol's name, or K_NONE.
static Kind asSymbol(Kind k, sv op, sv &expr) {
  if ((k >= K_A && k <= K_IY && k != K_AF2) || (k >= K_NZ && k <= K_M)) {
    expr = op;
    return K_IMM;
  }
  if (k >= K_IND_BC && k <= K_IND_C) {
    expr = trim(op.substr(1, op.size() - 2));
    return K_IND;
  }
  return K_NONE;
}

void Assembler::instruction(Stmt &st, sv mnem, sv ops) {
  char buf[8];
  sv m;
  int id = lowerWord(mnem, buf, sizeof buf, m) ? mnemonicId(m) : -1;
  if (id < 0) {
    error(st, "unknown instruction '" + std::string(mnem) + "'");
    st.kind = T_ERROR;
    return;
  }
  ops = substitute(ops, st);
  splitOperands(ops, opsTmp_);
  if (opsTmp_.size() > 2) {
    error(st, "too many operands for '" + std::string(mnem) + "'");
    st.kind = T_ERROR;
    return;
  }
  Kind k[2] = {K_NONE, K_NONE};
  sv e[2];
  for (size_t i = 0; i < opsTmp_.size(); i++) {
    if (opsTmp_[i].empty()) {
      error(st, "missing operand for '" + std::string(mnem) + "'");
      st.kind = T_ERROR;
      return;
    }
    k[i] = classify(opsTmp_[i], e[i]);
  }
  int form = findForm(id, k[0], k[1]);
  if (form < 0) {
    // A register's name may also be a symbol's (a C variable named "c").
    sv a[2];
    Kind alt[2] = {K_NONE, K_NONE};
    for (size_t i = 0; i < opsTmp_.size(); i++) alt[i] = asSymbol(k[i], opsTmp_[i], a[i]);
    const int tries[3][2] = {{1, 0}, {0, 1}, {1, 1}};
    for (const auto &t : tries) {
      Kind k0 = t[0] ? alt[0] : k[0];
      Kind k1 = t[1] ? alt[1] : k[1];
      if ((t[0] && alt[0] == K_NONE) || (t[1] && alt[1] == K_NONE)) continue;
      form = findForm(id, k0, k1);
      if (form >= 0) {
        if (t[0]) e[0] = a[0];
        if (t[1]) e[1] = a[1];
        st.sym = true;
        break;
      }
    }
  }
  if (form >= 0) {
    // (ix) without a displacement is the only form of "jp (ix)".
    const Form &f = forms()[static_cast<size_t>(form)];
    for (int i = 0; i < 2; i++)
      if ((f.op[i] == K_IND_IX || f.op[i] == K_IND_IY) && f.enc[i] == E_NONE && !e[i].empty())
        form = -1;
  }
  if (form < 0) {
    error(st, "unknown operand form '" + std::string(trim(mnem)) + (ops.empty() ? "" : " ") +
                  std::string(ops) + "'");
    st.kind = T_ERROR;
    return;
  }
  st.kind = static_cast<int16_t>(form);
  st.setExpr(0, e[0]);
  st.setExpr(1, e[1]);
  advance(st, forms()[static_cast<size_t>(form)].size);
}

// ---------------------------------------------------------------- pass 2

void Assembler::emit(const Stmt &st, const uint8_t *b, int n) {
  if (st.addr + n > 0x10000) return; // reported in pass 1
  std::memcpy(&mem_[static_cast<size_t>(st.addr)], b, static_cast<size_t>(n));
}

void Assembler::encode(const Stmt &st) {
  const Form &f = forms()[static_cast<size_t>(st.kind)];
  uint8_t out[4] = {0, 0, 0, 0};
  int n = 0;
  for (int i = 0; i < f.ncode; i++) out[n++] = f.code[i];
  uint8_t tail[2];
  int ntail = 0;
  for (int i = 0; i < 2; i++) {
    Enc enc = f.enc[i];
    if (enc == E_NONE) continue;
    int32_t v = 0;
    if (enc == E_DISP && st.expr(i).empty()) {
      v = 0;
    } else {
      bool unknown = false;
      if (!eval(st.expr(i), st.addr, FINAL, st.file, st.line, v, unknown)) return;
    }
    switch (enc) {
      case E_IMM8:
      case E_PORT:
        if (v < -128 || v > 255) return error(st, "value out of 8-bit range: " + std::to_string(v));
        tail[ntail++] = static_cast<uint8_t>(v);
        break;
      case E_IMM16:
        if (v < -32768 || v > 65535)
          return error(st, "value out of 16-bit range: " + std::to_string(v));
        tail[ntail++] = static_cast<uint8_t>(v);
        tail[ntail++] = static_cast<uint8_t>(v >> 8);
        break;
      case E_REL: {
        int32_t d = v - (st.addr + 2);
        if (d < -128 || d > 127)
          return error(st, "relative jump out of range: " + std::to_string(d) + " bytes to " +
                               hexWord(v));
        tail[ntail++] = static_cast<uint8_t>(d);
        break;
      }
      case E_DISP:
        if (v < -128 || v > 127)
          return error(st, "displacement out of range: " + std::to_string(v));
        // after the prefix and opcode (or the prefix and $CB)
        out[3] = out[2];
        out[2] = static_cast<uint8_t>(v);
        n++;
        break;
      case E_BIT:
        if (v < 0 || v > 7) return error(st, "bit number out of range: " + std::to_string(v));
        out[n - 1] = static_cast<uint8_t>(out[n - 1] | v << 3);
        break;
      case E_IM:
        if (v < 0 || v > 2) return error(st, "interrupt mode out of range: " + std::to_string(v));
        out[1] = static_cast<uint8_t>(v == 0 ? 0x46 : v == 1 ? 0x56 : 0x5E);
        break;
      case E_RST:
        if (v < 0 || v > 0x38 || v % 8)
          return error(st, "bad restart address: " + std::to_string(v));
        out[0] = static_cast<uint8_t>(out[0] | v);
        break;
      case E_NONE: break;
    }
  }
  uint8_t all[6];
  std::memcpy(all, out, static_cast<size_t>(n));
  std::memcpy(all + n, tail, static_cast<size_t>(ntail));
  emit(st, all, n + ntail);
}

void Assembler::dataList(const Stmt &st, bool words) {
  splitOperands(st.ops(), opsTmp_);
  int32_t addr = st.addr;
  for (sv it : opsTmp_) {
    if (!words && it[0] == '"') {
      for (size_t i = 1; i < it.size() && it[i] != '"';) {
        int ch = 0;
        readChar(it, i, ch);
        if (addr < 0x10000) mem_[static_cast<size_t>(addr)] = static_cast<uint8_t>(ch);
        addr++;
      }
      continue;
    }
    int32_t v = 0;
    bool unknown = false;
    if (eval(it, st.addr, FINAL, st.file, st.line, v, unknown)) {
      if (words && (v < -32768 || v > 65535)) {
        error(st, "value out of 16-bit range: " + std::to_string(v));
      } else if (!words && (v < -128 || v > 255)) {
        error(st, "value out of 8-bit range: " + std::to_string(v));
      }
    }
    if (addr < 0x10000) mem_[static_cast<size_t>(addr)] = static_cast<uint8_t>(v);
    if (words && addr + 1 < 0x10000)
      mem_[static_cast<size_t>(addr + 1)] = static_cast<uint8_t>(v >> 8);
    addr += words ? 2 : 1;
  }
}

void Assembler::pass2() {
  for (Stmt &st : stmts_) {
    if (st.kind == T_SKIPPED || st.kind == T_ERROR) continue;
    if (st.size > 0) {
      if (st.addr < low_) low_ = st.addr;
      if (st.addr + st.size > high_) high_ = std::min(st.addr + st.size, 0x10000);
    }
    if (st.kind >= 0) {
      if (st.sym) {
        // An operand was read as a symbol because no register form fits:
        // if that symbol does not exist, the form was simply wrong.
        sv missing;
        for (sv e : {st.expr(0), st.expr(1)}) {
          char buf[8];
          sv lw;
          if (!e.empty() && symIndex_.find(e) < 0 && lowerWord(e, buf, sizeof buf, lw) &&
              registerKind(lw) != K_NONE)
            missing = e;
        }
        if (!missing.empty()) {
          error(st, "unknown operand form for '" + forms()[static_cast<size_t>(st.kind)].mnem +
                        "' (or undefined symbol '" + std::string(missing) + "')");
          continue;
        }
      }
      encode(st);
    } else if (st.kind == T_DB || st.kind == T_DW) {
      dataList(st, st.kind == T_DW);
    } else if (st.kind == T_DS) {
      splitOperands(st.ops(), opsTmp_);
      if (opsTmp_.size() == 2) {
        int32_t fill = 0;
        if (evalFinal(st, opsTmp_[1], fill)) {
          if (fill < -128 || fill > 255)
            error(st, "value out of 8-bit range: " + std::to_string(fill));
          else if (st.addr < 0x10000)
            std::memset(&mem_[static_cast<size_t>(st.addr)], fill & 0xFF,
                        static_cast<size_t>(std::min(st.size, 0x10000 - st.addr)));
        }
      }
    } else if (st.kind == T_EQU && st.symIndex >= 0) {
      Symbol &s = syms_[static_cast<size_t>(st.symIndex)];
      if (s.state == S_PENDING) {
        int32_t v = 0;
        bool unknown = false;
        s.state = S_RESOLVING;
        if (eval(s.expr, s.pc, FINAL, s.file, s.line, v, unknown)) {
          syms_[static_cast<size_t>(st.symIndex)].state = S_DEFINED;
          syms_[static_cast<size_t>(st.symIndex)].value = v;
        } else {
          syms_[static_cast<size_t>(st.symIndex)].state = S_FAILED;
        }
      }
    }
  }
}

// ---------------------------------------------------------------- output

// Removes a file left by an earlier run; anything but a plain file stays.
void removeOutput(const std::string &path) {
  struct stat st;
  if (lstat(path.c_str(), &st) == 0 && (S_ISREG(st.st_mode) || S_ISLNK(st.st_mode)))
    unlink(path.c_str());
}

// An output that appears whole or not at all (see hostio::OutputFile), with
// its failures reported once.
class OutputFile {
public:
  OutputFile(const std::string &path, std::ostream &err) : path_(path), err_(err) {
    if (!file_.open(path)) fail("cannot write");
  }
  bool write(const char *data, size_t size) {
    if (ok_ && size > 0 && std::fwrite(data, 1, size, file_.stream()) != size) fail("cannot write");
    return ok_;
  }
  // Closes the file and puts it in place.
  bool commit() {
    if (ok_ && !file_.commit()) fail("cannot write");
    return ok_;
  }

private:
  std::string path_;
  std::ostream &err_;
  hostio::OutputFile file_;
  bool ok_ = true;
  void fail(const char *what) {
    if (ok_)
      err_ << "tiasm: error: " << what << " '" << path_ << "': " << std::strerror(errno) << '\n';
    ok_ = false;
  }
};

bool Assembler::writeBinary(const std::string &path) {
  if (redo_) return redo_->writeBinary(path);
  int32_t end = trimmed_ ? std::min(imageEnd_, high_) : high_;
  size_t n = end > low_ ? static_cast<size_t>(end - low_) : 0;
  const char *data = n ? reinterpret_cast<const char *>(&mem_[static_cast<size_t>(low_)]) : "";
  OutputFile f(path, err_);
  return f.write(data, n) && f.commit();
}

bool Assembler::writeListing(const std::string &path) {
  if (redo_) return redo_->writeListing(path);
  static const char HEX[] = "0123456789ABCDEF";
  // At most this many characters for one statement's lines.
  auto bound = [&](const Stmt &st) {
    size_t bytes = (st.kind >= 0 || st.kind == T_DB || st.kind == T_DW)
                       ? static_cast<size_t>(std::max(st.size, 0))
                       : 0;
    return st.srcLen + files_[st.file].path.size() + 48 + (bytes / 4 + 1) * 28;
  };
  OutputFile file(path, err_);
  // The text goes out in chunks of about CHUNK characters.
  constexpr size_t CHUNK = 1 << 18;
  std::string out;
  out.resize(CHUNK * 2);
  char *p = out.data();
  auto hex4 = [&](int32_t v) {
    for (int s = 12; s >= 0; s -= 4) *p++ = HEX[(v >> s) & 15];
  };
  auto byte = [&](uint8_t b) {
    *p++ = HEX[b >> 4];
    *p++ = HEX[b & 15];
  };
  auto text = [&](sv t) {
    std::memcpy(p, t.data(), t.size());
    p += t.size();
  };
  uint32_t lastFile = 0;
  for (const Stmt &st : stmts_) {
    size_t used = static_cast<size_t>(p - out.data());
    if (used >= CHUNK) {
      if (!file.write(out.data(), used)) return false;
      p = out.data();
      used = 0;
    }
    if (used + bound(st) > out.size()) {
      out.resize(used + bound(st));
      p = out.data() + used;
    }
    if (st.file != lastFile) {
      // Lines of another file follow (an include, or the includer again).
      text("; ");
      text(files_[st.file].path);
      *p++ = '\n';
      lastFile = st.file;
    }
    // Line number, right-aligned in 6 columns.
    char num[12];
    int nd = 0;
    for (uint32_t v = st.line; v > 0 || nd == 0; v /= 10)
      num[nd++] = static_cast<char>('0' + v % 10);
    for (int i = nd; i < 6; i++) *p++ = ' ';
    while (nd > 0) *p++ = num[--nd];
    text("  ");
    bool shown = st.kind != T_SKIPPED && st.kind != T_ERROR;
    int32_t nbytes = (st.kind >= 0 || st.kind == T_DB || st.kind == T_DW) ? st.size : 0;
    if (shown && st.kind == T_EQU && st.symIndex >= 0 &&
        syms_[static_cast<size_t>(st.symIndex)].state == S_DEFINED)
      hex4(syms_[static_cast<size_t>(st.symIndex)].value & 0xFFFF);
    else if (shown)
      hex4(st.addr & 0xFFFF);
    else
      text("    ");
    text("  ");
    int32_t a = st.addr;
    for (int32_t i = 0; i < 4; i++) {
      if (i < nbytes && a + i < 0x10000) {
        byte(mem_[static_cast<size_t>(a + i)]);
        *p++ = ' ';
      } else {
        text("   ");
      }
    }
    *p++ = ' ';
    text(st.src());
    *p++ = '\n';
    for (int32_t i = 4; i < nbytes && a + i < 0x10000; i += 4) {
      text("        ");
      hex4((a + i) & 0xFFFF);
      *p++ = ' ';
      for (int32_t j = i; j < i + 4 && j < nbytes && a + j < 0x10000; j++) {
        *p++ = ' ';
        byte(mem_[static_cast<size_t>(a + j)]);
      }
      *p++ = '\n';
    }
  }
  return file.write(out.data(), static_cast<size_t>(p - out.data())) && file.commit();
}

} // namespace

std::string listingPath(const std::string &source) {
  size_t slash = source.rfind('/');
  size_t nameStart = slash == std::string::npos ? 0 : slash + 1;
  size_t dot = source.rfind('.');
  // "GAME.opt" gives "GAME.lst"; a name that only starts with a dot keeps it.
  std::string base = (dot != std::string::npos && dot > nameStart) ? source.substr(0, dot) : source;
  std::string lst = base + ".lst";
  if (lst == source) lst = source + ".lst";
  return lst;
}

// Whether two names lead to the same file: the same file already, or the same
// place once resolved (for names of files not written yet).
static bool sameTarget(const std::string &a, const std::string &b) {
  if (hostio::same_file(a, b)) return true;
  namespace fs = std::filesystem;
  std::error_code ea, eb;
  auto ra = fs::weakly_canonical(fs::absolute(a, ea), ea);
  auto rb = fs::weakly_canonical(fs::absolute(b, eb), eb);
  return !ea && !eb && ra == rb;
}

int assembleFile(const std::string &source, const std::string &output, const std::string &listing,
                 std::ostream &err) {
  // An output over an input is refused before anything is read, written or removed.
  auto refuse = [&](const std::string &out, const std::string &what) {
    err << "tiasm: error: the " << what << " '" << out << "' would overwrite the source '" << source
        << "'\n";
    return 1;
  };
  if (sameTarget(output, source)) return refuse(output, "output");
  if (!listing.empty() && sameTarget(listing, source)) return refuse(listing, "listing");
  if (!listing.empty() && sameTarget(output, listing)) {
    err << "tiasm: error: the output '" << output << "' is the listing '" << listing
        << "' of the source\n";
    return 1;
  }
  Assembler as(err);
  bool ok = as.run(source);
  for (const std::string &input : as.inputs()) {
    for (const std::string *out : {&output, &listing}) {
      if (!out->empty() && hostio::same_file(*out, input)) {
        err << "tiasm: error: the " << (out == &output ? "output" : "listing") << " '" << *out
            << "' would overwrite the included file '" << input << "'\n";
        return 1;
      }
    }
  }
  if (ok) ok = as.writeBinary(output);
  if (ok && !listing.empty()) {
    ok = as.writeListing(listing);
  }
  if (!ok) {
    // A binary from an earlier run must not pass for this one.
    removeOutput(output);
    return 1;
  }
  return 0;
}

} // namespace tiasm
