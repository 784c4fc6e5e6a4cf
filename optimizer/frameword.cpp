// A word of the frame kept in DE; see frameword.h.
//
// Once the rules are done, DE mostly holds short-lived values: a constant
// added to a local (`ld de,K` `ld l,(ix+d)` `ld h,(ix+d+1)` `add hl,de`), a
// left operand, words dropped on the way out. A word of the frame whose
// life never overlaps theirs (followed line by line, through every jump)
// can live in DE instead, the second register local besides BC:
//
//   ld l,(ix+d) / ld h,(ix+d+1)           ->  ld l,e / ld h,d
//   ld de,K / (the loads) / add hl,de     ->  ld hl,K / add hl,de
//   inc (ix+d) / jr nz,$+5 / inc (ix+d+1) ->  inc de
//   sub (ix+d), ld (ix+d+1),a, ...        ->  sub e, ld d,a, ...
//
// An argument wanted on entry is loaded into DE after the frame is set up.
// A switch, an address worked out from SP, a jump the pass cannot follow or
// an access of the word it does not know leaves the function as it is.
#include "frameword.h"

#include "asmline.h"

#include <algorithm>
#include <cctype>
#include <map>
#include <optional>

namespace copt {

namespace {

struct Code {
  size_t at; // the line
  std::string label, ins, mnemonic;
  std::vector<std::string> ops;
};

// The displacement of an operand "(ix+N)", "(ix-N)" or "(ix)".
bool frameOperand(const std::string &op, long &d) {
  if (op == "(ix)") {
    d = 0;
    return true;
  }
  if (op.size() < 6 || op.compare(0, 3, "(ix") != 0 || op.back() != ')' ||
      (op[3] != '+' && op[3] != '-') || op.size() > 9)
    return false;
  long v = 0;
  for (size_t k = 4; k + 1 < op.size(); ++k) {
    if (!std::isdigit(static_cast<unsigned char>(op[k]))) return false;
    v = v * 10 + (op[k] - '0');
  }
  d = op[3] == '-' ? -v : v;
  return true;
}

bool byteRegister(const std::string &r) {
  return r == "a" || r == "b" || r == "c" || r == "h" || r == "l";
}

bool constantOperand(const std::string &s) {
  return !s.empty() && s[0] != '(' && regBits(s) == 0 && s != "ix" && s != "iy" && s != "sp";
}

class Function {
public:
  Function(const std::vector<std::string> &lines, size_t begin, size_t end) : lines_(lines) {
    for (size_t i = begin; i < end; ++i) {
      Code c;
      c.at = i;
      c.label = labelOf(lines[i]);
      std::string key = instructionOf(lines[i]);
      c.ins = lower(key);
      size_t sp = c.ins.find(' ');
      c.mnemonic = c.ins.substr(0, sp);
      if (sp != std::string::npos) c.ops = splitOperands(c.ins.substr(sp + 1));
      code_.push_back(c);
      if (!c.label.empty()) labelAt_.emplace(c.label, i);
    }
  }

  // The frame set up at the start; nothing the pass cannot follow.
  bool suitable() {
    for (size_t k = 0; k + 2 < code_.size() && k < 16; ++k)
      if (code_[k].ins == "push ix" && code_[k + 1].ins == "ld ix,0" &&
          code_[k + 2].ins == "add ix,sp" && code_[k + 1].label.empty() &&
          code_[k + 2].label.empty())
        entry_ = k + 3;
    if (!entry_) return false;
    for (size_t k = entry_; k < code_.size(); ++k) {
      const Code &c = code_[k];
      if (c.ins.empty()) continue;
      if (c.ins[0] == '.' || c.ins[0] == '#' || c.mnemonic == "rst" || c.ins == "add hl,sp" ||
          c.ins == "ld sp,hl" || (c.mnemonic == "jp" && c.ops.size() == 1 && c.ops[0][0] == '('))
        return false;
      // IX itself only to release the frame.
      if (std::find(c.ops.begin(), c.ops.end(), "ix") != c.ops.end() && c.ins != "ld sp,ix" &&
          c.ins != "pop ix")
        return false;
      if (c.mnemonic == "jp" && c.ops.size() == 1 && !labelAt_.count(c.ops[0])) return false;
    }
    findLoops();
    if (!findSuccessors()) return false;
    // The registers wanted after each line; `ex de,hl` moves what is
    // wanted of one pair to the other.
    std::vector<unsigned> use(code_.size(), 0), def(code_.size(), 0), live;
    for (size_t k = 0; k < code_.size(); ++k) {
      if (code_[k].ins.empty() || code_[k].ins == "ex de,hl") continue;
      Effect e = effectOf(code_[k].ins);
      use[k] = e.reads;
      def[k] = e.writes;
    }
    liveOut(use, def, live, true);
    deLive_.assign(code_.size(), 0);
    for (size_t k = 0; k < code_.size(); ++k)
      deLive_[k] = (live[k] & RE ? 1 : 0) | (live[k] & RD ? 2 : 0);
    return true;
  }

