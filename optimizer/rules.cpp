// The rules file and the rewriting by its rules; see rules.h.
#include "rules.h"

#include "asmline.h"

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <cstring>
#include <functional>
#include <optional>
#include <sstream>
#include <unordered_map>

namespace copt {

namespace {

// ---------------------------------------------------------------- rules

bool parseNumber(const std::string &s, long long &v) {
  if (s.empty() || s.size() > 12) return false;
  size_t i = s[0] == '-' ? 1 : 0;
  if (i == s.size()) return false;
  for (size_t k = i; k < s.size(); ++k)
    if (!std::isdigit(static_cast<unsigned char>(s[k]))) return false;
  v = std::stoll(s);
  return true;
}

} // namespace

std::vector<Rule> readRules(const std::string &text) {
  std::istringstream in(text);
  int phase = 0;
  std::vector<Rule> rules;
  std::string raw;
  int n = 0;
  enum { Outside, Pattern, Replacement } state = Outside;
  auto finish = [&](int at) {
    if (state == Outside) return;
    Rule &r = rules.back();
    if (r.pattern.empty()) throw RuleError{r.line, "rule \"" + r.name + "\" has no pattern lines"};
    if (state != Replacement) throw RuleError{at, "rule \"" + r.name + "\" has no \"=>\" line"};
    state = Outside;
  };
  while (std::getline(in, raw)) {
    ++n;
    std::string s = trim(raw);
    if (s.empty()) {
      finish(n);
      continue;
    }
    if (s[0] == '#') continue;
    if (s == "phase") {
      finish(n);
      ++phase;
      continue;
    }
    if (s.rfind("rule", 0) == 0 && (s.size() == 4 || s[4] == ' ' || s[4] == '\t')) {
      finish(n);
      Rule r;
      r.name = trim(s.substr(4));
      r.line = n;
      r.phase = phase;
      if (r.name.empty()) throw RuleError{n, "a rule needs a name"};
      rules.push_back(r);
      state = Pattern;
      continue;
    }
    if (state == Outside)
      throw RuleError{n, "line outside a rule (a rule starts with \"rule NAME\")"};
    Rule &r = rules.back();
    if (s == "=>") {
      if (state != Pattern) throw RuleError{n, "a second \"=>\""};
      state = Replacement;
      continue;
    }
    if (s.rfind("if ", 0) == 0) {
      if (state != Replacement) throw RuleError{n, "a condition before \"=>\""};
      std::istringstream words(s.substr(3));
      std::vector<std::string> w;
      for (std::string x; words >> x;) w.push_back(x);
      Cond c{};
      if (!w.empty() && (w[0] == "unused" || w[0] == "unused-below")) {
        c.kind = w[0] == "unused" ? Cond::Unused : Cond::UnusedBelow;
        for (size_t i = 1; i < w.size(); ++i) {
          unsigned b = regBits(lower(w[i]));
          if (!b) throw RuleError{n, "unknown register \"" + w[i] + "\""};
          c.mask |= b;
        }
        if (!c.mask) throw RuleError{n, "\"unused\" needs registers"};
      } else if (w.size() >= 3 && w[0] == "unused-at") {
        c.kind = Cond::UnusedAt;
        c.var = w[1];
        for (size_t i = 2; i < w.size(); ++i) {
          unsigned b = regBits(lower(w[i]));
          if (!b) throw RuleError{n, "unknown register \"" + w[i] + "\""};
          c.mask |= b;
        }
      } else if (w.size() == 2 && w[0] == "unreferenced") {
        c.kind = Cond::Unreferenced;
        c.var = w[1];
      } else if ((w.size() == 3 && w[1] == "in") ||
                 (w.size() == 4 && w[1] == "not" && w[2] == "in")) {
        c.kind = w.size() == 3 ? Cond::In : Cond::NotIn;
        c.var = w[0];
        const std::string &range = w.back();
        size_t dots = range.find("..", 1);
        if (w[0].size() < 2 || w[0][0] != '%' || dots == std::string::npos ||
            !parseNumber(range.substr(0, dots), c.lo) || !parseNumber(range.substr(dots + 2), c.hi))
          throw RuleError{n, "expected \"if %VAR in LOW..HIGH\""};
      } else {
        throw RuleError{n, "unknown condition \"" + s + "\""};
      }
      r.conds.push_back(c);
      continue;
    }
    if (!r.conds.empty()) throw RuleError{n, "a replacement line after a condition"};
    (state == Pattern ? r.pattern : r.replacement).push_back(keyOf(s));
  }
  finish(n + 1);
  return rules;
}

// ---------------------------------------------------------------- matching

namespace {

using Bindings = std::map<std::string, std::string>;

bool varChar(char c) { return labelChar(c); }

// Steps one line match may take: variables side by side can be split in many
// ways, and a hostile rule must not make the search blow up. A match that
// needs more is taken as no match.
constexpr long kMatchSteps = 20000;

// Matches `text` against the pattern line `pat` from the given positions.
// A variable matches one or more characters other than blanks, commas,
// parentheses and "$" (an address that moves with the code, or a hexadecimal
// number); used again, it must match the same text.
bool matchAt(const std::string &pat, size_t p, const std::string &text, size_t t, Bindings &b,
             long &steps) {
  while (p < pat.size()) {
    if (--steps < 0) return false;
    if (pat[p] == '%' && p + 1 < pat.size() && pat[p + 1] == '%') {
      if (t >= text.size() || text[t] != '%') return false;
      p += 2;
      ++t;
      continue;
    }
    if (pat[p] == '%' && p + 1 < pat.size() && varChar(pat[p + 1])) {
      size_t q = p + 1;
      while (q < pat.size() && varChar(pat[q])) ++q;
      std::string name = pat.substr(p, q - p);
      auto it = b.find(name);
      if (it != b.end()) {
        if (text.compare(t, it->second.size(), it->second) != 0) return false;
        p = q;
        t += it->second.size();
        continue;
      }
      size_t e = t;
      while (e < text.size() && !std::strchr(" ,()$\t", text[e])) ++e;
      for (size_t end = e; end > t; --end) {
        if (--steps < 0) break;
        b[name] = text.substr(t, end - t);
        if (matchAt(pat, q, text, end, b, steps)) return true;
      }
      b.erase(name);
      return false;
    }
    if (t >= text.size() || pat[p] != text[t]) return false;
    ++p;
    ++t;
  }
  return t == text.size();
}

// {EXPR}: + - * & >> and parentheses on whole numbers. Any value beyond 2^40 in
// size, or nesting beyond 50, refuses the expression.
class Expression {
public:
  explicit Expression(const std::string &text) : ex_(text) {}
  std::optional<long long> value() {
    long long v = bits();
    skip();
    if (!ok_ || pos_ != ex_.size()) return std::nullopt;
    return v;
  }

private:
  static constexpr long long kLimit = 1LL << 40;
  const std::string &ex_;
  size_t pos_ = 0;
  int depth_ = 0;
  bool ok_ = true;

