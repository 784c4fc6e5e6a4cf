// Line text and instruction effects; see asmline.h.
#include "asmline.h"

#include <cctype>
#include <map>
#include <set>

namespace copt {

namespace {

// True only for the seven one-letter registers a, b, c, d, e, h and l; "f" is excluded by name
// because regBits gives it the two flag bits.
bool isReg8(const std::string &r) { return r.size() == 1 && regBits(r) && r != "f"; }
// Unlike regBits, this also knows sp, ix and iy, whose bits are 0, so a caller can tell a pair
// from a one-letter name even where no register bits are tracked.
bool isReg16(const std::string &r) {
  return r == "bc" || r == "de" || r == "hl" || r == "sp" || r == "ix" || r == "iy" || r == "af";
}

} // namespace

// ---------------------------------------------------------------- registers

unsigned regBits(const std::string &r) {
  // Only these names have bits: sp, ix, iy, i and r map to 0, so what instructions do to them is
  // never tracked, and "f" stands for both flag parts.
  static const std::map<std::string, unsigned> m = {
      {"a", RA},       {"f", RF | RCY}, {"b", RB},
      {"c", RC},       {"d", RD},       {"e", RE},
      {"h", RH},       {"l", RL},       {"af", RA | RF | RCY},
      {"bc", RB | RC}, {"de", RD | RE}, {"hl", RH | RL},
  };
  auto it = m.find(r);
  return it == m.end() ? 0 : it->second;
}

std::string lower(std::string s) {
  // The cast to unsigned char keeps bytes above 127 out of the negative range, which std::tolower
  // does not accept.
  for (auto &c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return s;
}

std::string trim(const std::string &s) {
  // Only blanks, tabs and carriage returns are cut; " ab " gives a=1, b=2 and substr(1, 2), that
  // is "ab".
  size_t a = s.find_first_not_of(" \t\r");
  if (a == std::string::npos) return "";
  size_t b = s.find_last_not_of(" \t\r");
  return s.substr(a, b + 1 - a);
}

bool labelChar(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; }

// ---------------------------------------------------------------- lines

std::string instr(const std::string &mnemonic, const std::string &operands) {
  // With no operands no second tab is added: instr("ret") is "\tret", instr("ld", "hl,2") is
  // "\tld\thl,2".
  return "\t" + mnemonic + (operands.empty() ? "" : "\t" + operands);
}

std::string withLabel(const std::string &line, const std::string &instruction) {
  // The instruction is expected to start with its own tab; for a line "_12:\tjp\tx" and "\tret"
  // the result is "_12:\tret", and a line without a label gives the instruction alone.
  std::string label = labelOf(line);
  return (label.empty() ? "" : label + ":") + instruction;
}

std::string indexed(const std::string &reg, long d) {
  // std::to_string supplies the minus sign, so only a "+" is added: ("ix", -2) gives "(ix-2)" and
  // ("iy", 0) gives "(iy+0)".
  return "(" + reg + (d < 0 ? "" : "+") + std::to_string(d) + ")";
}

// The text of a line without its comment, with white space cut to single
// blanks and none around commas: "\tld\thl,2\t;-2" gives "ld hl,2". Empty for
// blank lines and comment lines.
std::string keyOf(const std::string &line) {
  std::string s;
  // First pass: copy up to the first ';' outside double quotes; only '"' opens a quote, and the
  // closing quote and the text inside are copied as they stand.
  char quote = 0;
  for (char c : line) {
    if (quote) {
      if (c == quote) quote = 0;
    } else if (c == ';') {
      break;
    } else if (c == '"') {
      quote = c;
    }
    s += c;
  }
  std::string k;
  // Second pass: a blank is written only between two characters neither of which is a comma and
  // never first, so leading and trailing blanks vanish and "\tld\thl, 2" gives "ld hl,2".
  bool blank = false;
  for (char c : s) {
    if (c == ' ' || c == '\t' || c == '\r') {
      blank = true;
      continue;
    }
    if (blank && !k.empty() && c != ',' && k.back() != ',') k += ' ';
    blank = false;
    k += c;
  }
  return k;
}

// The label defined by a line (one that starts in column 1), or "".
std::string labelOf(const std::string &line) {
  // Any label character in column 1 starts a label, and the label stops at the first other
  // character, so the ':' is never part of it.
  if (line.empty() || !labelChar(line[0])) return "";
  size_t n = 0;
  while (n < line.size() && labelChar(line[n])) ++n;
  return line.substr(0, n);
}

// The instruction of a line: its key without the label.
std::string instructionOf(const std::string &line) {
  // keyOf keeps the label at the front, since a label starts in column 1: "_5:\tld\ta,b" has key
  // "_5: ld a,b", and skipping the label, the ':' and the blank leaves "ld a,b".
  std::string k = keyOf(line);
  std::string label = labelOf(line);
  if (label.empty()) return k;
  size_t p = label.size();
  if (p < k.size() && k[p] == ':') ++p;
  return trim(k.substr(p));
}

// ---------------------------------------------------------------- instruction effects

// Run-time routines and the registers they read and surely set (they may
// change A, BC, DE and the flags besides).
struct Routine {
  // Register bit masks as in asmline.h; writes are only the registers the routine is sure to set,
  // which readBeforeSet then counts as set.
  unsigned reads, writes;
};
// Empty until setCallsIgnoringA fills it; effectOf reads it at each call of a name not in the
// routine table.
static std::set<std::string> &callsIgnoringA() {
  static std::set<std::string> names;
  return names;
}
static std::set<std::string> &callsTakingHL() {
  static std::set<std::string> names;
  return names;
}

// Built once, on the first call, by the lambda; effectOf and isRuntimeRoutine both look names up
// here.
static const std::map<std::string, Routine> &routines() {
  static const std::map<std::string, Routine> m = [] {
    std::map<std::string, Routine> r;
    r["_sxt"] = {RA, RH | RL};
    for (const char *n : {"_gchar", "_gint", "_neg", "_lneg", "_com", "_bool"})
      r[n] = {RH | RL, RH | RL};
    for (const char *n : {"_pchar", "_pint"}) r[n] = {RD | RE | RH | RL, 0};
    for (const char *n : {"_sub", "_mul", "_or", "_xor", "_and", "_asr", "_asl", "_eq", "_ne",
                          "_lt", "_le", "_gt", "_ge", "_ult", "_ule", "_ugt", "_uge"})
      r[n] = {RD | RE | RH | RL, RH | RL};
    r["_lsr"] = {RD | RE | RH | RL, RH | RL};
    // The two division routines set DE as well as HL, unlike every other entry.
    for (const char *n : {"_div", "_udiv"}) r[n] = {RD | RE | RH | RL, RD | RE | RH | RL};
    return r;
  }();
  return m;
}

// What an operand reads when its value is taken, or when it is the place written.
static unsigned valueReads(const std::string &op) {
  // Register names come first, so "a" or "hl" gives its bits; numbers, labels, "(ix+4)" and
  // "(name)" read no tracked register.
  if (unsigned b = regBits(op)) return b;
  if (op == "(hl)") return RH | RL;
  if (op == "(bc)") return RB | RC;
  if (op == "(de)") return RD | RE;
  return 0;
}
static unsigned placeReads(const std::string &op) {
  // An indirect destination still reads the pair that addresses it: for "ld (hl),a" this gives HL,
  // while a plain register destination gives 0.
  return op.size() > 2 && op[0] == '(' ? valueReads(op) : 0;
}
// "f" is never written as a place, and memory or unknown operands give 0 because regBits does not
// know them.
static unsigned placeWrites(const std::string &op) { return op == "f" ? 0 : regBits(op); }

std::vector<std::string> splitOperands(const std::string &s) {
  // Commas inside parentheses do not split, and quotes are not followed. An empty text gives no
  // operand, while "a," gives {"a", ""}, since the empty tail is kept once a comma has been seen.
  std::vector<std::string> ops;
  std::string cur;
  int depth = 0;
  for (char c : s) {
    if (c == '(') ++depth;
    if (c == ')') --depth;
    if (c == ',' && depth == 0) {
      ops.push_back(trim(cur));
      cur.clear();
    } else {
      cur += c;
    }
  }
  if (!trim(cur).empty() || !ops.empty()) ops.push_back(trim(cur));
  return ops;
}

static bool condition(const std::string &c) {
  static const std::set<std::string> cs = {"z", "nz", "c", "nc", "po", "pe", "p", "m"};
  return cs.count(c) > 0;
}

// The flags a condition reads.
static unsigned conditionReads(const std::string &c) { return c == "c" || c == "nc" ? RCY : RF; }

Effect effectOf(const std::string &instruction) {
  Effect e;
  if (instruction.empty()) return e;
  // The mnemonic is the text up to the first blank, which keyOf has cut to one; the operands,
  // lowered, are split at top-level commas.
  std::string ins = lower(instruction);
  size_t sp = ins.find(' ');
  std::string m = ins.substr(0, sp);
  std::vector<std::string> ops =
      sp == std::string::npos ? std::vector<std::string>{} : splitOperands(ins.substr(sp + 1));
  auto op = [&](size_t i) { return i < ops.size() ? ops[i] : std::string(); };
  const unsigned all = RALL;

  if (m == "nop" || m == "di" || m == "ei" || m == "halt" || m == "im") return e;
  if (m == "ld" && ops.size() == 2) {
    if (op(1) == "i" || op(1) == "r") {
      e.writes = RA;
      return e;
    }
    // A pair loaded from a one-letter name: the address of a global
    // ("ld de,a" for an array named a, "ld hl,f"), not a register.
    bool address = isReg16(op(0)) && op(1).size() == 1 && regBits(op(1));
    // For example "ld de,a" reads nothing and writes DE; "ld a,(hl)" reads HL and writes A; "ld
    // (hl),a" reads A and HL and writes nothing; "ld sp,hl" reads HL and writes no tracked bit.
    e.reads = (address ? 0u : valueReads(op(1))) | placeReads(op(0));
    e.writes = placeWrites(op(0));
    return e;
  }
  if (m == "push" && ops.size() == 1) {
    // "push af" reads A and both flag parts; "push ix" reads no tracked register.
    e.reads = regBits(op(0));
    return e;
  }
  if (m == "pop" && ops.size() == 1) {
    e.writes = regBits(op(0));
    return e;
  }
  if (m == "ex" && ops.size() == 2) {
    // "ex (sp),ix" gives an empty effect, and "ex af,af'" reads every register and writes none.
    if (op(0) == "de" && op(1) == "hl")
      e.reads = e.writes = RD | RE | RH | RL;
    else if (op(0) == "(sp)" && op(1) == "hl")
      e.reads = e.writes = RH | RL;
    else if (op(0) == "(sp)")
      e.reads = 0;
    else
      e.reads = all; // af,af'
    return e;
  }
  static const std::set<std::string> alu = {"add", "adc", "sub", "sbc", "and", "or", "xor", "cp"};
  if (alu.count(m) && (ops.size() == 1 || ops.size() == 2)) {
    // The one-operand form has A as destination: "sub b" reads A and B. A destination other than A
    // or a pair, such as "add b,c", reads every register.
    std::string dst = ops.size() == 2 ? op(0) : "a";
    std::string src = ops.size() == 2 ? op(1) : op(0);
    bool carryIn = m == "adc" || m == "sbc";
    e.reads = valueReads(dst) | valueReads(src) | (carryIn ? RCY : 0u);
    if (dst == "a") {
      e.writes = (m == "cp" ? 0u : RA) | RF | RCY; // every flag is set
    } else if (dst == "hl" && m != "add") {
      e.writes = RH | RL | RF | RCY; // adc and sbc on HL set every flag
    } else if (isReg16(dst)) {
      // "add ix,bc" writes only the carry here, since ix has no bits.
      e.writes = regBits(dst) | RCY; // add hl,rr keeps sign, zero and parity
    } else {
      e.reads = all;
    }
    return e;
  }
  if ((m == "inc" || m == "dec") && ops.size() == 1) {
    e.reads = valueReads(op(0)) | placeReads(op(0));
    // An 8-bit count sets every flag but the carry; a 16-bit one no flag.
    bool pair = isReg16(op(0));
    // "inc (hl)" reads HL and writes RF; "inc hl" writes HL and no flag; "inc ix" writes nothing
    // tracked; "inc (ix+1)" writes RF only.
    e.writes = (isReg8(op(0)) || pair ? regBits(op(0)) : 0) | (pair ? 0u : RF);
    return e;
  }
  if (m == "neg" || m == "cpl") {
    e.reads = RA;
    e.writes = RA | (m == "neg" ? RF | RCY : 0u);
    return e;
  }
  if (m == "daa") {
    e.reads = RA | RF | RCY;
    e.writes = RA | RF | RCY;
    return e;
  }
  // The rotations of A set the carry (and clear half carry and subtract).
  if (m == "rlca" || m == "rrca") {
    e.reads = RA;
    e.writes = RCY;
    return e;
  }
  if (m == "rla" || m == "rra") {
    e.reads = RA | RCY;
    e.writes = RCY;
    return e;
  }
  if (m == "scf" || m == "ccf") {
    e.reads = m == "ccf" ? RCY : 0u;
    e.writes = RCY;
    return e;
  }
  static const std::set<std::string> shifts = {"rl",  "rr",  "rlc", "rrc",
                                               "sla", "sra", "srl", "sll"};
  if (shifts.count(m) && ops.size() == 1) {
    e.reads = valueReads(op(0)) | placeReads(op(0)) | (m == "rl" || m == "rr" ? RCY : 0u);
    // A shift of "(hl)" or "(ix+d)" reads its address pair, where there is one, and writes both
    // flag parts and no register.
    e.writes = (isReg8(op(0)) ? regBits(op(0)) : 0) | RF | RCY;
    return e;
  }
  if ((m == "bit" || m == "set" || m == "res") && ops.size() == 2) {
    e.reads = valueReads(op(1)) | placeReads(op(1));
    // "bit" sets every flag but the carry; set and res none.
    e.writes = m == "bit" ? RF : isReg8(op(1)) ? regBits(op(1)) : 0;
    return e;
  }
  static const std::set<std::string> block = {"ldi", "ldd", "ldir", "lddr",
                                              "cpi", "cpd", "cpir", "cpdr"};
  if (block.count(m)) {
    // No write is recorded, so nothing counts as set after a block instruction.
    e.reads = RB | RC | RD | RE | RH | RL | RA | RF | RCY;
    return e;
  }
  if (m == "jp" || m == "jr") {
    // "jp (hl)" and other indirect jumps have no known target. With two operands the first must be
    // a condition, or the flow is Unknown; a target such as "$+5" is kept as text for skipTarget.
    if (ops.size() == 1 && ops[0][0] == '(') {
      e.flow = Flow::Unknown;
    } else if (ops.size() == 1) {
      e.flow = Flow::Jump;
      e.target = ops[0];
    } else if (ops.size() == 2 && condition(op(0))) {
      e.flow = Flow::CondJump;
      e.reads = conditionReads(op(0));
      e.target = ops[1];
    } else {
      e.flow = Flow::Unknown;
    }
    return e;
  }
  if (m == "djnz" && ops.size() == 1) {
    // djnz both reads and writes B, and falls through when B reaches zero.
    e.flow = Flow::CondJump;
    e.reads = RB;
    e.writes = RB;
    e.target = ops[0];
    return e;
  }
  if (m == "call" && (ops.size() == 1 || (ops.size() == 2 && condition(op(0))))) {
    // The name is the last operand, so "call z,_mul" looks up "_mul".
    std::string name = ops.back();
    auto it = routines().find(name);
    if (it != routines().end()) {
      e.reads = it->second.reads;
      e.writes = it->second.writes;
    } else if (name[0] == '_') {
      // A run-time routine or ROM call this table does not know may take
      // its operands in any register.
      e.reads = all;
    } else {
      // A function called from C takes its arguments on the stack and
      // their number in A, and may change every register.
      e.reads =
          (callsIgnoringA().count(name) ? 0 : RA) | (callsTakingHL().count(name) ? RH | RL : 0);
    }
    if (ops.size() == 2) {
      e.reads |= conditionReads(op(0));
      // A conditional call may not run, so none of the routine's writes can count as sure.
      e.writes = 0;
    }
    return e;
  }
  if ((m == "ret" || m == "reti" || m == "retn") && ops.size() <= 1) {
    // The caller takes the result from HL, and may keep a value in BC.
    e.reads = RRETURN;
    // Return stops a path in readBeforeSet, but only after RRETURN is checked as read, so HL and
    // BC must already be set.
    e.flow = Flow::Return;
    if (ops.size() == 1) {
      e.reads |= conditionReads(op(0));
      e.flow = Flow::CondReturn;
    }
    return e;
  }
  // Everything not matched above, such as exx, in, out, rst or a directive, reads all and stops
  // the analysis with Unknown.
  e.reads = all;
  e.flow = Flow::Unknown;
  return e;
}

// Only names in the table count; any other name starting with '_' gives false.
bool isRuntimeRoutine(const std::string &name) { return routines().count(name) > 0; }

std::vector<std::string> namesIn(const std::string &instruction) {
  // The mnemonic and runs of digits count as names too: "ld hl,_12+2" gives ld, hl, _12 and 2.
  std::vector<std::string> names;
  for (size_t p = 0; p < instruction.size();) {
    if (!labelChar(instruction[p])) {
      ++p;
      continue;
    }
    size_t q = p;
    while (q < instruction.size() && labelChar(instruction[q])) ++q;
    names.push_back(instruction.substr(p, q - p));
    p = q;
  }
  return names;
}

size_t pieceEnd(const std::vector<std::string> &lines, size_t i) {
  // Scanning starts after line i, so line i's own label never ends the piece; only a label that is
  // not a compiler label does. With none, the end is lines.size().
  size_t end = i + 1;
  while (end < lines.size()) {
    std::string l = labelOf(lines[end]);
    if (!l.empty() && !compilerLabel(l)) break;
    ++end;
  }
  return end;
}

bool compilerLabel(const std::string &label) {
  // "_12" is a compiler label; "_" and "_a1" are not.
  if (label.size() < 2 || label[0] != '_') return false;
  for (size_t i = 1; i < label.size(); ++i)
    if (!std::isdigit(static_cast<unsigned char>(label[i]))) return false;
  return true;
}

// Each call replaces the whole set; effectOf reads these sets at each call instruction, so they
// must be filled before any analysis that depends on them.
void setCallsIgnoringA(std::set<std::string> names) { callsIgnoringA() = std::move(names); }
void setCallsTakingHL(std::set<std::string> names) { callsTakingHL() = std::move(names); }

} // namespace copt

namespace copt {

bool readBeforeSet(const std::vector<std::string> &lines,
                   const std::map<std::string, size_t> &labelAt, size_t start, unsigned mask) {
  // A true answer is the cautious one: the search gives it on any doubt, including more than 4000
  // lines visited over all paths together.
  constexpr int kMaxSteps = 4000;
  // A line is visited again only with a different set of already set bits, which stops loops
  // without merging paths that know different things.
  std::set<std::pair<size_t, unsigned>> seen;
  std::vector<std::pair<size_t, unsigned>> work{{start, 0}};
  int steps = 0;
  while (!work.empty()) {
    auto [i, set] = work.back();
    work.pop_back();
    for (;; ++i) {
      if (i >= lines.size() || ++steps > kMaxSteps) return true;
      // A line already visited with this same set has been or will be checked there, so this path
      // stops.
      if (!seen.insert({i, set}).second) break;
      std::string ins = instructionOf(lines[i]);
      if (ins.empty()) continue;
      // Directives and '#' lines are not followed and count as a read.
      if (ins[0] == '.' || ins[0] == '#') return true;
      Effect e = effectOf(ins);
      if (e.reads & mask & ~set) return true;
      set |= e.writes & mask;
      if (set == mask || e.flow == Flow::Return) break;
      // A conditional return counts as a read of the mask, and so does Unknown flow.
      if (e.flow == Flow::Unknown || e.flow == Flow::CondReturn) return true;
      if (e.flow == Flow::Jump || e.flow == Flow::CondJump) {
        size_t to = SIZE_MAX;
        if (!e.target.empty() && e.target[0] == '$') {
          // A "$+N" target is found by counting instruction sizes; SIZE_MAX from skipTarget gives
          // true.
          to = skipTarget(lines, i);
        } else if (auto t = labelAt.find(e.target); t != labelAt.end()) {
          to = t->second;
        }
        if (to == SIZE_MAX) return true;
        work.push_back({to, set});
        // A conditional jump queues its target and goes on to the next line with the same set; an
        // unconditional one ends this path.
        if (e.flow == Flow::Jump) break;
      }
    }
  }
  return false;
}

// ---------------------------------------------------------------- sizes

namespace {

bool reg8(const std::string &op) {
  // Unlike isReg8, this one checks the letters themselves, with no regBits lookup; "f" is left
  // out.
  return op.size() == 1 && std::string("abcdehl").find(op[0]) != std::string::npos;
}
// "(ix)" and "(iy)" with no displacement also count as indexed.
bool isIndexed(const std::string &op) { return op.rfind("(ix", 0) == 0 || op.rfind("(iy", 0) == 0; }
bool indexPair(const std::string &op) { return op == "ix" || op == "iy"; }
bool pair(const std::string &op) { return op == "bc" || op == "de" || op == "hl" || op == "sp"; }
// A memory operand given by an address: "(name)", "(1234)".
bool memory(const std::string &op) {
  return op.size() > 2 && op[0] == '(' && op.back() == ')' && !isIndexed(op) && op != "(hl)" &&
         op != "(bc)" && op != "(de)" && op != "(sp)" && op != "(c)";
}
// A value the instruction holds: a number, a name, an expression.
bool immediate(const std::string &op) {
  // Labels count as immediates, and so does "f", which is not in reg8: "ld hl,f" gives 3 bytes, a
  // global's address.
  return !op.empty() && op[0] != '(' && !reg8(op) && !pair(op) && !indexPair(op) && op != "af" &&
         op != "af'" && op != "i" && op != "r";
}

// Bytes of an 8-bit operand of an ALU, shift or bit instruction beyond the
// opcode: 0 for a register or (hl), 1 for an index displacement, -1 other.
int operand8(const std::string &op) {
  if (reg8(op) || op == "(hl)") return 0;
  if (isIndexed(op)) return 1;
  return -1;
}

// The data of a directive line: .db (numbers only), .dw, .ds with a count.
int dataSize(const std::string &m, const std::vector<std::string> &ops) {
  // Any quote makes the size unknown. ".ds" takes only plain decimal counts of at most five
  // digits: ".ds 10" gives 10, ".ds n" gives -1.
  if (ops.empty()) return -1;
  for (const std::string &o : ops)
    if (o.empty() || o.find_first_of("\"'") != std::string::npos) return -1;
  if (m == ".db" || m == ".byte") return static_cast<int>(ops.size());
  if (m == ".dw" || m == ".word") return 2 * static_cast<int>(ops.size());
  if ((m == ".ds" || m == ".block") && ops.size() == 1 && ops[0].size() <= 5) {
    for (char c : ops[0])
      if (!std::isdigit(static_cast<unsigned char>(c))) return -1;
    return std::stoi(ops[0]);
  }
  return -1;
}

} // namespace

int instructionSize(const std::string &instruction, bool &exact) {
  exact = true;
  if (instruction.empty()) return 0;
  // A backslash joins several statements, so no single size can be given.
  if (instruction.find('\\') != std::string::npos) return -1; // several statements
  std::string s = lower(instruction);
  size_t sp = s.find(' ');
  std::string m = s.substr(0, sp);
  std::vector<std::string> ops =
      sp == std::string::npos ? std::vector<std::string>{} : splitOperands(s.substr(sp + 1));
  const size_t n = ops.size();
  auto op = [&](size_t i) { return i < n ? ops[i] : std::string(); };
  // The first character is safe to read because an empty instruction returned above.
  if (m[0] == '.') return dataSize(m, ops);

  static const std::set<std::string> one = {"nop", "halt", "di",  "ei",  "rlca", "rrca", "rla",
                                            "rra", "daa",  "cpl", "scf", "ccf",  "exx"};
  static const std::set<std::string> two = {"neg",  "reti", "retn", "ldi",  "ldir", "ldd",  "lddr",
                                            "cpi",  "cpir", "cpd",  "cpdr", "ini",  "inir", "ind",
                                            "indr", "outi", "otir", "outd", "otdr", "rld",  "rrd"};
  static const std::set<std::string> alu = {"add", "adc", "sub", "sbc", "and", "or", "xor", "cp"};
  static const std::set<std::string> shift = {"rlc", "rrc", "rl", "rr", "sla", "sra", "srl", "sll"};
  static const std::set<std::string> known = {"ld",   "push", "pop", "ex", "inc", "dec",
                                              "bit",  "set",  "res", "jp", "jr",  "djnz",
                                              "call", "ret",  "rst", "im", "in",  "out"};
  // Whatever branch matches below either sets a size or leaves -2, which yields 4 with exact
  // false.
  int size = -2; // -2: a known mnemonic in a form not below
  if (one.count(m)) {
    size = n == 0 ? 1 : -2;
  } else if (two.count(m)) {
    size = n == 0 ? 2 : -2;
  } else if (m == "ld" && n == 2) {
    const std::string &d = ops[0], &v = ops[1];
    // For example "ld a,(ix+2)" gives 3, "ld a,(_x)" 3, "ld b,5" 2; "ld b,(_x)" matches nothing
    // and stays -2.
    if (reg8(d)) {
      if (reg8(v) || v == "(hl)")
        size = 1;
      else if (isIndexed(v))
        size = 3;
      else if (d == "a" && (v == "(bc)" || v == "(de)"))
        size = 1;
      else if (d == "a" && memory(v))
        size = 3;
      else if (d == "a" && (v == "i" || v == "r"))
        size = 2;
      else if (immediate(v))
        size = 2;
    } else if (d == "(hl)") {
      if (reg8(v))
        size = 1;
      else if (immediate(v))
        size = 2;
    } else if (isIndexed(d)) {
      if (reg8(v))
        size = 3;
      else if (immediate(v))
        size = 4;
    } else if (d == "(bc)" || d == "(de)") {
      if (v == "a") size = 1;
    } else if (memory(d)) {
      // "ld (_x),hl" is 3 bytes; "ld (_x),de" and "ld (_x),ix" are 4.
      if (v == "a" || v == "hl")
        size = 3;
      else if (pair(v) || indexPair(v))
        size = 4;
    } else if (pair(d)) {
      // A pair loaded from a one-letter name: the address of a global.
      if (memory(v))
        size = d == "hl" ? 3 : 4;
      else if (d == "sp" && v == "hl")
        size = 1;
      else if (d == "sp" && indexPair(v))
        size = 2;
      else if (immediate(v) || reg8(v))
        size = 3;
    } else if (indexPair(d)) {
      if (memory(v) || immediate(v) || reg8(v)) size = 4;
    } else if ((d == "i" || d == "r") && v == "a") {
      size = 2;
    }
  } else if ((m == "push" || m == "pop") && n == 1) {
    // "push bc" gives 1 and "push ix" 2; "push sp" stays -2.
    if (pair(op(0)) && op(0) != "sp")
      size = 1;
    else if (op(0) == "af")
      size = 1;
    else if (indexPair(op(0)))
      size = 2;
  } else if (m == "ex" && n == 2) {
    if ((op(0) == "de" && op(1) == "hl") || (op(0) == "af" && op(1) == "af'") ||
        (op(0) == "(sp)" && op(1) == "hl"))
      size = 1;
    else if (op(0) == "(sp)" && indexPair(op(1)))
      size = 2;
  } else if (alu.count(m) && (n == 1 || n == 2)) {
    if (n == 2 && op(0) == "hl" && pair(op(1))) {
      // "add hl,de" gives 1, "sbc hl,de" 2, and "sub hl,de" stays -2.
      size = m == "add" ? 1 : (m == "adc" || m == "sbc") ? 2 : -2;
    } else if (n == 2 && indexPair(op(0)) && m == "add") {
      // "add ix,ix" gives 2, while "add ix,hl" and "add ix,iy" stay -2.
      size = (pair(op(1)) && op(1) != "hl") || op(1) == op(0) ? 2 : -2;
    } else if (n == 1 || op(0) == "a") {
      const std::string &v = ops.back();
      int extra = operand8(v);
      if (extra >= 0)
        size = 1 + 2 * extra; // r, (hl): 1; (ix+d): 3
      else if (immediate(v))
        size = 2;
    }
  } else if ((m == "inc" || m == "dec") && n == 1) {
    if (reg8(op(0)) || op(0) == "(hl)" || pair(op(0)))
      size = 1;
    else if (indexPair(op(0)))
      size = 2;
    else if (isIndexed(op(0)))
      size = 3;
  } else if (shift.count(m) && n == 1) {
    int extra = operand8(op(0));
    // "rl b" is 2 bytes; "rl (ix+1)" is 2 + 2 = 4.
    if (extra >= 0) size = 2 + 2 * extra;
  } else if ((m == "bit" || m == "set" || m == "res") && n == 2) {
    int extra = operand8(op(1));
    if (extra >= 0) size = 2 + 2 * extra;
  } else if (m == "jp" && (n == 1 || n == 2)) {
    // "jp (hl)" is 1 byte; "jp z,_3" and "jp _3" are 3.
    if (op(0) == "(hl)")
      size = 1;
    else if (op(0) == "(ix)" || op(0) == "(iy)")
      size = 2;
    else if (immediate(ops.back()))
      size = 3;
  } else if ((m == "jr" && (n == 1 || n == 2)) || (m == "djnz" && n == 1)) {
    size = 2;
  } else if (m == "call" && (n == 1 || n == 2)) {
    size = 3;
  } else if (m == "ret" && n <= 1) {
    size = 1;
  } else if (m == "rst" && n == 1) {
    size = 1;
  } else if (m == "im" && n == 1) {
    size = 2;
  } else if ((m == "in" || m == "out") && n == 2) {
    size = 2;
  } else if (!known.count(m)) {
    // Unknown mnemonics give -1, while known ones in an unmatched form fall through to the bound
    // of 4.
    return -1;
  }
  if (size == -2) {
    exact = false;
    return 4; // the longest instruction there is
  }
  return size;
}

// Where a jump to "$+N" lands: N; -1 for any other use of "$".
int skipLength(const std::string &instruction) {
  size_t dollar = instruction.find("$+");
  // Only "$+" followed by one or two digits at the end of the text counts: "jr nz,$+5" gives 5,
  // while "$+123", "$-2" or a second '$' give -1.
  if (dollar == std::string::npos || instruction.find('$', dollar + 1) != std::string::npos)
    return -1;
  std::string digits = instruction.substr(dollar + 2);
  if (digits.empty() || digits.size() > 2) return -1;
  int n = 0;
  for (char c : digits) {
    if (!std::isdigit(static_cast<unsigned char>(c))) return -1;
    n = n * 10 + (c - '0');
  }
  return n;
}

size_t skipTarget(const std::vector<std::string> &lines, size_t i) {
  bool exact = true;
  int want = skipLength(instructionOf(lines[i]));
  // Counting starts at the jump's own size, since "$" is its own address.
  int at = instructionSize(instructionOf(lines[i]), exact);
  if (want < 0 || at < 0 || !exact) return SIZE_MAX;
  // For example, "jr nz,$+5" (2 bytes) followed by "ld hl,0" (3 bytes) reaches 5 at the next line,
  // which is returned; landing inside an instruction or beyond the lines gives SIZE_MAX.
  for (size_t k = i + 1; k < lines.size() && at <= want; ++k) {
    std::string ins = instructionOf(lines[k]);
    // A label on the landing line itself is allowed; any label before it makes the target unknown.
    if (!labelOf(lines[k]).empty() && at < want) return SIZE_MAX; // a label inside what is skipped
    if (ins.empty()) continue;
    if (at == want) return k;
    int size = instructionSize(ins, exact);
    if (size < 0 || !exact) return SIZE_MAX;
    at += size;
  }
  return SIZE_MAX;
}

} // namespace copt