  // The displacements of the frame the function reaches.
  std::vector<long> places() const {
    std::vector<long> out;
    for (const Code &c : code_)
      for (const std::string &op : c.ops) {
        long d;
        if (frameOperand(op, d) && std::find(out.begin(), out.end(), d) == out.end())
          out.push_back(d);
      }
    return out;
  }

  // The function's lines with the word at `d` in DE, and what that gains
  // (bytes, those in loops counted 8 times); nullopt when it cannot be done.
  // The word and the values DE holds in the code as it stands share DE:
  // neither may be wanted where the other is set.
  std::optional<std::vector<std::string>> rewrite(long d, long &gain) const {
    std::vector<unsigned> use, def, wordLive;
    wordUse(d, use, def);
    liveOut(use, def, wordLive);
    auto wordIn = [&](size_t k) { return use[k] | (wordLive[k] & ~def[k]); };
    std::vector<std::string> out;
    gain = 0;
    for (size_t k = 0; k < entry_; ++k) copyLine(out, code_[k]);
    if (wordIn(entry_)) {
      // Wanted on entry: an argument, into DE once.
      if (d < 0) return std::nullopt;
      out.push_back(instr("ld", "e," + indexed(d)));
      out.push_back(instr("ld", "d," + indexed(d + 1)));
      gain -= 6;
    }
    const std::string lo = indexed(d), hi = indexed(d + 1);
    for (size_t k = entry_; k < code_.size(); ++k) {
      const Code &c = code_[k];
      long w = loop_[k] ? 8 : 1;
      auto is = [&](size_t n, const std::string &text) {
        return k + n < code_.size() && code_[k + n].ins == text &&
               (n == 0 || code_[k + n].label.empty());
      };
      // Where the word is set, DE must not hold something else still wanted.
      auto setsWord = [&](size_t from, size_t to) {
        for (size_t n = from; n <= to; ++n)
          if (def[n] && deLive_[n]) return false;
        return true;
      };
      if (c.label.empty() && c.ins.empty()) {
        copyLine(out, c); // a comment line
        continue;
      }
      if (!c.label.empty()) out.push_back(c.label + ":");
      if (is(0, "ld e," + lo) && is(1, "ld d," + hi)) {
        gain += 6 * w; // DE holds the word already
        ++k;
        continue;
      }
      if (c.ins.rfind("ld de,", 0) == 0 && constantOperand(c.ops[1]) && is(1, "ld l," + lo) &&
          is(2, "ld h," + hi) && is(3, "add hl,de") && !deLive_[k + 3]) {
        out.push_back(instr("ld", "hl," + c.ops[1]));
        out.push_back(instr("add", "hl,de"));
        gain += 6 * w;
        k += 3;
        continue;
      }
      if (is(0, "ld l," + lo) && is(1, "ld h," + hi)) {
        out.push_back(instr("ld", "l,e"));
        out.push_back(instr("ld", "h,d"));
        gain += 4 * w;
        ++k;
        continue;
      }
      if (is(0, "ld " + lo + ",l") && is(1, "ld " + hi + ",h")) {
        if (!setsWord(k, k + 1)) return std::nullopt;
        out.push_back(instr("ld", "e,l"));
        out.push_back(instr("ld", "d,h"));
        gain += 4 * w;
        ++k;
        continue;
      }
      if (is(0, "inc " + lo) && is(1, "jr nz,$+5") && is(2, "inc " + hi)) {
        // The flags of the increments go; nothing may read them.
        size_t after = k + 3 < code_.size() ? code_[k + 3].at : lines_.size();
        if (!setsWord(k, k + 2) || readBeforeSet(lines_, labelAt_, after, RF | RCY))
          return std::nullopt;
        out.push_back(instr("inc", "de"));
        gain += 7 * w;
        k += 2;
        continue;
      }
      if (use[k] | def[k]) {
        // A byte of the word: the same operation on E or D. Its size
        // changes, so no skip over it may come before.
        if (k > 0 && code_[k - 1].ins.find('$') != std::string::npos) return std::nullopt;
        if (!setsWord(k, k)) return std::nullopt;
        std::string done;
        for (size_t o = 0; o < c.ops.size() && done.empty(); ++o) {
          long at;
          if (frameOperand(c.ops[o], at) && (at == d || at == d + 1))
            done = byteOperation(c, o, at == d ? "e" : "d");
        }
        if (done.empty()) return std::nullopt;
        out.push_back(done);
        gain += 2 * w;
        continue;
      }
      if (c.ins.empty()) continue;
      // Anything else that sets D or E, or a call (which may change them):
      // the word must not be wanted after it.
      Effect e = effectOf(c.ins);
      if (((e.writes & (RD | RE)) || c.mnemonic == "call") && wordLive[k]) return std::nullopt;
      out.push_back(lines_[c.at].substr(c.label.empty() ? 0 : lines_[c.at].find(':') + 1));
    }
    return out;
  }

private:
  const std::vector<std::string> &lines_;
  std::vector<Code> code_;
  std::map<std::string, size_t> labelAt_;
  size_t entry_ = 0;
  std::vector<char> loop_;
  std::vector<std::vector<size_t>> next_; // the lines that can run after each
  std::vector<unsigned> deLive_;          // D (2) and E (1) wanted after each line, as it is