  void skip() {
    while (pos_ < ex_.size() && ex_[pos_] == ' ') ++pos_;
  }
  long long checked(long long v) {
    if (v > kLimit || v < -kLimit) ok_ = false;
    return ok_ ? v : 0;
  }
  // a & b, and a >> n (n from 0 to 40): the bytes of a word.
  long long bits() {
    long long v = shift();
    while (ok_) {
      skip();
      if (pos_ >= ex_.size() || ex_[pos_] != '&') break;
      ++pos_;
      v &= shift();
    }
    return v;
  }
  long long shift() {
    long long v = sum();
    while (ok_) {
      skip();
      if (pos_ + 1 >= ex_.size() || ex_[pos_] != '>' || ex_[pos_ + 1] != '>') break;
      pos_ += 2;
      long long n = sum();
      if (n < 0 || n > 40) ok_ = false;
      v = ok_ ? (v < 0 ? ~(~v >> n) : v >> n) : 0;
    }
    return v;
  }
  long long sum() {
    long long v = product();
    while (ok_) {
      skip();
      if (pos_ >= ex_.size() || (ex_[pos_] != '+' && ex_[pos_] != '-')) break;
      char o = ex_[pos_++];
      long long w = product();
      v = checked(o == '+' ? v + w : v - w); // both at most 2^40: no overflow
    }
    return v;
  }
  long long product() {
    long long v = primary();
    while (ok_) {
      skip();
      if (pos_ >= ex_.size() || ex_[pos_] != '*') break;
      ++pos_;
      long long w = primary();
      long long r;
      if (__builtin_mul_overflow(v, w, &r)) ok_ = false;
      v = checked(ok_ ? r : 0);
    }
    return v;
  }
  long long primary() {
    skip();
    if (!ok_ || ++depth_ > 50) {
      ok_ = false;
      pos_ = ex_.size();
      return 0;
    }
    long long v = 0;
    if (pos_ < ex_.size() && ex_[pos_] == '-') {
      ++pos_;
      v = -primary();
    } else if (pos_ < ex_.size() && ex_[pos_] == '(') {
      ++pos_;
      v = bits();
      skip();
      if (pos_ < ex_.size() && ex_[pos_] == ')')
        ++pos_;
      else
        ok_ = false;
    } else {
      size_t st = pos_;
      while (pos_ < ex_.size() && std::isdigit(static_cast<unsigned char>(ex_[pos_]))) ++pos_;
      if (pos_ == st || pos_ - st > 9)
        ok_ = false;
      else
        v = std::stoll(ex_.substr(st, pos_ - st));
    }
    --depth_;
    return checked(v);
  }
};

// Replaces the variables of a replacement line, and works out {expressions}.
std::optional<std::string> substitute(const std::string &s, const Bindings &b) {
  std::string r;
  for (size_t i = 0; i < s.size();) {
    if (s[i] == '%' && i + 1 < s.size() && s[i + 1] == '%') {
      r += '%';
      i += 2;
    } else if (s[i] == '%' && i + 1 < s.size() && varChar(s[i + 1])) {
      size_t q = i + 1;
      while (q < s.size() && varChar(s[q])) ++q;
      auto it = b.find(s.substr(i, q - i));
      if (it == b.end()) return std::nullopt;
      r += it->second;
      i = q;
    } else {
      r += s[i++];
    }
  }
  std::string out;
  for (size_t i = 0; i < r.size();) {
    if (r[i] != '{') {
      out += r[i++];
      continue;
    }
    size_t close = r.find('}', i);
    if (close == std::string::npos) return std::nullopt;
    std::string ex = r.substr(i + 1, close - i - 1);
    auto v = Expression(ex).value();
    if (!v) return std::nullopt;
    out += std::to_string(*v);
    i = close + 1;
  }
  return out;
}

// The way a replacement line is written: labels in column 1, instructions
// as a tab, the mnemonic, a tab and the operands.
std::string layout(const std::string &key) {
  size_t sp = key.find(' ');
  std::string first = key.substr(0, sp);
  if (!first.empty() && first.back() == ':') return key;
  if (sp == std::string::npos) return "\t" + key;
  return "\t" + first + "\t" + key.substr(sp + 1);
}

// How often each name occurs in the lines as a whole word, a line's own label
// not counted: "no other line names it" is a count of 0.
class References {
public:
  void add(const std::string &line, const std::string &key, long delta) {
    std::string def = labelOf(line);
    size_t p = def.empty() ? 0 : def.size();
    while (p < key.size()) {
      if (!labelChar(key[p])) {
        ++p;
        continue;
      }
      size_t q = p;
      while (q < key.size() && labelChar(key[q])) ++q;
      count_[key.substr(p, q - p)] += delta;
      p = q;
    }
  }
  bool named(const std::string &name) const {
    auto it = count_.find(name);
    return it != count_.end() && it->second > 0;
  }

private:
  std::unordered_map<std::string, long> count_;
};

// A compiler label: "_" and digits. Any other label in column 1 starts a
// new piece of the file (a function, a variable, a routine).

// Rewrites one piece of the file (a function, most often). What it asks of
// the code around it it answers conservatively: a jump out of the piece, or
// running off its end, is a use of every register.
class Rewriter {
public:
  Rewriter(const std::vector<Rule> &rules, References &refs, std::map<std::string, size_t> &used,
           size_t &budget)
      : rules_(rules), refs_(refs), used_(used), budget_(budget) {}

