// A function's stack: its last argument passed in HL, its frame packed, and
// the lowest word of the frame reached as the top of the stack; see
// arguments.h. All three follow the function's stack line by line (class
// FunctionStack): each push and pop, the frame register's set-up, every jump.
//
// The compiler's caller computes each argument in HL and pushes it; the last
// one is thus in HL at the call, and the word the caller drops after it is
// that argument. A function of the file takes it from HL when every call of
// it has that shape and its own stack can be followed. It may reach the
// words above its return address only by `ld hl,N` `add hl,sp`, through its
// frame register, or by popping them and pushing them back (a peek).
//
//   caller:  push hl / call f / pop de     ->  call f
//
// The function then does one of these with the word:
//   - keeps it in BC, where it kept it before (`ld c,l` `ld b,h` on entry),
//     or does not read it: its other arguments are found 2 bytes lower;
//   - pushes it on entry, where its return address was, and drops it before
//     each return: only the accesses of that word change (its place and the
//     return address's have swapped), and every other place stays as it was;
//   - pushes it after its locals are reserved (the frame's returns release
//     it with them): its other arguments are found 2 bytes lower, and the
//     word is the lowest of the frame.
//
// The lowest word of a frame is the top of the stack wherever the function
// has nothing else pushed, so the word that gains most there is packed to
// the bottom of the frame.
#include "arguments.h"

#include "asmline.h"

#include <algorithm>
#include <cstdlib>
#include <initializer_list>
#include <map>
#include <set>

namespace copt {

namespace {

struct Ins {
  std::string key; // lower case
  std::string m;
  std::vector<std::string> ops;
};

Ins insOf(const std::string &line) {
  Ins s;
  s.key = lower(instructionOf(line));
  size_t sp = s.key.find(' ');
  s.m = s.key.substr(0, sp);
  if (sp != std::string::npos) s.ops = splitOperands(s.key.substr(sp + 1));
  return s;
}

// The line's label and mnemonic with other operands.
std::string withOperands(const std::string &line, const std::string &mnemonic,
                         const std::vector<std::string> &ops) {
  std::string text;
  for (const std::string &op : ops) text += (text.empty() ? "" : ",") + op;
  return withLabel(line, instr(mnemonic, text));
}

// The displacement of an operand "(ix+5)", "(ix-2)" or "(ix)" of register
// `reg`; false for any other operand.
bool indexDisp(const std::string &op, const std::string &reg, long &d) {
  if (op.size() < 4 || op[0] != '(' || op.back() != ')' || op.compare(1, 2, reg) != 0) return false;
  std::string inner = op.substr(3, op.size() - 4);
  if (inner.empty()) {
    d = 0;
    return true;
  }
  if ((inner[0] != '+' && inner[0] != '-') || inner.size() < 2 || inner.size() > 4) return false;
  for (size_t k = 1; k < inner.size(); ++k)
    if (inner[k] < '0' || inner[k] > '9') return false;
  d = std::strtol(inner.c_str(), nullptr, 10);
  return true;
}

constexpr long kUnknown = 1L << 30;

// What becomes of the lines of the file, by their numbers before it.
struct Edits {
  std::map<size_t, std::string> text;                // a line replaced
  std::set<size_t> drop;                             // a line gone
  std::map<size_t, std::vector<std::string>> before; // lines put before one
  std::map<size_t, std::vector<std::string>> after;  // lines put after one
};

void applyEdits(std::vector<std::string> &lines, const Edits &edits) {
  std::vector<std::string> result;
  result.reserve(lines.size() + edits.before.size() + edits.after.size());
  for (size_t i = 0; i < lines.size(); ++i) {
    if (auto it = edits.before.find(i); it != edits.before.end())
      result.insert(result.end(), it->second.begin(), it->second.end());
    if (!edits.drop.count(i)) {
      auto it = edits.text.find(i);
      result.push_back(it != edits.text.end() ? it->second : std::move(lines[i]));
    }
    if (auto it = edits.after.find(i); it != edits.after.end())
      result.insert(result.end(), it->second.begin(), it->second.end());
  }
  lines = std::move(result);
}

// A function of the file as this pass sees it.
class FunctionStack {
public:
  FunctionStack(const std::vector<std::string> &lines, size_t begin, size_t end)
      : lines_(lines), begin_(begin), end_(end) {
    for (size_t i = begin + 1; i < end; ++i) {
      std::string label = labelOf(lines[i]);
      if (!label.empty()) labels_.emplace(label, i);
    }
  }

  // Can the function take its last argument in HL? Plans the rewriting;
  // gives "" or why not.
  std::string plan(const std::map<std::string, size_t> &labelAt) {
    if (!readEntry()) return "an entry not followed";
    if (std::string why = follow(); !why.empty()) return why;
    // The last argument loaded into BC on entry: from HL now, if the address
    // the load leaves in HL is not wanted.
    if (bcLoad_ != SIZE_MAX && bcLoadPlace_ == 2 &&
        !readBeforeSet(lines_, labelAt, bcLoad_ + 5, RH | RL))
      bcFromStackToHL_ = true;
    bool slotUsed = !peeks_.empty();
    for (const auto &[line, place] : stackPlaces_)
      slotUsed |= place == 2 && !(bcFromStackToHL_ && line == bcLoad_);
    if (!reg_.empty()) {
      slot_ = 2 * pushesBefore_ + 4;
      for (size_t i = begin_; i < end_; ++i)
        for (const std::string &op : insOf(lines_[i]).ops) {
          long d;
          if (indexDisp(op, reg_, d) && (d == slot_ || d == slot_ + 1)) slotUsed = true;
        }
    }
    if (!slotUsed) return ""; // the other arguments move 2 down
    // Else the word is pushed on entry, where the return address was, which
    // moves 2 up: only the accesses of that word change, and it goes before
    // every return.
    pushSlot_ = true;
    if (planLocal(labelAt)) return "";
    for (Peek &p : peeks_) planPeek(p, labelAt);
    if (conditionalReturn_) return "a conditional return";
    if (tailJump_) return "a jump to a run-time routine for a return";
    return "";
  }