  // Where control can go from each line; false for a jump it cannot follow.
  bool findSuccessors() {
    next_.assign(code_.size(), {});
    std::map<std::string, size_t> index;
    for (size_t k = 0; k < code_.size(); ++k)
      if (!code_[k].label.empty()) index.emplace(code_[k].label, k);
    auto codeAfter = [&](size_t k) {
      while (++k < code_.size() && code_[k].ins.empty()) {
      }
      return k;
    };
    for (size_t k = 0; k < code_.size(); ++k) {
      if (code_[k].ins.empty()) {
        if (k + 1 < code_.size()) next_[k].push_back(k + 1);
        continue;
      }
      Effect e = effectOf(code_[k].ins);
      if (e.flow == Flow::Unknown) return false;
      if (e.flow == Flow::Next || e.flow == Flow::CondJump || e.flow == Flow::CondReturn)
        if (k + 1 < code_.size()) next_[k].push_back(k + 1);
      if (e.flow == Flow::Jump || e.flow == Flow::CondJump) {
        if (e.target.rfind("$+", 0) == 0) {
          // The compiler's skip over the next instruction.
          size_t n = codeAfter(codeAfter(k));
          if (n >= code_.size()) return false;
          next_[k].push_back(n);
          continue;
        }
        auto t = index.find(e.target);
        if (t == index.end()) return false;
        next_[k].push_back(t->second);
      }
    }
    return true;
  }

  // What is wanted after each line, from what each line reads and sets.
  // With `registers`, the masks are register bits (asmline.h).
  void liveOut(const std::vector<unsigned> &use, const std::vector<unsigned> &def,
               std::vector<unsigned> &out, bool registers = false) const {
    out.assign(code_.size(), 0);
    std::vector<unsigned> in(code_.size(), 0);
    for (bool changed = true; changed;) {
      changed = false;
      for (size_t k = code_.size(); k-- > 0;) {
        unsigned o = 0;
        for (size_t n : next_[k]) o |= in[n];
        unsigned i = use[k] | (o & ~def[k]);
        if (registers && code_[k].ins == "ex de,hl")
          i = (o & ~(RD | RE | RH | RL)) | (o & RD ? RH : 0) | (o & RE ? RL : 0) |
              (o & RH ? RD : 0) | (o & RL ? RE : 0);
        if (o != out[k] || i != in[k]) changed = true;
        out[k] = o;
        in[k] = i;
      }
    }
  }