  // Returns false when the rules kept rewriting without end.
  bool run(std::vector<std::string> &lines) {
    lines_ = std::move(lines);
    keys_.clear();
    for (const std::string &l : lines_) keys_.push_back(keyOf(l));
    labelsValid_ = false;
    size_t maxLines = 4 * lines_.size() + 64;
    bool finished = false;
    for (int pass = 0; pass < kMaxPasses && !finished; ++pass) {
      bool changed = false;
      bool stop = false;
      for (size_t i = 0; i < lines_.size() && !stop;) {
        bool applied = false;
        if (!keys_[i].empty()) {
          for (const Rule &r : rules_) {
            if (apply(r, i)) {
              applied = changed = true;
              ++used_[r.name];
              if (budget_ == 0 || lines_.size() > maxLines)
                stop = true;
              else
                --budget_;
              break;
            }
          }
        }
        // After a rewrite the lines above may match with their new neighbours.
        i = applied ? (i >= 8 ? i - 8 : 0) : i + 1;
      }
      if (stop) break;
      finished = !changed;
    }
    lines = std::move(lines_);
    return finished;
  }

private:
  static constexpr int kMaxPasses = 100;
  static constexpr int kMaxScan = 2000; // lines followed for one "unused" question

  const std::vector<Rule> &rules_;
  References &refs_;
  std::map<std::string, size_t> &used_;
  size_t &budget_; // rewrites left for the whole file
  std::vector<std::string> lines_;
  std::vector<std::string> keys_; // keyOf each line
  std::unordered_map<std::string, size_t> labels_;
  bool labelsValid_ = false;
  // Registers already followed from a line in the current "unused" question:
  // valid where stamp_ is the question's number.
  std::vector<unsigned> seen_;
  std::vector<unsigned> stamp_;
  unsigned question_ = 0;