  // With a frame of the frame register that every return releases by
  // `ld sp,ix`, and HL kept until the locals are reserved, the word is
  // pushed last, the lowest of the locals, where nothing has to drop it.
  bool planLocal(const std::map<std::string, size_t> &labelAt) {
    if (reg_.empty() || !peeks_.empty()) return false;
    // The only address from SP: BC's load of another argument on entry,
    // while the word waits in DE.
    for (const auto &[line, place] : stackPlaces_)
      if (line != bcLoad_ || place == 2) return false;
    // A return that releases the locals by pops drops the word too.
    std::vector<size_t> exits;
    for (size_t i = begin_ + 1; i < end_; ++i) {
      if (insOf(lines_[i]).key != "pop " + reg_ || depthAt(i) == kUnknown) continue;
      size_t p = prevIns(i);
      if (p != SIZE_MAX && insOf(lines_[p]).key == "ld sp," + reg_) continue;
      if (!labelOf(lines_[i]).empty() || readBeforeSet(lines_, labelAt, i, RD | RE)) return false;
      exits.push_back(i);
    }
    long reserved = 0;
    localAfter_ = frameLast_;
    for (size_t i = nextIns(frameLast_); i != SIZE_MAX; i = nextIns(i)) {
      std::string key = insOf(lines_[i]).key;
      if (key != "push bc" && key != "dec sp") break;
      reserved += key == "dec sp" ? 1 : 2;
      localAfter_ = i;
    }
    localDisp_ = -reserved - 2;
    if (localDisp_ < -128) return false;
    // The lowest word is the one reached at the top of the stack later: the
    // argument takes that place only when that saves more than the lowest
    // local saves there (a return that drops the word costs a byte, and
    // pushed on entry the word is dropped at every return).
    long lowest = 0;
    for (size_t i = begin_; i < end_; ++i)
      for (const std::string &op : insOf(lines_[i]).ops) {
        long d;
        if (indexDisp(op, reg_, d) && d < 0) lowest = std::min(lowest, d);
      }
    long argUses = topSaving(slot_) - static_cast<long>(exits.size());
    long localUses = (lowest < -1 ? topSaving(lowest) : 0) - static_cast<long>(exits_.size());
    if (argUses <= localUses) return false;
    for (size_t i = begin_; i < end_; ++i)
      for (const std::string &op : insOf(lines_[i]).ops) {
        long d;
        if (indexDisp(op, reg_, d) && d < 0 && d < -reserved) return false; // locals reserved later
      }
    // Decided: nothing of the plan is kept before this point.
    localExits_ = exits;
    slotLocal_ = true;
    return true;
  }

  // A byte written as a decimal number (0 to 255), or -1.
  static long constantByte(const std::string &op) {
    if (op.empty() || op.size() > 3) return -1;
    for (char c : op)
      if (c < '0' || c > '9') return -1;
    long v = std::strtol(op.c_str(), nullptr, 10);
    return v <= 255 ? v : -1;
  }

  // About the bytes saved by reaching the word at displacement d as the top
  // of the stack (see planStackTop), wherever the stack allows it.
  long topSaving(long d) const {
    std::string lo = indexed(reg_, d), hi = indexed(reg_, d + 1);
    long saved = 0;
    for (size_t i = begin_; i < end_; ++i) {
      std::string key = insOf(lines_[i]).key;
      if (key == "ld l," + lo || key == "ld e," + lo || key == "ld " + lo + ",l" ||
          key == "ld " + lo + ",a")
        saved += 4;
      if (key == "inc " + lo) saved += 5;
      if (key == "sub " + lo) saved += 2;
    }
    return saved;
  }

  // What the function does with the argument, for -v.
  std::string how() const {
    if (slotLocal_) return "pushed below its locals";
    if (bcFromHL_ || bcFromStackToHL_) return pushSlot_ ? "in BC and pushed" : "in BC";
    return pushSlot_ ? "pushed" : "not read";
  }

  void rewrite(Edits &edits) const {
    // The accesses of the stack's places: the last argument's word at 0 when
    // pushed; above it, the other arguments 2 down when it is not.
    for (const auto &[line, place] : stackPlaces_) {
      if (bcFromStackToHL_ && line == bcLoad_) continue;
      long n = place - depthAt(line);
      if (pushSlot_ && !slotLocal_ ? place == 2 : place >= 4)
        n -= 2;
      else
        continue;
      edits.text[line] = withLabel(lines_[line], instr("ld", "hl," + std::to_string(n)));
    }
    if (slotLocal_ && bcLoad_ != SIZE_MAX) {
      edits.before[firstIns_].push_back(instr("ex", "de,hl"));
      edits.after[localAfter_].push_back(instr("push", "de"));
    } else if (slotLocal_) {
      edits.after[localAfter_].push_back(instr("push", "hl"));
    } else if (pushSlot_) {
      edits.before[firstIns_].push_back(instr("push", "hl"));
    }
    if (slotLocal_)
      for (size_t i : localExits_) edits.before[i].push_back(instr("pop", "de"));
    for (const Peek &p : peeks_)
      for (size_t n = 0; n < p.pops.size(); ++n) {
        size_t push = p.pushes[p.pops.size() - 1 - n];
        if (n < p.regs.size()) {
          edits.text[p.pops[n]] = instr("pop", p.regs[n]);
          edits.text[push] = instr("push", p.regs[n]);
        } else {
          edits.drop.insert(p.pops[n]);
          edits.drop.insert(push);
        }
      }
    for (size_t i = begin_; i < end_; ++i) {
      if (bcFromStackToHL_ && i >= bcLoad_ && i < bcLoad_ + 5) {
        if (i == bcLoad_) edits.text[i] = instr("ld", "c,l");
        if (i == bcLoad_ + 1) edits.text[i] = instr("ld", "b,h");
        if (i >= bcLoad_ + 2) edits.drop.insert(i);
        continue;
      }
      if (pushSlot_ && !slotLocal_ && exits_.count(i)) {
        // The pushed word goes before the return.
        std::string label = labelOf(lines_[i]);
        if (label.empty()) {
          edits.before[i].push_back(instr("pop", "de"));
        } else {
          edits.text[i] = label + ":";
          edits.after[i] = {instr("pop", "de"), instr(insOf(lines_[i]).key)};
        }
      }
      if (!reg_.empty()) {
        std::string line = moved(lines_[i]);
        if (line != lines_[i]) edits.text[i] = line;
      }
    }
  }

