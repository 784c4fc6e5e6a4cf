// The jumps of the compiler's code straightened, loops turned so that each
// round runs one jump, and jumps that reach written short; see jumps.h.
#include "jumps.h"

#include "asmline.h"

#include <cctype>
#include <cstdint>
#include <unordered_map>

namespace copt {

namespace {

std::string ins(const std::string &mnemonic, const std::string &operands = "") {
  return "\t" + mnemonic + (operands.empty() ? "" : "\t" + operands);
}

bool compilerLabel(const std::string &label) {
  if (label.size() < 2 || label[0] != '_') return false;
  for (size_t i = 1; i < label.size(); ++i)
    if (!std::isdigit(static_cast<unsigned char>(label[i]))) return false;
  return true;
}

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

std::string withLabel(const std::string &line, const std::string &instruction) {
  std::string label = labelOf(line);
  return (label.empty() ? "" : label + ":") + instruction;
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
      lines[i] = withLabel(lines[i], ins("jp", (j.cc.empty() ? "" : j.cc + ",") + to));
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
        lines[i] = withLabel(lines[i], ins("ret", j.cc));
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
              withLabel(lines[i], ins("jp", std::string(opposite(j.cc)) + "," + over.target));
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
