// The jumps of the compiler's code straightened, loops turned so that each
// round runs one jump, and jumps that reach written short; see jumps.h.
#include "jumps.h"

#include "asmline.h"

#include <cctype>
#include <cstdint>
#include <set>
#include <unordered_map>

namespace copt {

namespace {

bool labelName(const std::string &s) {
  if (s.empty() || std::isdigit(static_cast<unsigned char>(s[0]))) return false;
  for (char c : s)
    if (!labelChar(c)) return false;
  return true;
}

const char *opposite(const std::string &cc) {
  static const char *pairs[][2] = {{"z", "nz"}, {"c", "nc"}, {"po", "pe"}, {"p", "m"}};
  for (auto &p : pairs) {
    if (cc == p[0]) return p[1];
    if (cc == p[1]) return p[0];
  }
  return nullptr;
}

// A jump as written in a line: "jp L" or "jp cc,L" (L a label).
struct Jump {
  bool is = false;
  std::string cc; // empty: unconditional
  std::string target;
};

Jump jumpOf(const std::string &instruction) {
  Jump j;
  std::string s = lower(instruction);
  if (s.rfind("jp ", 0) != 0) return j;
  std::vector<std::string> ops = splitOperands(instruction.substr(3));
  if (ops.size() == 1 && labelName(ops[0])) {
    j.is = true;
    j.target = ops[0];
  } else if (ops.size() == 2 && opposite(lower(ops[0])) && labelName(ops[1])) {
    j.is = true;
    j.cc = lower(ops[0]);
    j.target = ops[1];
  }
  return j;
}

// Is the code of the piece [begin, end) (a function, from one label that is
// not the compiler's to the next) the compiler's own kind, where every line
// is reached only by falling into it or by a jump to a label: no jump
// through a register and no address worked out from "$" but the compiler's
// skip over the next instruction?
bool plainCode(const std::vector<std::string> &keys, size_t begin, size_t end) {
  for (size_t i = begin; i < end; ++i) {
    const std::string &k = keys[i];
    if (k.find("$") != std::string::npos) {
      bool skip = (k.rfind("jr ", 0) == 0 || k.rfind("jp ", 0) == 0) && k.size() > 7 &&
                  k.compare(k.size() - 4, 4, ",$+5") == 0;
      if (!skip) return false;
    }
    if (lower(k).find("(hl)") != std::string::npos && lower(k).rfind("jp", 0) == 0) return false;
    if (lower(k).find("jp (") != std::string::npos) return false;
  }
  return true;
}

} // namespace

size_t straightenJumps(std::vector<std::string> &lines) {
  const size_t n = lines.size();
  std::vector<std::string> keys(n), code(n);
  std::unordered_map<std::string, size_t> labelAt;
  for (size_t i = 0; i < n; ++i) {
    keys[i] = keyOf(lines[i]);
    code[i] = instructionOf(lines[i]);
    std::string l = labelOf(lines[i]);
    if (!l.empty()) labelAt.emplace(l, i);
  }
  // The instruction a label leads to: the first at or after its line.
  auto firstCodeFrom = [&](size_t i) -> size_t {
    for (; i < n; ++i)
      if (!code[i].empty()) return i;
    return SIZE_MAX;
  };

  // Where a jump to each label ends up, following unconditional jumps.
  std::unordered_map<std::string, std::string> finalTarget;
  auto resolve = [&](const std::string &label) -> std::string {
    std::vector<std::string> path;
    std::unordered_map<std::string, bool> onPath;
    std::string cur = label, result;
    bool loop = false;
    while (true) {
      auto known = finalTarget.find(cur);
      if (known != finalTarget.end()) {
        result = known->second;
        break;
      }
      if (onPath.count(cur) || path.size() > 64) { // jumps in a ring: left as they are
        loop = true;
        break;
      }
      onPath[cur] = true;
      path.push_back(cur);
      auto at = labelAt.find(cur);
      size_t k = at == labelAt.end() ? SIZE_MAX : firstCodeFrom(at->second);
      Jump j = k == SIZE_MAX ? Jump{} : jumpOf(code[k]);
      if (!j.is || !j.cc.empty()) {
        result = cur;
        break;
      }
      cur = j.target;
    }
    for (const std::string &p : path) finalTarget[p] = loop ? p : result;
    return loop ? label : result;
  };
  // Does a jump to `label` return at once?
  auto returns = [&](const std::string &label) {
    auto at = labelAt.find(label);
    size_t k = at == labelAt.end() ? SIZE_MAX : firstCodeFrom(at->second);
    return k != SIZE_MAX && lower(code[k]) == "ret";
  };

  size_t rewrites = 0;
  for (size_t i = 0; i < n; ++i) {
    Jump j = jumpOf(code[i]);
    if (!j.is) continue;
    std::string to = resolve(j.target);
    if (to != j.target) {
      lines[i] = withLabel(lines[i], instr("jp", (j.cc.empty() ? "" : j.cc + ",") + to));
      keys[i] = keyOf(lines[i]);
      code[i] = instructionOf(lines[i]);
      ++rewrites;
    }
  }

  // Lines removed, piece by piece where the code is plain.
  std::vector<char> drop(n, 0);
  for (size_t begin = 0; begin < n;) {
    size_t end = begin + 1;
    while (end < n) {
      std::string l = labelOf(lines[end]);
      if (!l.empty() && !compilerLabel(l)) break;
      ++end;
    }
    if (!plainCode(keys, begin, end)) {
      begin = end;
      continue;
    }
    // Does a label among lines (a, b] (label lines and the line b) name `target`?
    auto labelledBetween = [&](size_t a, size_t b, const std::string &target) {
      for (size_t k = a + 1; k <= b && k < end; ++k)
        if (labelOf(lines[k]) == target) return true;
      return false;
    };
    size_t prevCode = SIZE_MAX;
    for (size_t i = begin; i < end; ++i) {
      if (code[i].empty() || drop[i]) continue;
      // The line after a skip over one instruction stays as it is.
      bool afterSkip = prevCode != SIZE_MAX && keys[prevCode].find('$') != std::string::npos;
      Jump j = jumpOf(code[i]);
      if (j.is && !afterSkip && returns(j.target)) {
        // A jump to a return: the return itself (shorter, so only where no
        // address is counted from "$" across it).
        lines[i] = withLabel(lines[i], instr("ret", j.cc));
        keys[i] = keyOf(lines[i]);
        code[i] = instructionOf(lines[i]);
        ++rewrites;
        j = Jump{};
      }
      size_t next = firstCodeFrom(i + 1);
      if (next >= end) next = SIZE_MAX;
      if (j.is && !afterSkip && next != SIZE_MAX && labelledBetween(i, next, j.target)) {
        // A jump to the next line.
        drop[i] = 1;
        ++rewrites;
        continue;
      }
      if (j.is && !j.cc.empty() && next != SIZE_MAX && labelOf(lines[next]).empty()) {
        Jump over = jumpOf(code[next]);
        size_t after = firstCodeFrom(next + 1);
        if (over.is && over.cc.empty() && after < end && labelledBetween(next, after, j.target)) {
          // jp cc,L1 / jp L2 / L1:  ->  jp !cc,L2 / L1:
          lines[i] =
              withLabel(lines[i], instr("jp", std::string(opposite(j.cc)) + "," + over.target));
          keys[i] = keyOf(lines[i]);
          code[i] = instructionOf(lines[i]);
          drop[next] = 1;
          ++rewrites;
        }
      }
      std::string k = lower(code[i]);
      bool leaves = (j.is && j.cc.empty()) || k == "ret";
      if (leaves && !afterSkip) {
        // Nothing reaches the lines up to the next label.
        for (size_t d = i + 1; d < end && labelOf(lines[d]).empty(); ++d) {
          if (code[d].empty() || drop[d]) continue;
          if (code[d][0] == '.' || code[d][0] == '#') break;
          drop[d] = 1;
          ++rewrites;
        }
      }
      prevCode = i;
    }
    begin = end;
  }
  if (rewrites) {
    std::vector<std::string> out;
    out.reserve(n);
    for (size_t i = 0; i < n; ++i) {
      if (!drop[i]) {
        out.push_back(std::move(lines[i]));
      } else if (!labelOf(lines[i]).empty()) {
        out.push_back(labelOf(lines[i]) + ":");
      }
    }
    lines = std::move(out);
  }
  return rewrites;
}

size_t placeBlocks(std::vector<std::string> &lines) {
  const size_t n = lines.size();
  std::vector<std::string> keys(n), code(n), label(n);
  std::unordered_map<std::string, size_t> labelAt;
  for (size_t i = 0; i < n; ++i) {
    keys[i] = keyOf(lines[i]);
    code[i] = instructionOf(lines[i]);
    label[i] = labelOf(lines[i]);
    if (!label[i].empty()) labelAt.emplace(label[i], i);
  }
  // Does control leave line i for good (an unconditional jump or a return),
  // so that nothing runs on into the line after it?
  auto leaves = [&](size_t i) {
    Jump j = jumpOf(code[i]);
    return (j.is && j.cc.empty()) || lower(code[i]) == "ret";
  };
  std::vector<char> touched(n, 0), removed(n, 0);
  std::vector<std::vector<std::pair<size_t, size_t>>> insertBefore(n); // blocks [s, e)
  size_t moves = 0;
  for (size_t begin = 0; begin < n;) {
    size_t end = begin + 1;
    while (end < n && (label[end].empty() || compilerLabel(label[end]))) ++end;
    if (!plainCode(keys, begin, end)) {
      begin = end;
      continue;
    }
    // The code line before each line of the piece (SIZE_MAX: none).
    std::vector<size_t> before(end - begin, SIZE_MAX);
    for (size_t i = begin, last = SIZE_MAX; i < end; ++i) {
      before[i - begin] = last;
      if (!code[i].empty()) last = i;
    }
    // Is line i (the first of its run of label lines) reached only by jumps?
    auto onlyJumpedTo = [&](size_t i) {
      size_t b = before[i - begin];
      return b != SIZE_MAX && leaves(b) &&
             (before[b - begin] == SIZE_MAX ||
              keys[before[b - begin]].find('$') == std::string::npos);
    };
    for (size_t s = begin + 1; s < end; ++s) {
      // A block starts at the first of a run of label lines.
      if (label[s].empty() || !compilerLabel(label[s]) || !label[s - 1].empty() || !onlyJumpedTo(s))
        continue;
      size_t e = s;
      while (e < end && (code[e].empty() || !leaves(e))) ++e;
      if (e >= end) break;
      Jump j = label[e].empty() ? jumpOf(code[e]) : Jump{};
      bool free = true;
      for (size_t k = s; k <= e && free; ++k) free = !touched[k];
      auto at = j.is ? labelAt.find(j.target) : labelAt.end();
      if (free && j.is && at != labelAt.end() && at->second >= begin && at->second < end &&
          (at->second < s || at->second > e + 1)) {
        size_t t = at->second;
        while (t > begin && !label[t - 1].empty() && code[t - 1].empty()) --t;
        if (t > e + 1 || t < s) {
          if (!touched[t] && t != e + 1 && onlyJumpedTo(t) && (t == 0 || !touched[t - 1])) {
            for (size_t k = s; k <= e; ++k) touched[k] = 1;
            touched[t] = 1;
            if (t > 0) touched[t - 1] = 1;
            for (size_t k = s; k <= e; ++k) removed[k] = 1;
            insertBefore[t].push_back({s, e}); // the jump at e stays out
            ++moves;
          }
        }
      }
      s = e;
    }
    begin = end;
  }
  if (!moves) return 0;
  std::vector<std::string> out;
  out.reserve(n);
  for (size_t i = 0; i < n; ++i) {
    for (auto [s, e] : insertBefore[i])
      for (size_t k = s; k < e; ++k) out.push_back(lines[k]);
    if (!removed[i]) out.push_back(std::move(lines[i]));
  }
  lines = std::move(out);
  return moves;
}

} // namespace copt

