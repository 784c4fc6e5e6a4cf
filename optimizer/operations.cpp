// Operations with a constant operand, and words pushed and popped; see
// operations.h.
//
// The compiler works out `x << 3` as: x into DE, the count into HL, a call
// of _asl. With the count known the shift is a few instructions; the same
// holds for and, or and xor with a mask (byte by byte, most bytes a plain
// load), multiplication by a small constant (shifts and adds) and the
// negation of a constant (a constant). The code written in place of a call
// leaves every register the routine keeps as it was and gives those it sets
// the same values (a shift leaves the count in DE); what the routine may
// change is left as it falls. A later rule removes a value nothing reads.
#include "operations.h"

#include "asmline.h"

#include <cctype>
#include <cstdint>
#include <set>
#include <unordered_map>

namespace copt {

namespace {

// A decimal constant as the compiler writes it, taken as a 16-bit word.
bool constantWord(const std::string &s, unsigned &word) {
  if (s.empty() || s.size() > 7) return false;
  size_t i = s[0] == '-' ? 1 : 0;
  if (i == s.size()) return false;
  long v = 0;
  for (size_t k = i; k < s.size(); ++k) {
    if (!std::isdigit(static_cast<unsigned char>(s[k]))) return false;
    v = v * 10 + (s[k] - '0');
  }
  if (i) v = -v;
  if (v < -32768 || v > 65535) return false;
  word = static_cast<unsigned>(v) & 0xFFFF;
  return true;
}

std::string signedText(unsigned word) {
  word &= 0xFFFF;
  return std::to_string(word >= 0x8000 ? static_cast<long>(word) - 0x10000
                                       : static_cast<long>(word));
}

void repeat(std::vector<std::string> &out, unsigned n, std::initializer_list<const char *> code) {
  for (unsigned k = 0; k < n; ++k)
    for (const char *c : code) {
      std::string s = c;
      size_t sp = s.find(' ');
      out.push_back(sp == std::string::npos ? instr(s) : instr(s.substr(0, sp), s.substr(sp + 1)));
    }
}

// HL = DE << count; DE = count after.
std::vector<std::string> shiftLeft(unsigned count) {
  std::vector<std::string> out;
  if (count >= 16) {
    out = {instr("ld", "hl,0"), instr("ld", "de," + signedText(count))};
  } else if (count >= 8) {
    out = {instr("ld", "h,e"), instr("ld", "l,0")};
    repeat(out, count - 8, {"add hl,hl"});
    out.push_back(instr("ld", "de," + signedText(count)));
  } else {
    out = {instr("ex", "de,hl")};
    repeat(out, count, {"add hl,hl"});
    out.push_back(instr("ld", "de," + signedText(count)));
  }
  return out;
}

// HL = DE >> count, the sign filling in; DE = count after.
std::vector<std::string> shiftRight(unsigned count) {
  std::vector<std::string> out;
  if (count >= 16) {
    out = {instr("ld", "a,d"), instr("rla"), instr("sbc", "a,a"), instr("ld", "h,a"),
           instr("ld", "l,a")};
  } else if (count >= 8) {
    out = {instr("ld", "l,d")};
    repeat(out, count - 8, {"sra l"});
    out.insert(out.end(),
               {instr("ld", "a,d"), instr("rla"), instr("sbc", "a,a"), instr("ld", "h,a")});
  } else if (count >= 5) {
    // A:D:E is DE sign-extended; shifted left by 8 - count its upper word
    // is DE >> count.
    out = {instr("ld", "a,d"), instr("rla"), instr("sbc", "a,a")};
    repeat(out, 8 - count, {"sla e", "rl d", "rla"});
    out.insert(out.end(), {instr("ld", "l,d"), instr("ld", "h,a")});
  } else {
    out = {instr("ex", "de,hl")};
    repeat(out, count, {"sra h", "rr l"});
  }
  out.push_back(instr("ld", "de," + signedText(count)));
  return out;
}

// One byte of a bitwise operation with the constant `b`: dst = src OP b.
void bitwiseByte(std::vector<std::string> &out, char op, const std::string &dst,
                 const std::string &src, unsigned b) {
  auto copy = [&] {
    if (dst != src) out.push_back(instr("ld", dst + "," + src));
  };
  auto viaA = [&](const std::string &step) {
    out.push_back(instr("ld", "a," + src));
    out.push_back(step);
    out.push_back(instr("ld", dst + ",a"));
  };
  std::string n = std::to_string(b);
  if (op == '&') {
    if (b == 0)
      out.push_back(instr("ld", dst + ",0"));
    else if (b == 255)
      copy();
    else
      viaA(instr("and", n));
  } else if (op == '|') {
    if (b == 0)
      copy();
    else if (b == 255)
      out.push_back(instr("ld", dst + ",255"));
    else
      viaA(instr("or", n));
  } else {
    if (b == 0)
      copy();
    else if (b == 255)
      viaA(instr("cpl"));
    else
      viaA(instr("xor", n));
  }
}

// HL = (hi:lo) OP mask, the pair named by hi and lo kept.
std::vector<std::string> bitwise(char op, unsigned mask, const char *hi, const char *lo) {
  std::vector<std::string> out;
  bitwiseByte(out, op, "l", lo, mask & 255);
  bitwiseByte(out, op, "h", hi, mask >> 8);
  return out;
}

int bitLength(unsigned v) {
  int n = 0;
  while (v) {
    ++n;
    v >>= 1;
  }
  return n;
}

// HL = value * factor, the value in DE (inDE) or HL; DE may change. Empty
// with `ok` false when it would take more than `most` instructions.
std::vector<std::string> multiply(unsigned factor, bool inDE, int most, bool &ok) {
  std::vector<std::string> out;
  ok = true;
  if (factor == 0) return {instr("ld", "hl,0")};
  if (factor == 0xFFFF) {
    const char *hi = inDE ? "d" : "h", *lo = inDE ? "e" : "l";
    return {instr("xor", "a"),   instr("sub", lo), instr("ld", "l,a"),
            instr("sbc", "a,a"), instr("sub", hi), instr("ld", "h,a")};
  }
  if ((factor & (factor - 1)) == 0) {
    int m = bitLength(factor) - 1;
    if (m >= 8) {
      out = {instr("ld", inDE ? "h,e" : "h,l"), instr("ld", "l,0")};
      repeat(out, static_cast<unsigned>(m - 8), {"add hl,hl"});
    } else {
      if (inDE) out.push_back(instr("ex", "de,hl"));
      repeat(out, static_cast<unsigned>(m), {"add hl,hl"});
    }
    return out;
  }
  int top = bitLength(factor) - 1;
  int ones = 0;
  for (unsigned v = factor; v; v &= v - 1) ++ones;
  if (2 + top + ones - 1 > most) {
    ok = false;
    return out;
  }
  if (inDE)
    out = {instr("ld", "h,d"), instr("ld", "l,e")};
  else
    out = {instr("ld", "d,h"), instr("ld", "e,l")};
  for (int bit = top - 1; bit >= 0; --bit) {
    out.push_back(instr("add", "hl,hl"));
    if (factor >> bit & 1) out.push_back(instr("add", "hl,de"));
  }
  return out;
}

// The code for `call routine` with the constant `word` in HL (constantInHL)
// or DE, a multiplication at most `mulMost` instructions; `ok` false when
// there is none.
std::vector<std::string> replacement(const std::string &routine, unsigned word, bool constantInHL,
                                     int mulMost, bool &ok) {
  ok = true;
  if (constantInHL) {
    if (routine == "_neg") return {instr("ld", "hl," + signedText(0x10000 - word))};
    if (routine == "_com") return {instr("ld", "hl," + signedText(~word))};
    if (routine == "_asl") return shiftLeft(word);
    if (routine == "_asr") return shiftRight(word);
  }
  const char *hi = constantInHL ? "d" : "h", *lo = constantInHL ? "e" : "l";
  char op = routine == "_and" ? '&' : routine == "_or" ? '|' : routine == "_xor" ? '^' : 0;
  if (op) {
    std::vector<std::string> out = bitwise(op, word, hi, lo);
    // These routines keep DE: the constant stays loaded there.
    if (!constantInHL) out.insert(out.begin(), instr("ld", "de," + signedText(word)));
    return out;
  }
  if (routine == "_mul") return multiply(word, constantInHL, mulMost, ok);
  ok = false;
  return {};
}

std::vector<std::string> keysOf(const std::vector<std::string> &lines) {
  std::vector<std::string> keys;
  keys.reserve(lines.size());
  for (const std::string &l : lines) keys.push_back(keyOf(l));
  return keys;
}

size_t nextCode(const std::vector<std::string> &keys, size_t i) {
  for (++i; i < keys.size(); ++i)
    if (!keys[i].empty()) return i;
  return SIZE_MAX;
}

} // namespace

static size_t inlineWith(std::vector<std::string> &lines, int mulMost) {
  const std::vector<std::string> keys = keysOf(lines);
  std::vector<std::string> out;
  out.reserve(lines.size());
  size_t rewrites = 0;
  for (size_t i = 0; i < lines.size(); ++i) {
    const std::string load = instructionOf(lines[i]);
    bool hl = load.rfind("ld hl,", 0) == 0, de = load.rfind("ld de,", 0) == 0;
    unsigned word;
    size_t j = SIZE_MAX;
    if ((hl || de) && constantWord(load.substr(6), word) && (j = nextCode(keys, i)) != SIZE_MAX &&
        labelOf(lines[j]).empty()) {
      // The left operand popped after the constant is loaded: popped first.
      size_t pop = SIZE_MAX;
      if (hl && keys[j] == "pop de") {
        size_t after = nextCode(keys, j);
        if (after != SIZE_MAX && labelOf(lines[after]).empty() &&
            keys[after].rfind("call ", 0) == 0) {
          pop = j;
          j = after;
        }
      }
      std::string routine = keys[j].rfind("call ", 0) == 0 ? keys[j].substr(5) : "";
      bool ok;
      std::vector<std::string> code = replacement(routine, word, hl, mulMost, ok);
      if (ok) {
        std::string label = labelOf(lines[i]);
        if (!label.empty()) out.push_back(label + ":");
        for (size_t k = i + 1; k < j; ++k)
          if (keys[k].empty() || k == pop) out.push_back(lines[k]); // comment lines stay
        for (std::string &c : code) out.push_back(std::move(c));
        ++rewrites;
        i = j;
        continue;
      }
    }
    out.push_back(lines[i]);
  }
  if (rewrites) lines = std::move(out);
  return rewrites;
}

size_t inlineConstantOperations(std::vector<std::string> &lines) {
  // A multiplication in line costs a byte an instruction, the call 6 bytes;
  // when none is left the routine goes too, which pays for longer ones.
  auto calls = [](const std::vector<std::string> &text) {
    size_t n = 0;
    for (const std::string &l : text) n += instructionOf(l) == "call _mul";
    return n;
  };
  if (calls(lines)) {
    std::vector<std::string> all = lines;
    size_t rewrites = inlineWith(all, 24);
    if (!calls(all)) {
      lines = std::move(all);
      return rewrites;
    }
  }
  return inlineWith(lines, 12);
}

// ---------------------------------------------------------------- constants pushed

namespace {

// An instruction that works on registers and memory only: no stack, no jump.
bool straightLine(const std::string &instruction) {
  static const std::set<std::string> ok = {"ld",  "add", "adc", "sub", "sbc",  "and", "or",
                                           "xor", "cp",  "inc", "dec", "rlca", "rla", "rrca",
                                           "rra", "cpl", "neg", "sla", "sra",  "srl", "rl",
                                           "rr",  "rlc", "rrc", "bit", "set",  "res", "ex"};
  std::string s = lower(instruction);
  size_t blank = s.find(' ');
  std::string m = s.substr(0, blank);
  if (blank != std::string::npos)
    for (const std::string &op : splitOperands(s.substr(blank + 1)))
      if (op == "sp" || op == "(sp)" || op == "ix" || op == "iy") return false;
  if (m == "ex") return s == "ex de,hl";
  return ok.count(m) > 0;
}

} // namespace

namespace {

// The compiler's skip over the next instruction (`jr nz,$+5` before an
// indexed increment, `jp po,$+5` before `xor 128`): both ways run on below.
bool skipOverNext(const std::string &key) {
  return (key.rfind("jr ", 0) == 0 || key.rfind("jp ", 0) == 0) && key.size() > 7 &&
         key.find(',') != std::string::npos && key.compare(key.size() - 4, 4, ",$+5") == 0;
}

// The line of the `pop de` that takes back the word the `push hl` at line j
// pushed, with straight code between that leaves the stack alone (and DE,
// with keepDE); SIZE_MAX if there is none. `hlRead`: the code between can
// read HL before it sets it.
size_t popOf(const std::vector<std::string> &lines, const std::vector<std::string> &keys, size_t j,
             bool keepDE, bool &hlRead) {
  constexpr size_t kMaxBetween = 48; // lines looked at between the push and the pop
  unsigned set = 0;                  // the bits of HL set for sure since the push
  bool skipped = false;              // the line may be skipped
  hlRead = false;
  for (size_t at = j + 1; at < lines.size() && at <= j + kMaxBetween; ++at) {
    if (!labelOf(lines[at]).empty()) return SIZE_MAX;
    if (keys[at].empty()) continue;
    if (keys[at] == "pop de") {
      if (set != (RH | RL)) hlRead = true; // read after the pop, as pushed
      return at;
    }
    if (skipOverNext(keys[at])) {
      skipped = true;
      continue;
    }
    if (!straightLine(keys[at]) || keys[at].find('$') != std::string::npos) return SIZE_MAX;
    Effect e = effectOf(keys[at]);
    if (e.flow != Flow::Next || (keepDE && ((e.reads | e.writes) & (RD | RE)))) return SIZE_MAX;
    if (e.reads & (RH | RL) & ~set) hlRead = true;
    if (!skipped) set |= e.writes & (RH | RL);
    skipped = false;
  }
  return SIZE_MAX;
}

} // namespace

size_t popConstantsIntoDE(std::vector<std::string> &lines) {
  const std::vector<std::string> keys = keysOf(lines);
  std::vector<std::string> out;
  out.reserve(lines.size());
  size_t rewrites = 0;
  for (size_t i = 0; i < lines.size(); ++i) {
    const std::string load = instructionOf(lines[i]);
    size_t j = SIZE_MAX, k = SIZE_MAX;
    bool hlRead = true;
    if (load.rfind("ld hl,", 0) == 0 && load.size() > 6 && load.find('(') == std::string::npos &&
        (j = nextCode(keys, i)) != SIZE_MAX && labelOf(lines[j]).empty() && keys[j] == "push hl")
      k = popOf(lines, keys, j, false, hlRead);
    if (hlRead) k = SIZE_MAX;
    if (k == SIZE_MAX) {
      out.push_back(lines[i]);
      continue;
    }
    std::string label = labelOf(lines[i]);
    if (!label.empty()) out.push_back(label + ":");
    for (size_t at = i + 1; at < k; ++at)
      if (at != j) out.push_back(lines[at]);
    out.push_back(instr("ld", "de," + load.substr(6)));
    ++rewrites;
    i = k;
  }
  if (rewrites) lines = std::move(out);
  return rewrites;
}

// ---------------------------------------------------------------- words pushed

size_t popsIntoDE(std::vector<std::string> &lines) {
  const std::vector<std::string> keys = keysOf(lines);
  std::vector<char> popped(lines.size(), 0);
  size_t rewrites = 0;
  for (size_t j = 0; j < lines.size(); ++j) {
    if (instructionOf(lines[j]) != "push hl") continue;
    bool hlRead;
    size_t k = popOf(lines, keys, j, true, hlRead);
    if (k == SIZE_MAX) continue;
    // Nothing between reads or sets DE, nor touches the stack: the word
    // goes to DE at once. When HL is set before it is read, an exchange.
    if (!hlRead)
      lines[j] = withLabel(lines[j], instr("ex", "de,hl"));
    else
      lines[j] = withLabel(lines[j], instr("ld", "d,h") + "\n" + instr("ld", "e,l"));
    lines[k].clear();
    popped[k] = 1;
    ++rewrites;
    j = k;
  }
  if (!rewrites) return 0;
  std::vector<std::string> out;
  out.reserve(lines.size() + rewrites);
  for (size_t i = 0; i < lines.size(); ++i) {
    if (popped[i]) continue;
    size_t cut = lines[i].find('\n');
    if (cut == std::string::npos) {
      out.push_back(std::move(lines[i]));
      continue;
    }
    out.push_back(lines[i].substr(0, cut));
    out.push_back(lines[i].substr(cut + 1));
  }
  lines = std::move(out);
  return rewrites;
}

} // namespace copt