  // Can the locals that the frame reserves on entry be packed, the bytes
  // that nothing reads any more (their local went to a register) left out?
  // Plans it; false when there is nothing to gain or it cannot be followed.
  bool planCompaction() {
    if (!readEntry() || reg_.empty() || !follow().empty() || !peeks_.empty()) return false;
    for (const auto &[line, place] : stackPlaces_)
      if (line != bcLoad_) return false;
    // The words reserved right after the frame register's set-up; the last
    // argument pushed below the locals stays the lowest word.
    long below = 0;
    for (size_t i : reservations()) {
      std::string key = insOf(lines_[i]).key;
      if (key == "push hl" || key == "push de") {
        below = 2;
        break;
      }
      reserve_.push_back(i);
      reserved_ += key == "dec sp" ? 1 : 2;
    }
    long frameDepth = -2 * pushesBefore_ - 2, locals = frameDepth - reserved_;
    // Each return releases them by the frame register, or by pops and
    // `inc sp` right before the frame register is restored.
    std::set<size_t> released;
    for (size_t i = begin_ + 1; i < end_; ++i) {
      if (insOf(lines_[i]).key != "pop " + reg_ || depthAt(i) == kUnknown) continue;
      size_t k = i;
      long bytes = 0;
      std::vector<size_t> run;
      for (size_t p = prevIns(k); p != SIZE_MAX; p = prevIns(p)) {
        std::string key = insOf(lines_[p]).key;
        if (key != "pop de" && key != "inc sp") break;
        run.push_back(p);
        bytes += key == "inc sp" ? 1 : 2;
      }
      if (bytes == 0) {
        size_t p = prevIns(i);
        if (p == SIZE_MAX || insOf(lines_[p]).key != "ld sp," + reg_) return false;
        byFrame_.push_back(p);
        continue;
      }
      if (bytes != reserved_ + below || depthAt(run.back()) != locals - below) return false;
      released.insert(run.begin(), run.end());
      releases_.push_back(run);
    }
    // No word of the locals is popped or exchanged but by those releases.
    for (size_t i = begin_ + 1; i < end_; ++i) {
      Ins s = insOf(lines_[i]);
      long d = depthAt(i);
      bool touches =
          (s.m == "pop" && s.key != "pop " + reg_) || s.key == "inc sp" || s.key == "ex (sp),hl";
      if (touches && d != kUnknown && d >= locals && d < frameDepth && !released.count(i))
        return false;
    }
    // Which bytes below the frame register are read or written.
    for (size_t i = begin_; i < end_; ++i)
      for (const std::string &op : insOf(lines_[i]).ops) {
        long d;
        if (!indexDisp(op, reg_, d) || d >= 0) continue;
        if (d < -reserved_ - below) return false; // a local reserved later
        if (d >= -reserved_) used_.insert(d);
      }
    kept_ = static_cast<long>(used_.size());
    // Where each byte kept goes: packed from the top, and the word that
    // gains most at the top of the stack (see planStackTop) at the bottom,
    // unless the last argument lies there.
    long bottom = 0, best = 0;
    for (long d : used_)
      if (below == 0 && d + 1 < 0 && used_.count(d + 1) && topSaving(d) > best) {
        best = topSaving(d);
        bottom = d;
      }
    long place = -1;
    for (auto it = used_.rbegin(); it != used_.rend(); ++it)
      if (!best || (*it != bottom && *it != bottom + 1)) newPlace_[*it] = place--;
    if (best) {
      newPlace_[bottom + 1] = place--;
      newPlace_[bottom] = place--;
    }
    bool moved = false;
    for (const auto &[from, to] : newPlace_) moved |= from != to;
    if (kept_ == reserved_ && !moved) return false;
    for (size_t i : byFrame_)
      if (kept_ == 0 && depthAt(i) != locals - below) return false;
    wordBelow_ = below != 0;
    return true;
  }

  std::string compactionReport() const {
    return "locals packed from " + std::to_string(reserved_) + " bytes to " + std::to_string(kept_);
  }

  void compact(Edits &edits) const {
    for (size_t i : reserve_) edits.drop.insert(i);
    std::vector<std::string> pushes;
    if (kept_ & 1) pushes.push_back(instr("dec", "sp")); // a word last, at the bottom
    for (long n = 0; n + 1 < kept_; n += 2) pushes.push_back(instr("push", "bc"));
    edits.after[frameLast_] = pushes;
    for (const std::vector<size_t> &run : releases_) {
      bool viaDE = false;
      for (size_t i : run) {
        viaDE |= insOf(lines_[i]).key == "pop de";
        edits.drop.insert(i);
      }
      std::vector<std::string> release;
      long bytes = kept_ + (wordBelow_ ? 2 : 0);
      for (long n = 0; n + 1 < bytes; n += 2) {
        if (viaDE) {
          release.push_back(instr("pop", "de"));
        } else {
          release.push_back(instr("inc", "sp"));
          release.push_back(instr("inc", "sp"));
        }
      }
      if (bytes & 1) release.push_back(instr("inc", "sp"));
      edits.before[run.front()] = release;
    }
    // Nothing below the frame register and nothing above it read: no frame.
    size_t resets = 0;
    for (size_t i = begin_; i < end_; ++i) resets += insOf(lines_[i]).key == "ld sp," + reg_;
    bool frameless = kept_ == 0 && resets == byFrame_.size() && !wordBelow_;
    for (size_t i = begin_; i < end_ && frameless; ++i)
      for (const std::string &op : insOf(lines_[i]).ops) {
        long d;
        if (indexDisp(op, reg_, d)) frameless = false;
      }
    if (frameless) {
      for (size_t i = firstIns_; i <= frameLast_; ++i) {
        std::string key = insOf(lines_[i]).key;
        if (key == "push " + reg_ || key == "ld " + reg_ + ",0" || key == "add " + reg_ + ",sp")
          edits.drop.insert(i);
      }
      for (size_t i = begin_; i < end_; ++i) {
        std::string key = insOf(lines_[i]).key;
        if (key == "pop " + reg_ || key == "ld sp," + reg_) edits.drop.insert(i);
      }
      return;
    }
    for (size_t i = begin_; i < end_; ++i) {
      Ins s = insOf(lines_[i]);
      bool any = false;
      for (std::string &op : s.ops) {
        long d;
        if (!indexDisp(op, reg_, d) || d >= 0) continue;
        // A local's new place; the last argument below them all moves up
        // by the bytes left out.
        long to = d >= -reserved_ ? newPlace_.at(d) : d + reserved_ - kept_;
        if (to != d) {
          op = indexed(reg_, to);
          any = true;
        }
      }
      if (any) edits.text[i] = withOperands(lines_[i], s.m, s.ops);
    }
  }