namespace copt {

// ---------------------------------------------------------------- loops turned

namespace {

// Loops longer than this (in instructions) are left as they are: turning
// them gains little, and the bound keeps the pass linear.
constexpr size_t kLongestLoop = 400;
// Tests longer than this (in lines) likewise.
constexpr size_t kLongestTest = 64;

// The lines of one file seen by the loop and short-jump passes.
struct Listing {
  std::vector<std::string> code, label;
  std::unordered_map<std::string, size_t> labelAt; // labels defined once
  std::vector<char> skip;                          // a "$" skip over the next bytes
  std::vector<size_t> unknownBefore;               // lines before each whose size is not known
  std::vector<Jump> jump;                          // the jump of each line, if it is one
  std::vector<Flow> flow;                          // where control goes after each line

  explicit Listing(const std::vector<std::string> &lines) {
    const size_t n = lines.size();
    code.resize(n);
    label.resize(n);
    skip.resize(n);
    std::unordered_map<std::string, size_t> defined;
    for (size_t i = 0; i < n; ++i) {
      code[i] = instructionOf(lines[i]);
      label[i] = labelOf(lines[i]);
      skip[i] = keyOf(lines[i]).find('$') != std::string::npos;
      if (!label[i].empty() && ++defined[label[i]] == 1) labelAt[label[i]] = i;
    }
    jump.resize(n);
    flow.resize(n);
    for (size_t i = 0; i < n; ++i) {
      jump[i] = jumpOf(code[i]);
      flow[i] = effectOf(code[i]).flow;
    }
    unknownBefore.assign(n + 1, 0);
    for (size_t i = 0; i < n; ++i) {
      bool exact;
      unknownBefore[i + 1] = unknownBefore[i] + (instructionSize(code[i], exact) < 0);
    }
    for (const auto &[name, count] : defined)
      if (count > 1) labelAt.erase(name);
  }

