// The rewriting of whole functions; see functions.h.
//
// The compiler's code is a stack machine: HL holds the value being worked
// out, DE the left operand popped for a two-operand operation, and every
// local or argument is reached by its address, `ld hl,N` `add hl,sp`, N
// being its distance from the stack pointer of the moment. This pass follows
// the stack pointer through a function (its depth below the entry value at
// every line, through jumps and switch tables) so that each such address is
// known as a fixed place in the frame. It then reaches those places through
// a frame register: IX when the function keeps none (the function saves and
// restores it), or the IX or IY frame the compiler set up itself (-x, -y).
//
//   ld hl,N / add hl,sp / call _gint        ->  ld l,(ix+d) / ld h,(ix+d+1)
//   ld hl,N / add hl,sp / push hl / VALUE / pop de / call _pint
//                                           ->  VALUE / ld (ix+d),l / ld (ix+d+1),h
//
// and the same for chars. The run-time routines that read and write through
// HL and DE are written in line where that pays.
//
// The word local or argument used most (inside loops above all) whose
// address is never taken lives in BC instead, which the compiler's code uses
// only to pop a word it drops (made `pop de`, or `inc sp` twice) and to
// push one it reserves. Every function the pass understands therefore leaves
// BC as it found it (all but main, when the file never names it: only the
// start-up code calls it, and that keeps nothing in BC): it saves BC when
// it keeps a local there or calls code that may change it (a function not
// understood, a call through an address, a switch); else it only has the
// run-time routines that change BC wrapped in `push bc` / `pop bc` once the
// rules are done (keepBCAcrossRoutines). A function keeping a local in BC
// calls only functions that keep BC.
//
// The count of arguments put in A before a call is dropped when the function
// called lies in the file and never reads A before setting it.
//
// A function is left alone when anything in it is not what the compiler
// writes: an instruction outside the compiler's set (in-line assembly), the
// frame register used otherwise, the stack pointer set in a way not modelled,
// a jump out of the function, or two paths reaching a line with different
// stack depths.
#include "functions.h"

#include "asmline.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <map>
#include <optional>
#include <set>

namespace copt {

const char *const kKeepBCMark = "\t;copt: BC kept across the run-time routines";

namespace {

struct Line {
  std::string text;
  std::string key; // without comment and extra blanks
  std::string label;
  std::string ins; // the instruction, without the label
  std::string mnemonic;
  std::vector<std::string> ops;
};

Line parse(const std::string &text) {
  Line l;
  l.text = text;
  l.key = keyOf(text);
  l.label = labelOf(text);
  l.ins = instructionOf(text);
  size_t sp = l.ins.find(' ');
  l.mnemonic = lower(l.ins.substr(0, sp));
  if (sp != std::string::npos) l.ops = splitOperands(lower(l.ins.substr(sp + 1)));
  return l;
}

bool isNumber(const std::string &s, long &v) {
  if (s.empty() || s.size() > 7) return false;
  size_t i = s[0] == '-' ? 1 : 0;
  if (i == s.size()) return false;
  for (size_t k = i; k < s.size(); ++k)
    if (!std::isdigit(static_cast<unsigned char>(s[k]))) return false;
  v = std::strtol(s.c_str(), nullptr, 10);
  return true;
}

bool is(const Line &l, const char *ins) { return lower(l.ins) == ins; }

// Does an instruction name an index register (not a label such as `mix`)?
bool mentionsIndex(const Line &l) {
  for (const std::string &op : l.ops) {
    std::string r = op[0] == '(' ? op.substr(1, 2) : op.substr(0, 2);
    if ((r == "ix" || r == "iy") && (op.size() == 2 || op[0] == '(' || op.size() == 3)) return true;
  }
  return false;
}

constexpr long kUnknown = 1L << 30;

// The run-time routines that leave BC as it was (the run-time file says what
// each changes; a test holds the two together). Any other call may change it.
bool routineKeepsBC(const std::string &name) {
  static const std::set<std::string> keep = {"_sxt",  "_gchar", "_gint", "_pchar", "_pint", "_sub",
                                             "_or",   "_xor",   "_and",  "_neg",   "_com",  "_lneg",
                                             "_bool", "_eq",    "_ne",   "_lt",    "_le",   "_gt",
                                             "_ge",   "_ult",   "_ule",  "_ugt",   "_uge"};
  return keep.count(name) > 0;
}

// What the first look at every function of the file finds.
struct FileFacts {
  std::set<std::string> understood; // functions rewritten by this pass, which keep BC
  std::set<std::string> ignoresA;   // functions that never read A before setting it
  bool mainNamed = false;           // some line of the file names main (a call of it)
};

class FunctionPass {
public:
  FunctionPass(std::vector<std::string> &text, FunctionReport &report, const FileFacts *facts)
      : text_(text), report_(report), facts_(facts) {
    for (const std::string &t : text_) lines_.push_back(parse(t));
  }

  // The first look: is the function understood, and does it read A?
  void survey(FileFacts &facts) {
    if (!understand().empty() || usesBC()) return;
    facts.understood.insert(lines_[0].label);
    if (!readsAFirst()) facts.ignoresA.insert(lines_[0].label);
  }