  // The lowest word of the frame is the top of the stack wherever the
  // function has nothing else pushed: there it is reached by `pop hl`
  // `push hl`, `ex (sp),hl` and the like instead of through the frame
  // register. Plans it; false when there is nothing to rewrite.
  bool planStackTop(const std::map<std::string, size_t> &labelAt) {
    if (!readEntry() || reg_.empty() || !follow().empty()) return false;
    std::vector<size_t> reserved = reservations();
    size_t last = reserved.empty() ? frameLast_ : reserved.back();
    std::string lastKey = insOf(lines_[last]).key;
    if (last == frameLast_ || lastKey == "dec sp") return false;
    size_t after = nextIns(last);
    if (after == SIZE_MAX) return false;
    long frameDepth = -2 * pushesBefore_ - 2;
    topDepth_ = depthAt(after);
    if (topDepth_ == kUnknown) return false;
    long w = topDepth_ - frameDepth; // the word's displacement
    // (reservations() saw that nothing pops the word before the return.)
    auto at = [&](size_t i, const std::string &key) {
      return i != SIZE_MAX && insOf(lines_[i]).key == key;
    };
    std::string lo = indexed(reg_, w), hi = indexed(reg_, w + 1);
    for (size_t i = after; i < end_; ++i) {
      if (depthAt(i) != topDepth_ || keyOf(lines_[i]).empty()) continue;
      // A skip from $ over the line would land elsewhere once the sizes change.
      bool skipped = false;
      for (size_t p = i, n = 0; n < 3 && (p = prevIns(p)) != SIZE_MAX; ++n)
        if (lines_[p].find('$') != std::string::npos) {
          size_t t = skipTarget(lines_, p);
          skipped |= t == SIZE_MAX || t > i;
        }
      if (skipped) continue;
      size_t i1 = nextIns(i), i2 = i1 == SIZE_MAX ? SIZE_MAX : nextIns(i1);
      size_t i3 = i2 == SIZE_MAX ? SIZE_MAX : nextIns(i2),
             i4 = i3 == SIZE_MAX ? SIZE_MAX : nextIns(i3);
      std::string key = insOf(lines_[i]).key;
      auto deadAfter = [&](size_t line, unsigned regs) {
        return !readBeforeSet(lines_, labelAt, line + 1, regs);
      };
      if (key == "ld l," + lo && at(i1, "ld h," + hi)) {
        if (at(i2, "inc " + lo) && at(i3, "jr nz,$+5") && at(i4, "inc " + hi) &&
            deadAfter(i4, RF)) {
          topEdits_.push_back({i, i4, {"pop hl", "inc hl", "push hl", "dec hl"}});
          i = i4;
        } else {
          topEdits_.push_back({i, i1, {"pop hl", "push hl"}});
          i = i1;
        }
      } else if (key == "ld e," + lo && at(i1, "ld d," + hi)) {
        topEdits_.push_back({i, i1, {"pop de", "push de"}});
        i = i1;
      } else if (key == "ld " + lo + ",l" && at(i1, "ld " + hi + ",h")) {
        if (deadAfter(i1, RH | RL))
          topEdits_.push_back({i, i1, {"ex (sp),hl"}});
        else
          topEdits_.push_back({i, i1, {"inc sp", "inc sp", "push hl"}});
        i = i1;
      } else if (key == "ld " + lo + ",a" && at(i1, "ld " + hi + ",a") && deadAfter(i1, RH | RL)) {
        topEdits_.push_back({i, i1, {"ld l,a", "ld h,a", "ex (sp),hl"}});
        i = i1;
      } else if (key.rfind("ld " + lo + ",", 0) == 0 && i1 != SIZE_MAX &&
                 insOf(lines_[i1]).key.rfind("ld " + hi + ",", 0) == 0 && deadAfter(i1, RH | RL) &&
                 constantByte(insOf(lines_[i]).ops[1]) >= 0 &&
                 constantByte(insOf(lines_[i1]).ops[1]) >= 0) {
        long k =
            constantByte(insOf(lines_[i]).ops[1]) + 256 * constantByte(insOf(lines_[i1]).ops[1]);
        topEdits_.push_back({i, i1, {"ld hl," + std::to_string(k), "ex (sp),hl"}});
        i = i1;
      } else if (key == "inc " + lo && at(i1, "jr nz,$+5") && at(i2, "inc " + hi) &&
                 deadAfter(i2, RF)) {
        topEdits_.push_back({i, i2, {"ex (sp),hl", "inc hl", "ex (sp),hl"}});
        i = i2;
      } else if (key.rfind("ld a,", 0) == 0 && at(i1, "sub " + lo) && i2 != SIZE_MAX &&
                 insOf(lines_[i2]).key.rfind("ld a,", 0) == 0 && at(i3, "sbc a," + hi) &&
                 deadAfter(i3, RH | RL)) {
        std::string x1 = insOf(lines_[i]).ops[1], x2 = insOf(lines_[i2]).ops[1];
        if (regBits(x1) & (RH | RL) || regBits(x2) & (RH | RL) || x1[0] == '(' || x2[0] == '(')
          continue;
        topEdits_.push_back(
            {i, i3, {"pop hl", "push hl", "ld a," + x1, "sub l", "ld a," + x2, "sbc a,h"}});
        i = i3;
      }
    }
    for (const TopEdit &e : topEdits_)
      for (size_t k = e.first; k <= e.last; ++k)
        if (k != e.first && !labelOf(lines_[k]).empty()) return false;
    if (topEdits_.empty()) return false;
    // The frame register reached nothing else: the frame goes. Each release
    // by it becomes pops of what lies above the register's place.
    std::set<size_t> rewritten;
    for (const TopEdit &e : topEdits_)
      for (size_t k = e.first; k <= e.last; ++k) rewritten.insert(k);
    bool used = !peeks_.empty();
    for (const auto &[line, place] : stackPlaces_) used |= line != bcLoad_;
    for (size_t i = begin_; i < end_ && !used; ++i)
      for (const std::string &op : insOf(lines_[i]).ops) {
        long d;
        if (indexDisp(op, reg_, d) && !rewritten.count(i)) used = true;
      }
    if (!used) {
      for (size_t i = begin_ + 1; i < end_ && !dropFrame_; ++i) {
        std::string key = insOf(lines_[i]).key;
        if (key != "ld sp," + reg_ || depthAt(i) == kUnknown) continue;
        if (readBeforeSet(lines_, labelAt, i + 1, RD | RE)) return true; // keep the frame
      }
      dropFrame_ = true;
    }
    return true;
  }