  // Does a "$" skip land past the start of line i, so that a change of
  // the size or place of line i would move where it lands?
  bool nearSkip(size_t i, size_t begin) const {
    int seen = 0, offset = 0; // bytes from line k to line i
    for (size_t k = i; k > begin && seen < 3;) {
      --k;
      if (code[k].empty()) continue;
      bool exact;
      int size = instructionSize(code[k], exact);
      if (size < 0 || !exact) return true;
      offset += size;
      if (skip[k] && (skipLength(code[k]) < 0 || skipLength(code[k]) > offset)) return true;
      ++seen;
    }
    return false;
  }
};

// The pieces of the file that are functions: from a label that is not the
// compiler's to the next one, plain code (see plainCode). Calls f(begin, end).
template <typename F>
void forEachFunction(const std::vector<std::string> &lines, const Listing &l, F f) {
  std::vector<std::string> keys(lines.size());
  for (size_t i = 0; i < lines.size(); ++i) keys[i] = keyOf(lines[i]);
  for (size_t begin = 0; begin < lines.size();) {
    size_t end = begin + 1;
    while (end < lines.size() && (l.label[end].empty() || compilerLabel(l.label[end]))) ++end;
    if (!l.label[begin].empty() && !compilerLabel(l.label[begin]) && plainCode(keys, begin, end))
      f(begin, end);
    begin = end;
  }
}

// Label numbers read in full (nine digits).
constexpr unsigned long kLabelNumbers = 1000000000;

// The largest number of a label of the compiler's kind ("_12") named
// anywhere in the lines, so that new labels take the numbers after it.
unsigned long lastLabelNumber(const std::vector<std::string> &lines) {
  unsigned long last = 0;
  for (const std::string &line : lines)
    for (size_t p = line.find('_'); p != std::string::npos; p = line.find('_', p + 1)) {
      if (p > 0 && labelChar(line[p - 1])) continue;
      size_t q = p + 1;
      unsigned long v = 0;
      while (q < line.size() && std::isdigit(static_cast<unsigned char>(line[q])) && q - p < 10)
        v = v * 10 + static_cast<unsigned long>(line[q++] - '0');
      if (q > p + 1 && (q == line.size() || !labelChar(line[q])) && v > last) last = v;
    }
  return last;
}

// Does a "$" skip at line `at` (a jump to "$+N") land on the start of a
// line among (at, last]? Sizes must be exact.
bool skipLandsWithin(const Listing &l, size_t at, size_t last) {
  int want = skipLength(l.code[at]);
  if (want < 0) return false;
  bool exact;
  int pos = instructionSize(l.code[at], exact);
  if (pos < 0 || !exact) return false;
  for (size_t i = at + 1; i <= last; ++i) {
    if (pos == want) return true;
    int size = instructionSize(l.code[i], exact);
    if (size < 0 || !exact) return false;
    pos += size;
  }
  return false; // it lands past the last line
}

} // namespace

size_t rotateLoops(std::vector<std::string> &lines) {
  Listing l(lines);
  const size_t n = lines.size();
  // The unconditional jumps to each label, in the order of the lines.
  std::unordered_map<std::string, std::vector<size_t>> jumpsTo;
  for (size_t i = 0; i < n; ++i) {
    const Jump &j = l.jump[i];
    if (j.is && j.cc.empty()) jumpsTo[j.target].push_back(i);
  }
  unsigned long nextLabel = lastLabelNumber(lines) + 1;
  struct Rotation {
    size_t top, cond, back; // the first label line, the test's jump, the jump back
    std::string entry;      // the loop's label, jumped to from above ("" when none is needed)
    std::string newLabel;   // for the line after the test, when it has none
    std::vector<std::string> jumps; // after the test, in place of its jump
  };
  std::vector<Rotation> rotations;
  forEachFunction(lines, l, [&](size_t begin, size_t end) {
    size_t busyUntil = begin, lastBack = SIZE_MAX;
    for (size_t top = begin + 1; top < end; ++top) {
      // A run of label lines, the first of them at `top`.
      if (top < busyUntil || l.label[top].empty() || !l.label[top - 1].empty()) continue;
      size_t t = top;
      std::vector<std::string> names;
      while (t < end && !l.label[t].empty() && l.code[t].empty()) names.push_back(l.label[t++]);
      if (t >= end) break;
      if (!l.label[t].empty()) names.push_back(l.label[t]);
      // The test: straight code, then one conditional jump out. A label
      // inside it (a loop's increment runs on into its test) moves with it,
      // so a jump to it still finds the same code.
      size_t c = t;
      bool straight = true;
      for (size_t count = 0; c < end; ++c) {
        if (++count > kLongestTest) {
          straight = false;
          break;
        }
        if (c > t && !l.label[c].empty() && l.labelAt.count(l.label[c]) == 0) {
          straight = false;
          break;
        }
        if (l.code[c].empty()) continue;
        bool exact;
        if (instructionSize(l.code[c], exact) < 0 || l.code[c][0] == '.') {
          straight = false;
          break;
        }
        if (l.flow[c] == Flow::Next) continue;
        if (l.skip[c] && l.flow[c] == Flow::CondJump) continue; // checked below
        break;
      }
      if (!straight || c >= end) continue;
      const Jump &out = l.jump[c];
      if (!out.is || out.cc.empty()) continue;
      auto exitAt = l.labelAt.find(out.target);
      if (exitAt == l.labelAt.end() || exitAt->second >= end || exitAt->second < begin) continue;
      bool skipsInside = true;
      for (size_t k = t; k < c && skipsInside; ++k)
        if (l.skip[k]) skipsInside = skipLandsWithin(l, k, c);
      if (!skipsInside || l.nearSkip(top, begin)) continue;
      // The jump back: the last one to a label of the run, below the test
      // (so that, once turned, the loop has none to turn it again); the
      // exit lies outside the test.
      size_t back = SIZE_MAX;
      for (const std::string &name : names) {
        auto js = jumpsTo.find(name);
        if (js == jumpsTo.end()) continue;
        for (size_t j : js->second)
          if (j > c && j < end && (back == SIZE_MAX || j > back)) back = j;
      }
      if (back == SIZE_MAX || l.nearSkip(back, begin)) continue;
      // The exit outside the test, and nothing in the loop that a move
      // might upset (data, directives).
      if (exitAt->second >= top && exitAt->second <= c) continue;
      if (l.unknownBefore[back + 1] != l.unknownBefore[top]) continue;
      bool unique = true;
      for (const std::string &name : names) unique = unique && l.labelAt.count(name);
      if (!unique) continue;
      // Code above that runs on into the loop now jumps to its test.
      size_t above = top;
      while (above > begin && l.code[above - 1].empty()) --above;
      // Not right after a loop turned in this round: its test now runs on
      // into this one.
      if (above > begin && lastBack != SIZE_MAX && above - 1 <= lastBack) continue;
      Jump before = above > begin ? l.jump[above - 1] : Jump{};
      bool leaves =
          above > begin && ((before.is && before.cc.empty()) || lower(l.code[above - 1]) == "ret");
      // Which way out of the test goes round the loop: the one whose code
      // comes to the jump back, or to another jump into the test, following
      // the unconditional jumps (within a bound); code that runs on into
      // the test from above enters the loop anew.
      size_t taken = exitAt->second, falls = c + 1;
      auto goesRound = [&](size_t from) {
        size_t k = from;
        for (size_t steps = 0; steps < kLongestLoop; ++steps) {
          while (k < end && l.code[k].empty()) ++k;
          if (k == back) return true;
          if (k >= end || (k >= top && k <= c)) return false;
          const Jump &j = l.jump[k];
          if (j.is && j.cc.empty()) {
            auto at = l.labelAt.find(j.target);
            if (at == l.labelAt.end() || at->second < begin || at->second >= end) return false;
            if (at->second >= top && at->second <= c) return true; // into the test
            k = at->second;
            continue;
          }
          if (l.flow[k] == Flow::Return || l.flow[k] == Flow::Unknown) return false;
          ++k;
        }
        return false;
      };
      bool roundTaken = goesRound(taken), roundFalls = goesRound(falls);
      if (roundTaken == roundFalls) continue;
      // The labels after the jump back: the test now runs on into them.
      auto follows = [&](size_t at) {
        for (size_t k = back + 1; k < end && l.code[k].empty(); ++k)
          if (k == at) return true;
        return false;
      };
      size_t fallsLabel = falls; // the line that will carry a label for the way that fell
      while (fallsLabel < back && l.code[fallsLabel].empty() && l.label[fallsLabel].empty())
        ++fallsLabel;
      Rotation r{top, c, back, leaves ? "" : names[0], "", {}};
      std::string fallsTo = l.label[fallsLabel];
      if (fallsTo.empty() || l.labelAt.count(fallsTo) == 0) {
        if (nextLabel >= kLabelNumbers) continue; // past what lastLabelNumber reads
        fallsTo = r.newLabel = "_" + std::to_string(nextLabel++);
      }
      // After the test, one conditional jump round the loop and the exit
      // next, or the other way round; when neither follows, the loop would
      // need a jump more, so it stays.
      const std::string notCC = opposite(out.cc);
      if (follows(taken))
        r.jumps = {instr("jp", notCC + "," + fallsTo)};
      else if (roundFalls)
        r.jumps = {instr("jp", notCC + "," + fallsTo), instr("jp", out.target)};
      else
        continue;
      rotations.push_back(r);
      busyUntil = back + 1;
      lastBack = back;
      top = back;
    }
  });
  if (rotations.empty()) return 0;
  std::vector<std::string> out;
  out.reserve(n + 3 * rotations.size());
  size_t i = 0;
  for (const Rotation &r : rotations) {
    for (; i < r.top; ++i) out.push_back(std::move(lines[i]));
    // In the test's place, the jump to it and the label of the way on.
    if (!r.entry.empty()) out.push_back(instr("jp", r.entry));
    if (!r.newLabel.empty()) out.push_back(r.newLabel + ":");
    for (size_t k = r.cond + 1; k < r.back; ++k) out.push_back(std::move(lines[k]));
    // The test and its jumps in place of the jump back.
    if (!l.label[r.back].empty()) out.push_back(l.label[r.back] + ":");
    for (size_t k = r.top; k < r.cond; ++k) out.push_back(std::move(lines[k]));
    out.push_back(withLabel(lines[r.cond], r.jumps[0]));
    for (size_t k = 1; k < r.jumps.size(); ++k) out.push_back(r.jumps[k]);
    i = r.back + 1;
  }
  for (; i < n; ++i) out.push_back(std::move(lines[i]));
  lines = std::move(out);
  return rotations.size();
}

// ---------------------------------------------------------------- short jumps

size_t shortenJumps(std::vector<std::string> &lines) {
  Listing l(lines);
  const size_t n = lines.size();
  // Upper bounds of the lines' sizes; a line whose size is not known splits
  // the code into parts that no short jump crosses.
  std::vector<int> size(n, 0);
  std::vector<size_t> part(n, 0);
  for (size_t i = 0, p = 0; i < n; ++i) {
    bool exact;
    size[i] = instructionSize(l.code[i], exact);
    if (size[i] < 0) {
      size[i] = 0;
      ++p;
      part[i] = p++;
    } else {
      part[i] = p;
    }
  }
  std::vector<char> isShort(n, 0);
  size_t shortened = 0;
  forEachFunction(lines, l, [&](size_t begin, size_t end) {
    // The jumps that may become short: to a label of the function, with
    // nothing between whose size is unknown.
    std::vector<std::pair<size_t, size_t>> candidates; // (jump, target)
    for (size_t i = begin; i < end; ++i) {
      Jump j = jumpOf(l.code[i]);
      if (!j.is || !(j.cc.empty() || j.cc == "z" || j.cc == "nz" || j.cc == "c" || j.cc == "nc"))
        continue;
      auto at = l.labelAt.find(j.target);
      if (at == l.labelAt.end() || at->second >= end || at->second < begin) continue;
      if (at->second == i || part[at->second] != part[i] || l.nearSkip(i, begin)) continue;
      candidates.push_back({i, at->second});
    }
    // Addresses from the function's start; each jump made short makes the
    // code only shorter, so the jumps made short before stay in reach.
    std::vector<long> address(end - begin + 1, 0);
    for (int round = 0; round < 8; ++round) {
      for (size_t i = begin; i < end; ++i)
        address[i - begin + 1] = address[i - begin] + (isShort[i] ? 2 : size[i]);
      size_t more = 0;
      for (auto [i, t] : candidates) {
        if (isShort[i]) continue;
        // Forward, the jump's own byte saved moves the target too.
        bool fits = t > i ? address[t - begin] - (address[i - begin] + size[i]) <= 127
                          : address[i - begin] + 2 - address[t - begin] <= 128;
        if (fits) {
          isShort[i] = 1;
          ++more;
        }
      }
      shortened += more;
      if (!more) break;
    }
  });
  for (size_t i = 0; i < n; ++i)
    if (isShort[i]) {
      Jump j = jumpOf(l.code[i]);
      lines[i] = withLabel(lines[i], instr("jr", (j.cc.empty() ? "" : j.cc + ",") + j.target));
    }
  return shortened;
}

} // namespace copt