  // The bytes of the word at `d` that each line reads and sets.
  void wordUse(long d, std::vector<unsigned> &use, std::vector<unsigned> &def) const {
    static const std::set<std::string> change = {"inc", "dec", "rl",  "rr",  "rlc", "rrc",
                                                 "sla", "sra", "srl", "set", "res"};
    use.assign(code_.size(), 0);
    def.assign(code_.size(), 0);
    for (size_t k = 0; k < code_.size(); ++k) {
      const Code &c = code_[k];
      for (size_t o = 0; o < c.ops.size(); ++o) {
        long at;
        if (!frameOperand(c.ops[o], at) || (at != d && at != d + 1)) continue;
        unsigned bit = at == d ? 1 : 2;
        bool sets = (c.mnemonic == "ld" && o == 0) || change.count(c.mnemonic);
        bool reads = !(c.mnemonic == "ld" && o == 0);
        if (sets) def[k] |= bit;
        if (reads) use[k] |= bit;
      }
    }
  }

  static std::string indexed(long d) {
    return d == 0 ? "(ix+0)" : "(ix" + std::string(d < 0 ? "" : "+") + std::to_string(d) + ")";
  }

  void copyLine(std::vector<std::string> &out, const Code &c) const { out.push_back(lines_[c.at]); }

  // Lines between a label and a jump back to it.
  void findLoops() {
    loop_.assign(code_.size(), 0);
    std::map<std::string, size_t> index;
    for (size_t k = 0; k < code_.size(); ++k)
      if (!code_[k].label.empty()) index.emplace(code_[k].label, k);
    for (size_t k = 0; k < code_.size(); ++k) {
      const Code &c = code_[k];
      if ((c.mnemonic != "jp" && c.mnemonic != "jr") || c.ops.empty()) continue;
      auto t = index.find(c.ops.back());
      if (t == index.end() || t->second > k) continue;
      for (size_t n = t->second; n <= k; ++n) loop_[n] = 1;
    }
  }

  // The instruction c with its operand `which`, a byte of the word, on the
  // register `reg` instead; "" when there is no such instruction.
  static std::string byteOperation(const Code &c, size_t which, const std::string &reg) {
    const std::string &m = c.mnemonic;
    const auto &ops = c.ops;
    if (m == "ld" && ops.size() == 2) {
      if (which == 1 && byteRegister(ops[0])) return instr("ld", ops[0] + "," + reg);
      if (which == 0 && (byteRegister(ops[1]) || constantOperand(ops[1])))
        return instr("ld", reg + "," + ops[1]);
      return "";
    }
    static const std::set<std::string> alu1 = {"sub", "and", "or", "xor", "cp"};
    if (alu1.count(m) && ops.size() == 1) return instr(m, reg);
    static const std::set<std::string> alu2 = {"add", "adc", "sbc"};
    if (alu2.count(m) && ops.size() == 2 && ops[0] == "a" && which == 1)
      return instr(m, "a," + reg);
    static const std::set<std::string> one = {"inc", "dec", "rl",  "rr", "rlc",
                                              "rrc", "sla", "sra", "srl"};
    if (one.count(m) && ops.size() == 1) return instr(m, reg);
    if ((m == "bit" || m == "set" || m == "res") && ops.size() == 2 && which == 1)
      return instr(m, ops[0] + "," + reg);
    return "";
  }
};

} // namespace

size_t keepFrameWordInDE(std::vector<std::string> &lines, const std::set<std::string> &understood) {
  std::vector<std::string> out;
  out.reserve(lines.size());
  size_t changed = 0;
  for (size_t i = 0; i < lines.size();) {
    size_t end = pieceEnd(lines, i);
    std::string name = labelOf(lines[i]);
    std::optional<std::vector<std::string>> best;
    if (understood.count(name) && end - i < 4000) {
      Function f(lines, i, end);
      if (f.suitable()) {
        long bestGain = 0;
        for (long d : f.places()) {
          long gain;
          auto code = f.rewrite(d, gain);
          if (code && gain > bestGain) {
            bestGain = gain;
            best = std::move(code);
          }
        }
      }
    }
    if (best) {
      for (std::string &l : *best) out.push_back(std::move(l));
      ++changed;
    } else {
      for (size_t k = i; k < end; ++k) out.push_back(lines[k]);
    }
    i = end;
  }
  if (changed) lines = std::move(out);
  return changed;
}

} // namespace copt