  void stackTop(Edits &edits) const {
    if (dropFrame_) {
      long frameDepth = -2 * pushesBefore_ - 2;
      for (size_t i = firstIns_; i <= frameLast_; ++i) {
        std::string key = insOf(lines_[i]).key;
        if (key == "push " + reg_ || key == "ld " + reg_ + ",0" || key == "add " + reg_ + ",sp")
          edits.drop.insert(i);
      }
      for (size_t i = frameLast_ + 1; i < end_; ++i) {
        std::string key = insOf(lines_[i]).key;
        if (key == "pop " + reg_) edits.drop.insert(i);
        if (key != "ld sp," + reg_ || depthAt(i) == kUnknown) continue;
        edits.drop.insert(i);
        std::vector<std::string> &out = edits.after[i];
        if (std::string label = labelOf(lines_[i]); !label.empty()) out.push_back(label + ":");
        long bytes = frameDepth - depthAt(i);
        for (; bytes >= 2; bytes -= 2) out.push_back(instr("pop", "de"));
        if (bytes) out.push_back(instr("inc", "sp"));
      }
    }
    for (const TopEdit &e : topEdits_) {
      std::string label = labelOf(lines_[e.first]);
      for (size_t k = e.first; k <= e.last; ++k) edits.drop.insert(k);
      std::vector<std::string> &out = edits.after[e.last];
      if (!label.empty()) out.push_back(label + ":");
      for (const std::string &ins : e.code) {
        size_t sp = ins.find(' ');
        out.push_back(sp == std::string::npos ? instr(ins)
                                              : instr(ins.substr(0, sp), ins.substr(sp + 1)));
      }
    }
  }

  size_t stackTopCount() const { return topEdits_.size(); }
  bool framelessAfter() const { return dropFrame_; }

private:
  struct TopEdit {
    size_t first, last;
    std::vector<std::string> code;
  };
  std::vector<TopEdit> topEdits_;
  bool dropFrame_ = false; // nothing reached through the frame register any more
  long topDepth_ = 0;
  std::vector<size_t> reserve_;               // the pushes that reserve the locals
  long reserved_ = 0;                         // their bytes
  std::set<long> used_;                       // the bytes below the frame register that are used
  long kept_ = 0;                             // how many
  bool wordBelow_ = false;                    // the last argument pushed below them
  std::map<long, long> newPlace_;             // each byte kept, and where it goes
  std::vector<size_t> byFrame_;               // `ld sp,ix` before a return
  std::vector<std::vector<size_t>> releases_; // the pops that release the locals, last first
  const std::vector<std::string> &lines_;
  size_t begin_, end_;
  std::map<std::string, size_t> labels_;
  size_t firstIns_ = SIZE_MAX;
  int pushesBefore_ = 0;        // words pushed before the frame register (BC saved)
  std::string reg_;             // the frame register set up on entry, or ""
  size_t frameLast_ = SIZE_MAX; // its `add ix,sp`
  bool bcFromHL_ = false;       // BC takes the last argument from HL on entry
  size_t bcLoad_ = SIZE_MAX;    // `ld hl,N` of BC's load from the stack on entry
  long bcLoadPlace_ = 0;
  std::vector<long> depth_;                          // below the entry stack pointer, at each line
  std::vector<std::pair<size_t, long>> stackPlaces_; // `ld hl,N` / `add hl,sp`: the line, the place
  std::set<size_t> exits_;                           // the returns
  bool conditionalReturn_ = false;
  struct Peek {
    size_t first;                     // its first pop
    size_t at;                        // the index of the pop of the return address
    std::vector<size_t> pops, pushes; // its lines
    std::vector<std::string> regs;    // what each pop takes once the two words changed places
  };
  std::vector<Peek> peeks_;
  bool tailJump_ = false; // to a run-time routine, which takes DE
  long slot_ = 0;         // the last argument's displacement from the frame register
  bool bcFromStackToHL_ = false;
  bool pushSlot_ = false;
  bool slotLocal_ = false;         // pushed after the locals are reserved
  size_t localAfter_ = 0;          // the line it is pushed after
  long localDisp_ = 0;             // its displacement then
  std::vector<size_t> localExits_; // `pop ix` after the locals released by pops

  long depthAt(size_t i) const { return depth_[i - begin_]; }

  // The next line with an instruction after i, none of them labelled.
  size_t nextIns(size_t i) const {
    for (++i; i < end_; ++i) {
      if (!labelOf(lines_[i]).empty()) return SIZE_MAX;
      if (!keyOf(lines_[i]).empty()) return i;
    }
    return SIZE_MAX;
  }

  bool entryLines(size_t &i, std::initializer_list<std::string> keys) const {
    size_t k = i;
    for (const std::string &key : keys) {
      if (k == SIZE_MAX || insOf(lines_[k]).key != key) return false;
      k = nextIns(k);
    }
    i = k;
    return true;
  }