  void run() {
    std::string why = understand();
    if (why.empty() && !facts_->understood.count(lines_[0].label)) why = "BC used";
    if (!why.empty()) {
      report_.lines.push_back(lines_[0].label + ": left to the rules: " + why);
      return;
    }
    findCalls();
    // Which places get a register or the frame: first every access is
    // counted, then BC is given to the best place, then the others go to
    // the frame register if that pays.
    plan([](long) { return true; });
    chooseBC();
    // A switch's dispatch changes BC: the local in BC goes to its own place
    // in the frame around it (see emit), or else BC is saved.
    if (hasSwitch_ && bcPlace_ != kUnknown && !switchSpillFits()) bcPlace_ = kUnknown;
    if (hasSwitch_ && bcPlace_ == kUnknown) clobbersBC_ = true;
    spill_ = hasSwitch_ && bcPlace_ != kUnknown;
    plan([](long) { return true; });
    // A frame of our own costs 10 bytes and 58 T-states a call.
    bool frame = !frame_.empty() || spill_ ||
                 (frameAccesses_ > 0 && (savedBytes_ >= 10 || (inLoop_ && frameAccesses_ >= 2)));
    addFrame_ = frame_.empty() && frame;
    long bc = bcPlace_;
    if (!frame) plan([bc](long p) { return p == bc; });
    // main, which only the start-up code calls, owes no one BC.
    keepBC_ = lines_[0].label != "main" || facts_->mainNamed;
    saveBC_ = keepBC_ && (bcPlace_ != kUnknown || clobbersBC_);
    emit();
  }

private:
  std::vector<std::string> &text_;
  FunctionReport &report_;
  const FileFacts *facts_;
  std::vector<Line> lines_;
  std::map<std::string, size_t> labels_;
  std::vector<long> depth_; // before each line; kUnknown where never reached
  std::string frame_;       // "ix" or "iy" when the function keeps a frame itself
  size_t prologueEnd_ = 0;  // the first line after the frame set-up
  bool addFrame_ = false;

  // What becomes of each line.
  enum class Fate { Keep, Drop, LoadWord, LoadChar, StoreWord, StoreChar, Address };
  std::vector<Fate> fate_;
  std::vector<long> disp_;   // frame displacement for the loads and stores
  std::vector<long> opened_; // bytes of dropped pushes still on the old stack, before each line
  int accesses_ = 0;
  int frameAccesses_ = 0; // accesses of places other than the one in BC
  int savedBytes_ = 0;
  bool inLoop_ = false; // some access is inside a loop

  long bcPlace_ = kUnknown;           // the place kept in BC
  bool clobbersBC_ = false;           // calls code that may change BC and cannot be wrapped
  bool hasSwitch_ = false;            // jumps to _case, which changes BC
  bool spill_ = false;                // BC's local kept in its frame place across the switches
  std::set<std::string> caseTargets_; // the labels the switch tables name
  bool keepBC_ = true;                // BC must be as it was on return
  bool saveBC_ = false;               // BC saved on entry and restored on return

  std::vector<char> loop_; // how many loops (a label and a jump back to it) hold each line, up to 4

  void findLoops() {
    std::vector<long> diff(lines_.size() + 1, 0);
    for (size_t k = 0; k < lines_.size(); ++k) {
      const Line &l = lines_[k];
      if (l.mnemonic != "jp" || l.ops.empty()) continue;
      auto it = labels_.find(l.ins.substr(l.ins.rfind(l.ops.size() == 2 ? ',' : ' ') + 1));
      if (it != labels_.end() && it->second <= k) {
        ++diff[it->second];
        --diff[k + 1];
      }
    }
    loop_.assign(lines_.size(), 0);
    long open = 0;
    for (size_t k = 0; k < lines_.size(); ++k)
      loop_[k] = static_cast<char>(std::min<long>(open += diff[k], 4));
  }
  bool looped(size_t i) const { return loop_[i] > 0; }
  // How much an access at line i weighs: 8 times more for each loop around it.
  long weight(size_t i) const { return 1L << (2 * loop_[i]); }

  size_t next(size_t i) const {
    for (++i; i < lines_.size() && lines_[i].key.empty(); ++i) {
    }
    return i;
  }
  // The next line with an instruction, or lines_.size() (labels stop it: SIZE_MAX).
  size_t nextInstruction(size_t i) const {
    for (++i; i < lines_.size(); ++i) {
      if (!lines_[i].label.empty()) return SIZE_MAX;
      if (!lines_[i].ins.empty()) return i;
    }
    return SIZE_MAX;
  }

  // ------------------------------------------------------------ the model

  // Follows the stack depth through the function; returns why it cannot, or "".
  std::string understand() {
    for (size_t i = 1; i < lines_.size(); ++i) {
      const Line &l = lines_[i];
      if (!l.label.empty()) {
        if (l.label[0] != '_') return "a label that is not the compiler's";
        if (!labels_.emplace(l.label, i).second) return "a label defined twice";
      }
    }
    if (lines_[0].ins != "" || lines_[0].label.empty()) return "not a function";
    if (!compilerShape()) return "not the shape of the compiler's functions";
    depth_.assign(lines_.size(), kUnknown);
    // The frame the compiler set up itself.
    size_t a = next(0), b = a < lines_.size() ? next(a) : a, c = b < lines_.size() ? next(b) : b;
    if (c < lines_.size()) {
      for (const char *reg : {"ix", "iy"}) {
        std::string r = reg;
        if (is(lines_[a], ("push " + r).c_str()) && is(lines_[b], ("ld " + r + ",0").c_str()) &&
            is(lines_[c], ("add " + r + ",sp").c_str()) && lines_[b].label.empty() &&
            lines_[c].label.empty()) {
          frame_ = r;
          prologueEnd_ = c + 1;
        }
      }
    }
    std::vector<std::pair<size_t, long>> work{{1, 0}};
    if (!frame_.empty()) {
      for (size_t i = 1; i < prologueEnd_; ++i) depth_[i] = i <= a ? 0 : -2;
      work = {{prologueEnd_, -2}};
    }
    while (!work.empty()) {
      auto [i, d] = work.back();
      work.pop_back();
      for (;;) {
        if (i >= lines_.size()) return "runs off its end";
        if (depth_[i] != kUnknown) {
          if (depth_[i] != d) return "two stack depths meet";
          break;
        }
        depth_[i] = d;
        const Line &l = lines_[i];
        if (l.ins.empty()) {
          ++i;
          continue;
        }
        if (l.ins[0] == '.' || l.ins[0] == '#') return "data or a directive on the way";
        std::string why = step(i, d, work);
        if (why == "end") break;
        if (!why.empty()) return why;
        ++i;
      }
    }
    return "";
  }