  bool apply(const Rule &r, size_t at) {
    Bindings b;
    std::vector<size_t> matched;
    size_t i = at;
    for (const std::string &pat : r.pattern) {
      while (i < lines_.size() && keys_[i].empty()) ++i;
      long steps = kMatchSteps;
      if (i >= lines_.size() || !matchAt(pat, 0, keys_[i], 0, b, steps)) return false;
      matched.push_back(i++);
    }
    std::vector<std::string> out;
    for (const std::string &rep : r.replacement) {
      auto s = substitute(rep, b);
      if (!s) return false;
      out.push_back(*s);
    }
    for (const Cond &c : r.conds)
      if (!holds(c, b, matched)) return false;

    // Comment lines inside the matched lines stay, before the new ones.
    std::vector<std::string> repl;
    for (size_t k = at; k <= matched.back(); ++k)
      if (keys_[k].empty()) repl.push_back(lines_[k]);
    // A line that stays keeps its comment; new lines get the line end of the old ones.
    std::vector<char> taken(matched.size(), 0);
    bool cr = !lines_[at].empty() && lines_[at].back() == '\r';
    for (const std::string &o : out) {
      std::string k = keyOf(o);
      size_t m = 0;
      while (m < matched.size() && (taken[m] || keys_[matched[m]] != k)) ++m;
      if (m < matched.size()) {
        taken[m] = 1;
        repl.push_back(lines_[matched[m]]);
      } else {
        repl.push_back(layout(o) + (cr ? "\r" : ""));
      }
    }
    for (size_t k = at; k <= matched.back(); ++k) refs_.add(lines_[k], keys_[k], -1);
    std::vector<std::string> replKeys;
    for (const std::string &l : repl) {
      replKeys.push_back(keyOf(l));
      refs_.add(l, replKeys.back(), +1);
    }
    lines_.erase(lines_.begin() + at, lines_.begin() + matched.back() + 1);
    lines_.insert(lines_.begin() + at, repl.begin(), repl.end());
    keys_.erase(keys_.begin() + at, keys_.begin() + matched.back() + 1);
    keys_.insert(keys_.begin() + at, replKeys.begin(), replKeys.end());
    labelsValid_ = false;
    return true;
  }