  // BC saved and words reserved, BC loaded, the frame register set up: the
  // entry the function pass writes.
  bool readEntry() {
    size_t i = nextIns(begin_);
    if (i == SIZE_MAX) return false;
    firstIns_ = i;
    if (entryLines(i, {"push hl"})) ++pushesBefore_; // the last argument, pushed on entry
    entryLines(i, {"ex de,hl"});                     // or kept in DE until it is pushed
    while (entryLines(i, {"push bc"})) ++pushesBefore_;
    if (entryLines(i, {"ld c,l", "ld b,h"})) {
      bcFromHL_ = true;
    } else if (i != SIZE_MAX) {
      Ins s = insOf(lines_[i]);
      size_t at = i;
      if (s.m == "ld" && s.ops.size() == 2 && s.ops[0] == "hl" &&
          entryLines(i, {s.key, "add hl,sp", "ld c,(hl)", "inc hl", "ld b,(hl)"})) {
        // The five lines follow one another, for the rewriting.
        for (size_t k = at; k < at + 5; ++k)
          if (keyOf(lines_[k]).empty()) return false;
        bcLoad_ = at;
      }
    }
    for (const char *r : {"ix", "iy"}) {
      std::string reg = r;
      if (entryLines(i, {"push " + reg, "ld " + reg + ",0", "add " + reg + ",sp"})) {
        reg_ = reg;
        for (size_t j = firstIns_; j < end_; ++j)
          if (insOf(lines_[j]).key == "add " + reg + ",sp") {
            frameLast_ = j;
            break;
          }
      }
    }
    return true;
  }

  // The pushes right after the frame register's set-up that stay until the
  // function returns: its locals, and the last argument pushed below them.
  // A word pushed there and popped before is an operand: it and those after
  // it are not counted.
  std::vector<size_t> reservations() const {
    std::vector<size_t> found;
    for (size_t i = nextIns(frameLast_); i != SIZE_MAX && found.size() < 64; i = nextIns(i)) {
      std::string key = insOf(lines_[i]).key;
      if (key != "push bc" && key != "dec sp" && key != "push hl" && key != "push de") break;
      found.push_back(i);
    }
    // The highest place below the frame register that something pops before
    // the return.
    long frameDepth = -2 * pushesBefore_ - 2, popped = -kUnknown;
    for (size_t i = frameLast_ + 1; i < end_; ++i) {
      Ins s = insOf(lines_[i]);
      long d = depthAt(i);
      if (d != kUnknown && d < frameDepth && (s.m == "pop" || s.key == "inc sp") && !releases(i))
        popped = std::max(popped, d);
    }
    while (!found.empty()) {
      size_t after = nextIns(found.back());
      if (after != SIZE_MAX && depthAt(after) != kUnknown && depthAt(after) > popped) break;
      found.pop_back();
    }
    return found;
  }

  // Is line i in the pops that release the locals right before the frame
  // register is restored?
  bool releases(size_t i) const {
    for (int n = 0; i != SIZE_MAX && n < 16; ++n, i = nextIns(i)) {
      Ins s = insOf(lines_[i]);
      if (s.key == "pop " + reg_) return true;
      if (s.m != "pop" && s.key != "inc sp") return false;
    }
    return false;
  }

  // Is the register named otherwise than in a displacement? (Not a label
  // such as `mix`.)
  static bool namesRegister(const Ins &s, const std::string &reg) {
    for (const std::string &op : s.ops) {
      long d;
      if (op == reg || op == reg + "h" || op == reg + "l" ||
          (op.compare(0, 3, "(" + reg) == 0 && !indexDisp(op, reg, d)))
        return true;
    }
    return false;
  }

  // The instruction line before i in the same block, or SIZE_MAX.
  size_t prevIns(size_t i) const {
    if (!labelOf(lines_[i]).empty()) return SIZE_MAX;
    while (i > begin_ + 1) {
      --i;
      if (!keyOf(lines_[i]).empty()) return i;
      if (!labelOf(lines_[i]).empty()) return SIZE_MAX;
    }
    return SIZE_MAX;
  }

  // Words read from the stack by popping them and pushing them back
  // (pop de / pop hl / push hl / push de), starting at line i at depth d,
  // reaching above the return address: the return address and the last
  // argument must both be among them. Gives the last line, or SIZE_MAX.
  size_t peek(size_t i, long d) {
    std::vector<std::string> regs;
    size_t k = i;
    for (; k != SIZE_MAX; k = nextIns(k)) {
      Ins s = insOf(lines_[k]);
      if (s.m != "pop" || s.ops.size() != 1 || !regBits(s.ops[0]) || s.ops[0] == "af") break;
      regs.push_back(s.ops[0]);
    }
    size_t last = SIZE_MAX;
    for (size_t n = regs.size(); n-- > 0; last = k, k = nextIns(k))
      if (k == SIZE_MAX || insOf(lines_[k]).key != "push " + regs[n]) return SIZE_MAX;
    long top = d + 2 * static_cast<long>(regs.size()) - 2; // the place of the last word popped
    if (regs.empty() || top < 0 || (d & 1) || top < 2) return SIZE_MAX;
    peeks_.push_back({i, static_cast<size_t>(-d / 2), {}, {}, {}});
    return last;
  }

  // A peek once the pushed word and the return address have changed places:
  // so do the registers that take them, and the words on top that no one
  // wants are not taken.
  void planPeek(Peek &p, const std::map<std::string, size_t> &labelAt) const {
    size_t k = p.first;
    for (; insOf(lines_[k]).m == "pop"; k = nextIns(k)) p.pops.push_back(k);
    size_t last = k;
    for (size_t n = 0; n < p.pops.size(); ++n, last = k, k = nextIns(k)) p.pushes.push_back(k);
    for (size_t line : p.pops) p.regs.push_back(insOf(lines_[line]).ops[0]);
    std::swap(p.regs[p.at], p.regs[p.at + 1]);
    while (p.regs.size() > p.at + 1 &&
           !readBeforeSet(lines_, labelAt, last + 1, regBits(p.regs.back())))
      p.regs.pop_back();
  }