  // The compiler ends every function with one exit: its label, the release
  // of the locals and the return. A word popped into BC is never pushed
  // again before a label (a word it reserves is pushed from BC as it is).
  // Assembly written by hand rarely looks like that.
  bool compilerShape() const {
    size_t ret = SIZE_MAX;
    for (size_t i = 1; i < lines_.size(); ++i) {
      if (lines_[i].mnemonic != "ret") continue;
      if (ret != SIZE_MAX) return false;
      ret = i;
    }
    if (ret == SIZE_MAX || !lines_[ret].label.empty()) return false;
    size_t k = ret;
    for (;;) {
      if (k <= 1) return false;
      const Line &l = lines_[--k];
      if (!l.label.empty()) {
        if (!l.ins.empty()) return false;
        break;
      }
      static const std::set<std::string> release = {"",          "pop bc",   "inc sp", "ex de,hl",
                                                    "add hl,sp", "ld sp,hl", "pop ix", "pop iy"};
      if (!release.count(lower(l.ins)) &&
          !(l.mnemonic == "ld" && l.ops.size() == 2 && l.ops[0] == "hl"))
        return false;
    }
    bool popped = false;
    for (size_t i = 1; i < lines_.size(); ++i) {
      const Line &l = lines_[i];
      if (!l.label.empty()) popped = false;
      if (is(l, "pop bc")) popped = true;
      if (is(l, "push bc") && popped) return false;
    }
    return true;
  }

  std::string jumpTo(const std::string &label, long d, std::vector<std::pair<size_t, long>> &work) {
    auto it = labels_.find(label);
    if (it == labels_.end()) return "a jump out of the function";
    work.push_back({it->second, d});
    return "";
  }

  // One instruction: the depth after it in `d`; "end" when it does not go on.
  std::string step(size_t i, long &d, std::vector<std::pair<size_t, long>> &work) {
    const Line &l = lines_[i];
    const std::string &m = l.mnemonic;
    const auto &ops = l.ops;
    bool frameLine = !frame_.empty() && i < prologueEnd_;
    if (mentionsIndex(l) && !frameLine && !(!frame_.empty() && is(l, ("pop " + frame_).c_str())))
      return "the index registers used";
    if (m == "push" && ops.size() == 1) {
      d -= 2;
      return "";
    }
    if (m == "pop" && ops.size() == 1) {
      d += 2;
      return "";
    }
    if ((m == "inc" || m == "dec") && ops.size() == 1) {
      if (ops[0] == "sp") d += m == "inc" ? 1 : -1;
      return "";
    }
    if (m == "ld" && ops.size() == 2) {
      if (ops[0] == "sp") {
        // The compiler's large stack adjustment: ld hl,K / add hl,sp / ld sp,hl.
        long k;
        size_t p1 = i, p2 = i;
        if (ops[1] != "hl" || !prevInstruction(i, p1) || !prevInstruction(p1, p2) ||
            !is(lines_[p1], "add hl,sp") || lines_[p2].mnemonic != "ld" ||
            lines_[p2].ops.size() != 2 || lines_[p2].ops[0] != "hl" ||
            !isNumber(lines_[p2].ops[1], k))
          return "the stack pointer set in a way not followed";
        d += k;
        return "";
      }
      if (ops[1] == "sp") return "the stack pointer read";
      return "";
    }
    if (m == "add" && ops.size() == 2) {
      if (ops[1] == "sp") {
        size_t p;
        long n;
        if (ops[0] != "hl" || !prevInstruction(i, p) || lines_[p].mnemonic != "ld" ||
            lines_[p].ops.size() != 2 || lines_[p].ops[0] != "hl" || !isNumber(lines_[p].ops[1], n))
          return "the stack pointer read";
      }
      return "";
    }
    if (m == "ex" || m == "or" || m == "nop") return "";
    if (m == "call" && ops.size() == 1) return "";
    if (m == "ret" && ops.empty()) {
      if (d != 0) return "a return with words left on the stack";
      if (!l.label.empty()) return "a return with a label";
      return "end";
    }
    if (m == "jp" && ops.size() == 1 && ops[0] == "(hl)") {
      // A call through an address: ld hl,$+5 / ex (sp),hl / jp (hl); the
      // called function comes back to the next line, the address's slot gone.
      size_t p1, p2;
      if (!prevInstruction(i, p1) || !prevInstruction(p1, p2) || !is(lines_[p1], "ex (sp),hl") ||
          !is(lines_[p2], "ld hl,$+5") || !lines_[p1].label.empty() || !lines_[i].label.empty())
        return "a jump through a register";
      d += 2;
      return "";
    }
    if (m == "jp" && ops.size() == 1 && l.ins.substr(3) == "_case") return caseJump(i, d, work);
    if (m == "jp" && ops.size() == 1) {
      std::string why = jumpTo(l.ins.substr(3), d, work);
      return why.empty() ? "end" : why;
    }
    if (m == "jp" && ops.size() == 2) {
      std::string target = l.ins.substr(l.ins.find(',') + 1);
      return jumpTo(target, d, work);
    }
    return "an instruction the compiler does not write";
  }