  bool holds(const Cond &c, const Bindings &b, const std::vector<size_t> &matched) {
    switch (c.kind) {
      case Cond::In:
      case Cond::NotIn: {
        auto it = b.find(c.var);
        long long v;
        if (it == b.end() || !parseNumber(it->second, v)) return false;
        bool in = v >= c.lo && v <= c.hi;
        return c.kind == Cond::In ? in : !in;
      }
      case Cond::Unreferenced: {
        auto label = substitute(c.var, b);
        if (!label || label->empty()) return false;
        for (char ch : *label)
          if (!labelChar(ch)) return false;
        return !refs_.named(*label);
      }
      case Cond::Unused:
      case Cond::UnusedBelow:
      case Cond::UnusedAt: {
        seen_.resize(lines_.size());
        stamp_.resize(lines_.size());
        if (++question_ == 0) {
          std::fill(stamp_.begin(), stamp_.end(), 0);
          question_ = 1;
        }
        int budget = kMaxScan;
        if (c.kind == Cond::UnusedAt) {
          auto label = substitute(c.var, b);
          size_t t = label ? labelLine(*label) : SIZE_MAX;
          return t != SIZE_MAX && unused(t, c.mask, false, budget);
        }
        if (c.kind == Cond::UnusedBelow) return unused(matched.back() + 1, c.mask, false, budget);
        return unused(matched.back(), c.mask, true, budget);
      }
    }
    return false;
  }

  // The line a conditional jump to "$+5" on line i reaches: over one
  // instruction, in the forms the rules write (a 3-byte "inc (ix+d)" after
  // "jr", a 2-byte "xor N" after "jp"). SIZE_MAX for anything else.
  size_t skipTarget(size_t i) const {
    std::string jump = keys_[i];
    size_t k = i + 1;
    while (k < lines_.size() && keys_[k].empty()) ++k;
    if (k >= lines_.size() || !labelOf(lines_[k]).empty()) return SIZE_MAX;
    const std::string &over = keys_[k];
    bool fits = false;
    if (jump.rfind("jr ", 0) == 0 && jump.size() > 5 &&
        jump.compare(jump.size() - 4, 4, ",$+5") == 0)
      fits = over.rfind("inc (ix", 0) == 0 || over.rfind("dec (ix", 0) == 0 ||
             over.rfind("inc (iy", 0) == 0 || over.rfind("dec (iy", 0) == 0;
    if (jump.rfind("jp ", 0) == 0 && jump.size() > 5 &&
        jump.compare(jump.size() - 4, 4, ",$+5") == 0)
      fits = over.rfind("xor ", 0) == 0 && over.find(',') == std::string::npos &&
             over.find('(') == std::string::npos && over.size() > 4 &&
             std::isdigit(static_cast<unsigned char>(over[4]));
    if (!fits) return SIZE_MAX;
    ++k;
    while (k < lines_.size() && keys_[k].empty()) ++k;
    return k < lines_.size() && labelOf(lines_[k]).empty() ? k : SIZE_MAX;
  }

  size_t labelLine(const std::string &name) {
    if (!labelsValid_) {
      labels_.clear();
      for (size_t i = 0; i < lines_.size(); ++i) {
        std::string l = labelOf(lines_[i]);
        if (!l.empty()) labels_.emplace(l, i);
      }
      labelsValid_ = true;
    }
    auto it = labels_.find(name);
    return it == labels_.end() ? SIZE_MAX : it->second;
  }