  // Follows the stack depth through the function: it never takes a word
  // above its return address but through `ld hl,N` `add hl,sp` or the frame
  // register, returns with the stack as on entry, and sets SP only from its
  // frame register or by `ld hl,N` `add hl,sp` `ld sp,hl`.
  std::string follow() {
    depth_.assign(end_ - begin_, kUnknown);
    long frameDepth = -2 * pushesBefore_ - 2;
    std::vector<std::pair<size_t, long>> work{{begin_ + 1, 0}};
    while (!work.empty()) {
      auto [i, d] = work.back();
      work.pop_back();
      for (;; ++i) {
        if (i >= end_) return "a way off its end";
        long &seen = depth_[i - begin_];
        if (seen != kUnknown) {
          if (seen != d) return "two stack depths meet";
          break;
        }
        seen = d;
        std::string key = keyOf(lines_[i]);
        if (instructionOf(lines_[i]).empty()) continue;
        if (key[0] == '.' || key[0] == '#') return "data on the way";
        Ins s = insOf(lines_[i]);
        bool prologue = !reg_.empty() && i <= frameLast_;
        for (const char *r : {"ix", "iy"})
          if (namesRegister(s, r) && !prologue &&
              !(r == reg_ && (s.key == "ld sp," + reg_ || s.key == "pop " + reg_)))
            return "an index register used otherwise";
        if (!reg_.empty() && s.key == "pop " + reg_ && d != frameDepth)
          return "the frame register restored early";
        bool stack = false;
        for (const std::string &op : s.ops) stack |= op == "sp" || op == "(sp)";
        if (s.m == "push") {
          d -= 2;
        } else if (size_t last = peek(i, d); last != SIZE_MAX) {
          i = last; // the stack as it was
        } else if (s.m == "pop") {
          if (d > -2) return "a word above the return address popped";
          d += 2;
        } else if (s.key == "inc sp") {
          if (d > -1) return "a word above the return address dropped";
          d += 1;
        } else if (s.key == "dec sp") {
          d -= 1;
        } else if (s.key == "ex (sp),hl") {
          if (d > -2) return "the return address exchanged";
        } else if (!reg_.empty() && s.key == "ld sp," + reg_) {
          d = frameDepth;
        } else if (s.key == "add hl,sp") {
          size_t p = prevIns(i);
          Ins load = p == SIZE_MAX ? Ins{} : insOf(lines_[p]);
          char *end = nullptr;
          if (load.m != "ld" || load.ops.size() != 2 || load.ops[0] != "hl" || load.ops[1].empty())
            return "the stack pointer read";
          long n = std::strtol(load.ops[1].c_str(), &end, 10);
          if (*end) return "the stack pointer read";
          size_t a = nextIns(i);
          if (a != SIZE_MAX && insOf(lines_[a]).key == "ld sp,hl") {
            // An adjustment: it may release words, never more than the function pushed.
            if (d + n > 0) return "the stack pointer set above the return address";
            work.push_back({a + 1, d + n});
            break;
          }
          if (p == bcLoad_) bcLoadPlace_ = d + n;
          stackPlaces_.push_back({p, d + n});
        } else if (stack && !prologue) {
          return "the stack pointer used otherwise";
        } else if (s.m == "ret") {
          if (d != 0) return "a return with words on the stack";
          exits_.insert(i);
          if (s.ops.empty()) break;
          conditionalReturn_ = true;
        } else if (s.m == "jp" || s.m == "jr" || s.m == "djnz") {
          const std::string &target = s.ops.back();
          bool conditional = s.ops.size() == 2 || s.m == "djnz";
          if (target[0] == '$') {
            // A skip over the next instruction, which moves no stack.
            size_t n = nextIns(i);
            if (n == SIZE_MAX) return "a skip not followed";
            Ins skipped = insOf(lines_[n]);
            if (skipped.m == "push" || skipped.m == "pop" || skipped.m == "ret" ||
                skipped.key.find("sp") != std::string::npos)
              return "a skip not followed";
            continue;
          }
          auto it = labels_.find(target);
          if (it == labels_.end()) {
            if (conditional || d != 0 || !isRuntimeRoutine(target) || target == "_case" ||
                target == "_cbyte")
              return "a jump out of it";
            tailJump_ = true; // a run-time routine that returns to the caller
            break;
          }
          work.push_back({it->second, d});
          if (!conditional) break;
        } else if (s.m == "rst" || s.key == "halt" || (s.m == "call" && s.ops.size() != 1)) {
          return "an instruction not followed";
        }
      }
    }
    return "";
  }