  bool prevInstruction(size_t i, size_t &p) const {
    if (!lines_[i].label.empty()) return false;
    while (i > 0) {
      --i;
      if (!lines_[i].ins.empty()) {
        p = i;
        return true;
      }
      if (!lines_[i].label.empty()) return false;
    }
    return false;
  }

  // jp _case: on the stack the address of the case table, loaded by the
  // `ld hl,TABLE` before the push that put it there. Every code label the
  // table names is reached with that word gone.
  std::string caseJump(size_t i, long d, std::vector<std::pair<size_t, long>> &work) {
    size_t p = i;
    while (p > 0 && !(depth_[p] == d + 2 && is(lines_[p], "push hl"))) {
      if (!lines_[p].label.empty() || depth_[p] == kUnknown || depth_[p] > d + 2)
        return "a switch not followed";
      --p;
    }
    size_t q;
    if (p == 0 || !prevInstruction(p, q) || lines_[q].mnemonic != "ld" ||
        lines_[q].ops.size() != 2 || lines_[q].ops[0] != "hl")
      return "a switch not followed";
    std::string table = lines_[q].ins.substr(lines_[q].ins.find(',') + 1);
    auto it = labels_.find(table);
    if (it == labels_.end()) return "a switch table not found";
    size_t t = it->second;
    bool any = false;
    if (!lines_[t].ins.empty()) return "a switch table not found";
    for (size_t k = t + 1; k < lines_.size(); ++k) {
      const Line &l = lines_[k];
      if (l.key.empty()) continue;
      if (!l.label.empty() || lower(l.mnemonic) != ".dw") break;
      for (const std::string &w : l.ops) {
        if (labels_.count(w)) {
          caseTargets_.insert(w);
          std::string why = jumpTo(w, d + 2, work);
          if (!why.empty()) return why;
        }
      }
      any = true;
    }
    return any ? "end" : "a switch table not found";
  }

  // ------------------------------------------------------------ the plan

  // The place in the frame of the local whose address `ld hl,N` at line i
  // and `add hl,sp` below it compute, as a displacement from the frame
  // register, if it is one.
  std::optional<long> localAt(size_t i) const {
    const Line &l = lines_[i];
    long n;
    if (l.mnemonic != "ld" || l.ops.size() != 2 || l.ops[0] != "hl" || !isNumber(l.ops[1], n) ||
        depth_[i] == kUnknown)
      return std::nullopt;
    size_t a = nextInstruction(i);
    if (a == SIZE_MAX || !is(lines_[a], "add hl,sp")) return std::nullopt;
    size_t after = nextInstruction(a);
    if (after != SIZE_MAX && is(lines_[after], "ld sp,hl")) return std::nullopt; // an adjustment
    return n + depth_[i];
  }

  // The displacement from the frame register of the place at `offset` from
  // the entry stack pointer. The register holds the entry stack pointer
  // minus 2; a frame of our own pushes the register below the arguments, so
  // every place below the entry stack pointer moves down by 2.
  long displacement(long offset) const {
    if (offset < 0) return addFrame_ ? offset : offset + 2;
    return offset + 2 + (saveBC_ ? 2 : 0);
  }

  // Whether the place fits an indexed operand, with a frame of our own or not.
  static bool fits(long offset, long size) {
    for (long d : {offset, offset + 2, offset + 4})
      if (d < -128 || d + size - 1 > 127) return false;
    return true;
  }

  // How a place of the frame is used: for the choice of the one kept in BC.
  struct PlaceUse {
    long weight = 0;    // accesses, those in loops counted more
    bool other = false; // reached otherwise than as a whole word at this place
  };
  std::map<long, PlaceUse> uses_;

  void use(long place, bool word, long weight) {
    PlaceUse &u = uses_[place];
    u.weight += weight;
    if (!word) u.other = true;
  }

  // Chooses the place for BC: a word whose address is never taken, used
  // enough to pay for saving BC.
  void chooseBC() {
    bcPlace_ = kUnknown;
    if (clobbersBC_) return;
    long best = 3;
    for (const auto &[place, u] : uses_) {
      if (u.other || u.weight <= best) continue;
      // Something at a neighbouring place overlaps the word.
      if (uses_.count(place - 1) || uses_.count(place + 1)) continue;
      best = u.weight;
      bcPlace_ = place;
    }
  }