  // Is the value that the registers `mask` hold after line `i` read on no
  // path from there? `after` says that line i itself has run already (only
  // where it jumps to counts).
  bool unused(size_t i, unsigned mask, bool after, int &budget) {
    while (i < lines_.size()) {
      if (--budget < 0) return false;
      if (!after) {
        // Registers already followed from this line need not be followed again.
        if (stamp_[i] != question_) {
          stamp_[i] = question_;
          seen_[i] = 0;
        }
        mask &= ~seen_[i];
        if (!mask) return true;
        seen_[i] |= mask;
      }
      const std::string &key = keys_[i];
      std::string ins = instructionOf(lines_[i]);
      if (key.empty() || ins.empty()) {
        ++i;
        after = false;
        continue;
      }
      if (ins[0] == '.' || ins[0] == '#') return false; // data or an include: unknown
      if (!after && key == "ex de,hl") {
        // The values change places: follow them to their new registers.
        mask = (mask & ~(RD | RE | RH | RL)) | ((mask & RD) ? RH : 0u) | ((mask & RE) ? RL : 0u) |
               ((mask & RH) ? RD : 0u) | ((mask & RL) ? RE : 0u);
        ++i;
        continue;
      }
      Effect e = effectOf(ins);
      if (key == "or a" && i + 1 < lines_.size() && keys_[i + 1].rfind("sbc hl,", 0) == 0) {
        // Only clears the carry for the subtraction, which sets every flag.
        e.reads = 0;
      }
      if (!after) {
        if (e.reads & mask) return false;
        mask &= ~e.writes;
        if (!mask) return true;
      }
      after = false;
      switch (e.flow) {
        case Flow::Next: ++i; break;
        case Flow::Return: return !(mask & RRETURN) || (e.writes & mask);
        case Flow::CondReturn:
          if (mask & RRETURN) return false;
          ++i;
          break;
        case Flow::Jump: {
          size_t t = labelLine(e.target);
          if (t == SIZE_MAX) return false;
          i = t;
          break;
        }
        case Flow::CondJump: {
          size_t t = e.target[0] == '$' ? skipTarget(i) : labelLine(e.target);
          if (t == SIZE_MAX || !unused(t, mask, false, budget)) return false;
          ++i;
          break;
        }
        case Flow::Unknown: return false;
      }
    }
    return false; // ran off the end
  }
};

// Pieces longer than this are cut, so that no rewrite costs more than a
// bounded amount of work however long the input.
constexpr size_t kMaxPiece = 1500;

bool rewritePieces(std::vector<std::string> &lines, const std::vector<Rule> &rules,
                   References &refs, std::map<std::string, size_t> &used, size_t &budget);

} // namespace

bool rewriteByRules(std::vector<std::string> &lines, const std::vector<Rule> &rules,
                    std::map<std::string, size_t> &used) {
  References refs;
  for (const std::string &l : lines) refs.add(l, keyOf(l), +1);
  size_t budget = 20 * (lines.size() + 1);
  int phases = 0;
  for (const Rule &r : rules) phases = std::max(phases, r.phase);
  bool finished = true;
  for (int phase = 0; phase <= phases; ++phase) {
    std::vector<Rule> now;
    for (const Rule &r : rules)
      if (r.phase <= phase) now.push_back(r);
    finished = rewritePieces(lines, now, refs, used, budget) && finished;
  }
  return finished;
}

namespace {

bool rewritePieces(std::vector<std::string> &lines, const std::vector<Rule> &rules,
                   References &refs, std::map<std::string, size_t> &used, size_t &budget) {
  Rewriter rewriter(rules, refs, used, budget);
  std::vector<std::string> out;
  bool finished = true;
  for (size_t i = 0; i < lines.size();) {
    size_t end = i + 1;
    while (end < lines.size() && end - i < kMaxPiece) {
      std::string l = labelOf(lines[end]);
      if (!l.empty() && !compilerLabel(l)) break;
      ++end;
    }
    std::vector<std::string> piece(std::make_move_iterator(lines.begin() + i),
                                   std::make_move_iterator(lines.begin() + end));
    if (!rewriter.run(piece)) finished = false;
    for (auto &l : piece) out.push_back(std::move(l));
    i = end;
  }
  lines = std::move(out);
  return finished;
}

} // namespace

} // namespace copt