  // A line with the displacements of the frame register moved: the last
  // argument's word 2 down when pushed on entry, else the arguments above it.
  std::string moved(const std::string &line) const {
    Ins s = insOf(line);
    bool any = false;
    std::vector<std::string> ops = s.ops;
    for (std::string &op : ops) {
      long d;
      if (!indexDisp(op, reg_, d)) continue;
      long to = d;
      if (slotLocal_ && (d == slot_ || d == slot_ + 1))
        to = localDisp_ + d - slot_;
      else if (slotLocal_  ? d >= slot_ + 2
               : pushSlot_ ? d == slot_ || d == slot_ + 1
                           : d >= slot_ + 2)
        to = d - 2;
      if (to != d) {
        op = indexed(reg_, to);
        any = true;
      }
    }
    return any ? withOperands(line, s.m, ops) : line;
  }
};

// A call of `name` at line i: `push hl` (the count of arguments may come
// between) before it, the drop of the pushed word after it. Gives the lines
// of the push and of the drop; the drop's kind in `drop`.
bool callSite(const std::vector<std::string> &lines, const std::map<std::string, size_t> &labelAt,
              size_t i, bool bcScratch, size_t &push, size_t &after) {
  if (!labelOf(lines[i]).empty()) return false;
  size_t k = i;
  bool count = false;
  for (;;) {
    if (k == 0) return false;
    --k;
    std::string key = keyOf(lines[k]);
    if (key.empty()) {
      if (!labelOf(lines[k]).empty()) return false;
      continue;
    }
    std::string ins = lower(instructionOf(lines[k]));
    if (ins == "push hl") break;
    if (count || ins.rfind("ld a,", 0) != 0 || !labelOf(lines[k]).empty()) return false;
    count = true;
  }
  push = k;
  for (k = i + 1; k < lines.size() && keyOf(lines[k]).empty(); ++k)
    if (!labelOf(lines[k]).empty()) return false;
  if (k >= lines.size() || !labelOf(lines[k]).empty()) return false;
  after = k;
  std::string drop = lower(instructionOf(lines[k]));
  if (drop == "pop de") return !readBeforeSet(lines, labelAt, k + 1, RD | RE);
  if (drop == "pop bc") return bcScratch;
  if (drop == "ex (sp),hl") return !readBeforeSet(lines, labelAt, k + 1, RH | RL);
  if (drop == "inc sp") {
    size_t n = k + 1;
    while (n < lines.size() && keyOf(lines[n]).empty() && labelOf(lines[n]).empty()) ++n;
    return n < lines.size() && labelOf(lines[n]).empty() &&
           lower(instructionOf(lines[n])) == "inc sp";
  }
  return false;
}

} // namespace

// Calls `each(label, begin, end)` for every function of the file that the
// function pass rewrote.
template <class Each>
static void forEachRewritten(const std::vector<std::string> &lines, const FunctionReport &report,
                             Each each) {
  for (size_t i = 0; i < lines.size();) {
    size_t end = pieceEnd(lines, i);
    std::string label = labelOf(lines[i]);
    if (!label.empty() && !compilerLabel(label) && report.keepsBC.count(label) &&
        instructionOf(lines[i]).empty())
      each(label, i, end);
    i = end;
  }
}

size_t compactFrames(std::vector<std::string> &lines, FunctionReport &report) {
  Edits edits;
  size_t compacted = 0;
  forEachRewritten(lines, report, [&](const std::string &label, size_t begin, size_t end) {
    FunctionStack function(lines, begin, end);
    if (!function.planCompaction()) return;
    function.compact(edits);
    report.lines.push_back(label + ": " + function.compactionReport());
    ++compacted;
  });
  if (compacted) applyEdits(lines, edits);
  return compacted;
}

size_t topOfStackWords(std::vector<std::string> &lines, FunctionReport &report) {
  std::map<std::string, size_t> labelAt;
  for (size_t i = 0; i < lines.size(); ++i)
    if (std::string label = labelOf(lines[i]); !label.empty()) labelAt.emplace(label, i);
  Edits edits;
  size_t functions = 0;
  forEachRewritten(lines, report, [&](const std::string &label, size_t begin, size_t end) {
    FunctionStack function(lines, begin, end);
    if (!function.planStackTop(labelAt)) return;
    function.stackTop(edits);
    report.lines.push_back(label + ": the lowest word reached as the top of the stack " +
                           std::to_string(function.stackTopCount()) + " times" +
                           (function.framelessAfter() ? ", the frame gone" : ""));
    ++functions;
  });
  if (functions) applyEdits(lines, edits);
  return functions;
}

size_t passLastArgumentInHL(std::vector<std::string> &lines, FunctionReport &report) {
  std::map<std::string, size_t> labelAt;
  std::map<std::string, std::pair<size_t, size_t>> defined; // a function's lines
  for (size_t i = 0; i < lines.size(); ++i) {
    std::string label = labelOf(lines[i]);
    if (label.empty()) continue;
    labelAt.emplace(label, i);
    if (!compilerLabel(label) && label != "main" && report.keepsBC.count(label) &&
        instructionOf(lines[i]).empty())
      defined.emplace(label, std::make_pair(i, pieceEnd(lines, i)));
  }
  // The calls of each function; a function named anywhere else is out.
  std::map<std::string, std::vector<size_t>> calls;
  std::set<std::string> out;
  for (size_t i = 0; i < lines.size(); ++i) {
    std::string ins = instructionOf(lines[i]);
    for (const std::string &name : namesIn(ins)) {
      if (!defined.count(name) || out.count(name)) continue;
      if (lower(ins) == "call " + name)
        calls[name].push_back(i);
      else
        out.insert(name);
    }
  }
  // The lines of the functions copt rewrote that keep nothing in BC: there a
  // word popped into BC is dropped.
  std::vector<char> bcScratch(lines.size(), 0);
  forEachRewritten(lines, report, [&](const std::string &, size_t begin, size_t end) {
    auto first = lines.begin() + static_cast<long>(begin),
         last = lines.begin() + static_cast<long>(end);
    if (std::find(first, last, kKeepBCMark) == last)
      std::fill(bcScratch.begin() + static_cast<long>(begin),
                bcScratch.begin() + static_cast<long>(end), 1);
  });
  std::set<std::string> chosen;
  Edits edits;
  for (auto &[name, sites] : calls) {
    if (out.count(name)) continue;
    std::vector<std::pair<size_t, size_t>> found;
    std::string why;
    for (size_t i : sites) {
      size_t push, after;
      if (!callSite(lines, labelAt, i, bcScratch[i], push, after)) {
        why = "a call that does not push it from HL and drop it";
        break;
      }
      found.push_back({push, after});
    }
    auto [begin, end] = defined[name];
    FunctionStack callee(lines, begin, end);
    if (why.empty()) why = callee.plan(labelAt);
    if (!why.empty()) {
      report.lines.push_back(name + ": last argument on the stack: " + why);
      continue;
    }
    report.lines.push_back(name + ": last argument in HL, " + callee.how());
    chosen.insert(name);
    callee.rewrite(edits);
    for (auto [push, after] : found) {
      std::string label = labelOf(lines[push]);
      if (label.empty())
        edits.drop.insert(push);
      else
        edits.text[push] = label + ":";
      std::string ins = lower(instructionOf(lines[after]));
      if (ins == "ex (sp),hl") {
        edits.text[after] = instr("push", "hl");
      } else {
        edits.drop.insert(after);
        if (ins == "inc sp") {
          size_t n = after + 1;
          while (keyOf(lines[n]).empty()) ++n;
          edits.drop.insert(n);
        }
      }
    }
  }
  if (chosen.empty()) return 0;
  applyEdits(lines, edits);
  setCallsTakingHL(chosen);
  return chosen.size();
}

} // namespace copt