  // Decides the fate of every access of a place that `wanted` accepts; the
  // counts are of the places other than the one in BC.
  template <class Wanted> void plan(Wanted wanted) {
    findLoops();
    size_t n = lines_.size();
    fate_.assign(n, Fate::Keep);
    disp_.assign(n, 0);
    accesses_ = frameAccesses_ = savedBytes_ = 0;
    inLoop_ = false;
    bool counting = uses_.empty();
    std::vector<long> diff(n + 1, 0);
    auto count = [&](long place, bool word, size_t at, int saved) {
      bool loop = looped(at);
      ++accesses_;
      if (counting) use(place, word, weight(at));
      if (place == bcPlace_) return;
      ++frameAccesses_;
      savedBytes_ += saved;
      if (loop) inLoop_ = true;
    };
    for (size_t i = 1; i < n; ++i) {
      if (fate_[i] != Fate::Keep) continue;
      auto d = localAt(i);
      if (!d) continue;
      if (counting) uses_[*d].weight += 0; // known, so that its neighbours see it
      auto pin = [&] {
        if (counting) uses_[*d].other = true;
      };
      if (!wanted(*d)) continue;
      size_t a = nextInstruction(i);
      size_t u = nextInstruction(a);
      if (u == SIZE_MAX) {
        pin();
        continue;
      }
      const Line &use = lines_[u];
      if ((is(use, "call _gint") && fits(*d, 2)) || (is(use, "call _gchar") && fits(*d, 1))) {
        fate_[i] = fate_[a] = Fate::Drop;
        bool word = is(use, "call _gint");
        fate_[u] = word ? Fate::LoadWord : Fate::LoadChar;
        disp_[u] = *d;
        count(*d, word, i, word ? 1 : 0); // 7 bytes become 6 (7 for a char)
        continue;
      }
      // A store: the address pushed, the value worked out, the address popped.
      size_t q;
      Fate store;
      size_t v = is(use, "push hl") ? nextInstruction(u) : SIZE_MAX;
      if (v == SIZE_MAX || !storeAfter(u, *d, q, store) ||
          !fits(*d, store == Fate::StoreWord ? 2 : 1)) {
        pin();
        continue;
      }
      bool loadFirst = is(lines_[v], "call _gint") || is(lines_[v], "call _gchar");
      if ((loadFirst && !fits(*d, is(lines_[v], "call _gint") ? 2 : 1)) ||
          (!loadFirst && !overwritesHL(v))) {
        pin();
        continue;
      }
      fate_[i] = fate_[a] = fate_[u] = Fate::Drop;
      bool word = store == Fate::StoreWord;
      // 9 bytes become 6 (3 for a char); a load in place of a call is 3 or 4 more.
      int saved = word ? 3 : 6;
      if (loadFirst) {
        bool loadWord = is(lines_[v], "call _gint");
        fate_[v] = loadWord ? Fate::LoadWord : Fate::LoadChar;
        disp_[v] = *d;
        saved -= loadWord ? 3 : 4;
        if (!loadWord) word = false;
      }
      size_t r = nextInstruction(q);
      fate_[q] = Fate::Drop;
      fate_[r] = store;
      disp_[r] = *d;
      diff[u + 1] += 2;
      diff[q + 1] -= 2;
      count(*d, word, i, saved);
    }
    opened_.assign(n, 0);
    long open = 0;
    for (size_t i = 0; i < n; ++i) {
      open += diff[i];
      opened_[i] = open;
    }
  }

  // Does line v set HL without reading it (so that the address the dropped
  // push left in HL is never read)?
  bool overwritesHL(size_t v) const {
    const Line &l = lines_[v];
    if (l.mnemonic == "ld" && l.ops.size() == 2 && l.ops[0] == "hl") return true;
    if (l.mnemonic == "ld" && l.ops.size() == 2 && l.ops[0] == "a" &&
        l.ops[1].find('h') == std::string::npos && l.ops[1].find('l') == std::string::npos) {
      size_t w = nextInstruction(v);
      return w != SIZE_MAX && is(lines_[w], "call _sxt");
    }
    return false;
  }

  // The push at line u of the address of the local at displacement d: the
  // line q of the `pop de` that takes it back, followed by a store through
  // it, on straight code. Nothing in between may touch the pushed word.
  bool storeAfter(size_t u, long d, size_t &q, Fate &store) const {
    long level = depth_[u] - 2; // the depth with the address on the stack
    for (size_t k = u + 1; k < lines_.size(); ++k) {
      const Line &l = lines_[k];
      if (!l.label.empty()) return false;
      if (l.ins.empty()) continue;
      if (depth_[k] == kUnknown) return false;
      const std::string &m = l.mnemonic;
      if (m == "jp" || m == "ret") return false;
      if (depth_[k] == level && (m == "pop" || is(l, "ex (sp),hl") || is(l, "inc sp"))) break;
      if (depth_[k] > level) return false;
      if (auto o = localAt(k)) {
        long slot = level; // the slot's place
        if (*o < slot + 2 && *o + 2 > slot) return false;
      }
      (void)d;
    }
    for (q = u + 1;
         q < lines_.size() &&
         !(lines_[q].ins.size() && depth_[q] == level &&
           (lines_[q].mnemonic == "pop" || is(lines_[q], "ex (sp),hl") || is(lines_[q], "inc sp")));
         ++q) {
    }
    if (q >= lines_.size() || !is(lines_[q], "pop de")) return false;
    size_t r = nextInstruction(q);
    if (r == SIZE_MAX) return false;
    if (is(lines_[r], "call _pint"))
      store = Fate::StoreWord;
    else if (is(lines_[r], "call _pchar"))
      store = Fate::StoreChar;
    else
      return false;
    return true;
  }

  // ------------------------------------------------------------ the new code

  // The name a `call` or `jp` line goes to, as written.
  static std::string targetOf(const Line &l) {
    size_t cut = l.ins.rfind(l.ops.size() == 2 ? ',' : ' ');
    return cut == std::string::npos ? "" : l.ins.substr(cut + 1);
  }

  // Can the local in BC be kept in its place of the frame across the
  // switches? Every label a switch table names must stand alone on its line.
  // The place must also be on the stack at every dispatch, above the
  // table's address: a local of an inner block is not, and its place is
  // where that address lies.
  bool switchSpillFits() const {
    if (!fits(bcPlace_, 2)) return false;
    for (const std::string &t : caseTargets_) {
      auto it = labels_.find(t);
      if (it == labels_.end() || !lines_[it->second].ins.empty()) return false;
    }
    for (size_t i = 1; i < lines_.size(); ++i)
      if (lines_[i].mnemonic == "jp" && targetOf(lines_[i]) == "_case" &&
          (depth_[i] == kUnknown || bcPlace_ < depth_[i] + 2))
        return false;
    return true;
  }

  // Can control run from the line before i into line i?
  bool fallsInto(size_t i) const {
    while (i > 1) {
      const Line &l = lines_[--i];
      if (!l.ins.empty())
        return !(l.mnemonic == "ret" || (l.mnemonic == "jp" && l.ops.size() == 1) ||
                 l.ins[0] == '.');
      if (!l.label.empty()) return true;
    }
    return true;
  }

  // Is line i a label that a switch table names?
  bool caseTarget(size_t i) const {
    return spill_ && !lines_[i].label.empty() && caseTargets_.count(lines_[i].label);
  }

  // Notes the calls that may change BC where no wrapping can keep it.
  void findCalls() {
    for (size_t i = 1; i < lines_.size(); ++i) {
      const Line &l = lines_[i];
      if (depth_[i] == kUnknown || l.ops.size() != 1) continue;
      std::string to = targetOf(l);
      if (l.mnemonic == "call" && !isRuntimeRoutine(to) && !facts_->understood.count(to))
        clobbersBC_ = true;
      if (l.mnemonic == "jp" && l.ops[0] == "(hl)") clobbersBC_ = true;
      if (l.mnemonic == "jp" && to == "_case") hasSwitch_ = true;
    }
  }

  // Does the function touch B or C otherwise than by pushing or popping BC?
  bool usesBC() const {
    for (size_t i = 1; i < lines_.size(); ++i) {
      const Line &l = lines_[i];
      // (A return passes BC back untouched.)
      if (depth_[i] == kUnknown || l.ins.empty() || is(l, "push bc") || is(l, "pop bc") ||
          l.mnemonic == "ret")
        continue;
      Effect e = effectOf(l.ins);
      if ((e.reads | e.writes) & (RB | RC)) return true;
    }
    return false;
  }

  // Can the function read A before it sets it, on some path from its entry?
  bool readsAFirst() const {
    std::vector<char> seen(lines_.size(), 0);
    std::vector<size_t> work{1};
    while (!work.empty()) {
      size_t i = work.back();
      work.pop_back();
      for (;;) {
        if (i >= lines_.size()) return true;
        if (seen[i]) break;
        seen[i] = 1;
        const Line &l = lines_[i];
        if (l.ins.empty()) {
          ++i;
          continue;
        }
        if (l.ins[0] == '.' || l.ins[0] == '#') return true;
        Effect e = effectOf(l.ins);
        if (e.reads & RA) return true;
        if (e.writes & RA) break;
        if (e.flow == Flow::Return) break;
        if (e.flow == Flow::Unknown) return true;
        if (e.flow == Flow::Jump || e.flow == Flow::CondJump) {
          auto it = labels_.find(targetOf(l));
          if (it == labels_.end()) return true;
          work.push_back(it->second);
          if (e.flow == Flow::Jump) break;
        }
        ++i;
      }
    }
    return false;
  }

  // Is DE's value after line i read on no path? Followed on straight code.
  bool deUnusedAfter(size_t i) const {
    for (size_t k = i + 1, n = 0; k < lines_.size() && n < 40; ++k, ++n) {
      const Line &l = lines_[k];
      if (l.ins.empty()) continue;
      if (l.ins[0] == '.' || l.ins[0] == '#') return false;
      if (is(l, "ex de,hl")) return false;
      Effect e = effectOf(l.ins);
      if (e.reads & (RD | RE)) return false;
      if ((e.writes & (RD | RE)) == (RD | RE)) return true;
      // A C function takes nothing in DE and gives nothing back in it.
      if (l.mnemonic == "call" && l.ops.size() == 1 && !isRuntimeRoutine(targetOf(l))) return true;
      if (e.flow == Flow::Return) return true;
      if (e.flow == Flow::Jump) {
        auto it = labels_.find(targetOf(l));
        if (it == labels_.end()) return false;
        k = it->second - 1; // the label's own line comes next
        continue;
      }
      if (e.flow != Flow::Next) return false;
    }
    return false;
  }

  // Is line i the count of arguments for a call of a function that never reads it?
  bool unreadCount(size_t i) const {
    const Line &l = lines_[i];
    long n;
    if (l.mnemonic != "ld" || l.ops.size() != 2 || l.ops[0] != "a" || !isNumber(l.ops[1], n) ||
        !l.label.empty())
      return false;
    size_t c = nextInstruction(i);
    return c != SIZE_MAX && lines_[c].mnemonic == "call" && lines_[c].ops.size() == 1 &&
           facts_->ignoresA.count(targetOf(lines_[c]));
  }

  // Before the return: two or more words of the frame released one by one
  // go at once by setting SP back from the frame register, which holds the
  // stack pointer as it was right below the saved frame register.
  static void releaseByFrame(std::vector<std::string> &out, const std::string &reg) {
    size_t k = out.size();
    long bytes = 0;
    for (; k > 0; --k) {
      std::string ins = lower(instructionOf(out[k - 1]));
      if (!labelOf(out[k - 1]).empty() || (ins != "pop de" && ins != "inc sp")) break;
      bytes += ins == "pop de" ? 2 : 1;
    }
    if (bytes < 4) return;
    out.resize(k);
    out.push_back(instr("ld", "sp," + reg));
  }

  void emit() {
    std::vector<long> place = disp_;
    for (long &d : disp_) d = displacement(d);
    std::string reg = frame_.empty() ? "ix" : frame_;
    bool inBC = bcPlace_ != kUnknown;
    // What the pushes of our own put between the entry stack pointer and the locals.
    long below = (saveBC_ ? 2 : 0) + (addFrame_ ? 2 : 0);
    std::vector<std::string> out;
    out.push_back(lines_[0].text);
    if (inBC || (keepBC_ && !saveBC_)) out.push_back(kKeepBCMark);
    if (saveBC_) out.push_back(instr("push", "bc"));
    if (inBC && bcPlace_ >= 0) {
      // An argument: taken from the stack into BC once.
      out.push_back(instr("ld", "hl," + std::to_string(bcPlace_ + 2)));
      out.push_back(instr("add", "hl,sp"));
      out.push_back(instr("ld", "c,(hl)"));
      out.push_back(instr("inc", "hl"));
      out.push_back(instr("ld", "b,(hl)"));
    }
    if (addFrame_) {
      out.push_back(instr("push", "ix"));
      out.push_back(instr("ld", "ix,0"));
      out.push_back(instr("add", "ix,sp"));
    }
    int counts = 0;
    long slot = inBC ? displacement(bcPlace_) : 0;
    auto spillBC = [&] {
      out.push_back(instr("ld", indexed(reg, slot) + ",c"));
      out.push_back(instr("ld", indexed(reg, slot + 1) + ",b"));
    };
    for (size_t i = 1; i < lines_.size(); ++i) {
      const Line &l = lines_[i];
      long d = disp_[i];
      bool bc = inBC && place[i] == bcPlace_;
      // Around a switch: BC into its place before every way into a label
      // of the table (the dispatch, a jump, running on), and back after.
      if (caseTarget(i)) {
        size_t p = i - 1;
        while (p > 1 && lines_[p].key.empty()) --p;
        if (fallsInto(i) && !caseTarget(p)) spillBC();
        out.push_back(l.text);
        size_t n = next(i);
        if (n < lines_.size() && caseTarget(n)) continue; // one load after the last of them
        out.push_back(instr("ld", "c," + indexed(reg, slot)));
        out.push_back(instr("ld", "b," + indexed(reg, slot + 1)));
        continue;
      }
      if (spill_ && l.mnemonic == "jp" && !l.ops.empty() &&
          (caseTargets_.count(targetOf(l)) || targetOf(l) == "_case"))
        spillBC();
      switch (fate_[i]) {
        case Fate::Drop:
          if (!l.label.empty()) out.push_back(l.label + ":");
          break;
        case Fate::LoadWord:
          if (bc) {
            out.push_back(instr("ld", "l,c"));
            out.push_back(instr("ld", "h,b"));
            break;
          }
          out.push_back(instr("ld", "l," + indexed(reg, d)));
          out.push_back(instr("ld", "h," + indexed(reg, d + 1)));
          break;
        case Fate::LoadChar:
          out.push_back(instr("ld", "a," + indexed(reg, d)));
          out.push_back(instr("ld", "l,a"));
          out.push_back(instr("rlca"));
          out.push_back(instr("sbc", "a,a"));
          out.push_back(instr("ld", "h,a"));
          break;
        case Fate::StoreWord:
          if (bc) {
            out.push_back(instr("ld", "c,l"));
            out.push_back(instr("ld", "b,h"));
            break;
          }
          out.push_back(instr("ld", indexed(reg, d) + ",l"));
          out.push_back(instr("ld", indexed(reg, d + 1) + ",h"));
          break;
        case Fate::StoreChar: out.push_back(instr("ld", indexed(reg, d) + ",l")); break;
        case Fate::Address:
        case Fate::Keep: {
          long n;
          if (depth_[i] != kUnknown && (below || opened_[i]) && localAt(i) &&
              isNumber(l.ops[1], n)) {
            // An address still taken from SP: the same place, from the new depth.
            long at = n + depth_[i];
            if (at < 0) at -= below;
            long now = depth_[i] - below + opened_[i];
            std::string line = (l.label.empty() ? "" : l.label + ":") +
                               instr("ld", "hl," + std::to_string(at - now));
            size_t semi = l.text.find(';');
            if (semi != std::string::npos)
              line.append("\t").append(l.text, semi, std::string::npos);
            out.push_back(std::move(line));
            break;
          }
          if (unreadCount(i)) {
            ++counts;
            break;
          }
          if ((inBC || (keepBC_ && !saveBC_)) && is(l, "pop bc")) {
            // BC holds a value: the word is dropped otherwise.
            if (!l.label.empty()) out.push_back(l.label + ":");
            if (deUnusedAfter(i)) {
              out.push_back(instr("pop", "de"));
            } else {
              out.push_back(instr("inc", "sp"));
              out.push_back(instr("inc", "sp"));
            }
            break;
          }
          if (l.ins.size() && lower(l.ins) == "ret") {
            if (addFrame_ || !frame_.empty()) releaseByFrame(out, reg);
            if (addFrame_) out.push_back(instr("pop", "ix"));
            if (saveBC_) out.push_back(instr("pop", "bc"));
          }
          out.push_back(l.text);
          break;
        }
      }
    }
    std::string what = lines_[0].label + ": " + std::to_string(accesses_) + " locals";
    if (frameAccesses_ && (addFrame_ || !frame_.empty()))
      what += ", reached through " + reg + (addFrame_ ? " (a frame of its own)" : "");
    if (inBC) what += ", the one at " + std::to_string(bcPlace_) + " in BC";
    if (saveBC_) what += ", BC saved";
    if (counts) what += ", " + std::to_string(counts) + " argument counts dropped";
    report_.lines.push_back(what);
    report_.keepsBC.insert(lines_[0].label);
    text_ = std::move(out);
  }
};

} // namespace

// Calls `each` with the lines of every function of the file (its label line
// and the lines up to the next label that is not the compiler's) and with
// the index of its first line.
template <class Each> static void forEachFunction(std::vector<std::string> &lines, Each each) {
  for (size_t i = 0; i < lines.size();) {
    size_t end = pieceEnd(lines, i);
    std::string label = labelOf(lines[i]);
    if (!label.empty() && !compilerLabel(label) && instructionOf(lines[i]).empty() &&
        end - i < 20000)
      each(i, end);
    i = end;
  }
}

void optimizeFunctions(std::vector<std::string> &lines, FunctionReport &report) {
  // First what every function is, for the calls between them; then each is rewritten.
  FileFacts facts;
  forEachFunction(lines, [&](size_t begin, size_t end) {
    std::vector<std::string> piece(lines.begin() + begin, lines.begin() + end);
    FunctionPass(piece, report, nullptr).survey(facts);
  });
  report.ignoresA = facts.ignoresA;
  for (const std::string &line : lines) {
    if (labelOf(line) == "main" && instructionOf(line).empty()) continue;
    for (const std::string &name : namesIn(instructionOf(line))) facts.mainNamed |= name == "main";
  }
  std::vector<std::string> out;
  size_t done = 0;
  forEachFunction(lines, [&](size_t begin, size_t end) {
    for (; done < begin; ++done) out.push_back(std::move(lines[done]));
    std::vector<std::string> piece(lines.begin() + begin, lines.begin() + end);
    FunctionPass(piece, report, &facts).run();
    for (auto &l : piece) out.push_back(std::move(l));
    done = end;
  });
  for (; done < lines.size(); ++done) out.push_back(std::move(lines[done]));
  lines = std::move(out);
}

void keepBCAcrossRoutines(std::vector<std::string> &lines, const FunctionReport &report) {
  std::vector<std::string> out;
  bool marked = false;
  for (std::string &line : lines) {
    std::string label = labelOf(line);
    if (!label.empty() && !compilerLabel(label)) marked = false;
    if (line == kKeepBCMark) marked = true;
    std::string ins = instructionOf(line);
    size_t sp = ins.find(' ');
    std::string m = lower(ins.substr(0, sp));
    std::string operands = sp == std::string::npos ? "" : trim(ins.substr(sp + 1));
    std::string to = operands.substr(operands.find(',') + 1);
    bool call = m == "call";
    bool tail = m == "jp" && operands == to && isRuntimeRoutine(to);
    if (!marked || !(call || tail) || routineKeepsBC(to) || report.keepsBC.count(to)) {
      out.push_back(std::move(line));
      continue;
    }
    if (!label.empty()) out.push_back(label + ":");
    out.push_back(instr("push", "bc"));
    out.push_back(instr("call", operands));
    out.push_back(instr("pop", "bc"));
    if (tail) out.push_back(instr("ret"));
  }
  lines = std::move(out);
}

} // namespace copt

namespace copt {

size_t takeLastArgumentFromHL(std::vector<std::string> &lines, const FunctionReport &report) {
  // Where each function is defined, and whether every use of its name is a
  // call right after `push hl` (the count of arguments may come between).
  std::map<std::string, size_t> defined;
  std::map<std::string, bool> pushedHL; // false once any use is not such a call
  std::map<std::string, size_t> labelAt;
  for (size_t i = 0; i < lines.size(); ++i) {
    std::string label = labelOf(lines[i]);
    if (!label.empty()) labelAt.emplace(label, i);
    if (report.keepsBC.count(label) && label != "main") defined.emplace(label, i);
    std::string ins = instructionOf(lines[i]);
    for (const std::string &name : namesIn(ins)) {
      if (!report.keepsBC.count(name)) continue;
      bool ok = ins == "call " + name && labelOf(lines[i]).empty();
      size_t k = i;
      while (ok && k-- > 0) {
        std::string before = keyOf(lines[k]);
        if (before.empty()) continue;
        if (!labelOf(lines[k]).empty())
          ok = false;
        else if (before == "push hl")
          break;
        else if (before.rfind("ld a,", 0) != 0)
          ok = false;
      }
      ok = ok && k != SIZE_MAX;
      auto [it, fresh] = pushedHL.emplace(name, ok);
      if (!fresh) it->second = it->second && ok;
    }
  }
  static const char *const kLoad[] = {"push bc",   "ld hl,4", "add hl,sp",
                                      "ld c,(hl)", "inc hl",  "ld b,(hl)"};
  std::vector<char> drop(lines.size(), 0);
  size_t rewritten = 0;
  for (const auto &[name, at] : defined) {
    auto use = pushedHL.find(name);
    if (use == pushedHL.end() || !use->second) continue;
    // The entry: BC saved, then the argument above the return address loaded into it.
    std::vector<size_t> code;
    size_t i = at + 1;
    for (; i < lines.size() && code.size() < 6; ++i) {
      if (keyOf(lines[i]).empty()) continue;
      if (!labelOf(lines[i]).empty() || keyOf(lines[i]) != kLoad[code.size()]) break;
      code.push_back(i);
    }
    if (code.size() != 6) continue;
    // The address the load leaves in HL must not be read after it.
    if (readBeforeSet(lines, labelAt, i, RH | RL)) continue;
    lines[code[1]] = instr("ld", "c,l");
    lines[code[2]] = instr("ld", "b,h");
    for (size_t k = 3; k < 6; ++k) drop[code[k]] = 1;
    ++rewritten;
  }
  if (!rewritten) return 0;
  std::vector<std::string> out;
  out.reserve(lines.size());
  for (size_t i = 0; i < lines.size(); ++i)
    if (!drop[i]) out.push_back(std::move(lines[i]));
  lines = std::move(out);
  return rewritten;
}

} // namespace copt
