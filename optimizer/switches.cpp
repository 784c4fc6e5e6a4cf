// Switches over byte values; see switches.h.
//
// The compiler's switch pushes the address of its table, loads the value
// into HL and jumps to _case, which goes through the table's (value, code)
// pairs one by one: about 58 T-states a pair. When every value is a byte,
// _cbyte finds it with one `cpir` (21 T-states a value), and its table is a
// byte shorter for each case.
#include "switches.h"

#include "asmline.h"

#include <cctype>
#include <map>

namespace copt {

namespace {

struct Table {
  size_t label = 0; // the line of its label
  size_t last = 0;  // its last line
  std::vector<std::string> values, targets;
  std::string otherwise;
};

bool byteValue(const std::string &s) {
  if (s.empty() || s.size() > 3) return false;
  for (char c : s)
    if (!std::isdigit(static_cast<unsigned char>(c))) return false;
  return std::stoi(s) <= 255;
}

bool labelName(const std::string &s) {
  if (s.empty() || std::isdigit(static_cast<unsigned char>(s[0]))) return false;
  for (char c : s)
    if (!labelChar(c)) return false;
  return true;
}

// The case table whose label stands alone at line i, if it has the
// compiler's form and only byte values: pairs (value, code) up to the pair
// (default, 0), in `.dw` lines.
bool readTable(const std::vector<std::string> &lines, size_t i, Table &t) {
  if (!instructionOf(lines[i]).empty()) return false;
  std::vector<std::string> words;
  bool ended = false;
  for (size_t k = i + 1; k < lines.size() && !ended; ++k) {
    std::string key = keyOf(lines[k]);
    if (key.empty()) continue;
    if (!labelOf(lines[k]).empty() || lower(key.substr(0, 4)) != ".dw ") return false;
    for (const std::string &w : splitOperands(key.substr(4))) {
      if (ended) return false; // words after the end pair
      words.push_back(w);
      ended = words.size() % 2 == 0 && w == "0";
    }
    t.last = k;
  }
  if (!ended || words.size() < 4 || words.size() > 2 * 256) return false;
  for (size_t w = 0; w + 2 < words.size(); w += 2) {
    if (!byteValue(words[w]) || !labelName(words[w + 1])) return false;
    t.values.push_back(words[w]);
    t.targets.push_back(words[w + 1]);
  }
  t.otherwise = words[words.size() - 2];
  t.label = i;
  return labelName(t.otherwise);
}

// How often each name is used as an operand.
std::map<std::string, int> references(const std::vector<std::string> &lines) {
  std::map<std::string, int> n;
  for (const std::string &line : lines)
    for (const std::string &name : namesIn(instructionOf(line))) ++n[name];
  return n;
}

// The table a `jp _case` at line j dispatches on: the compiler's
// `ld hl,T` `ex (sp),hl` (or `ld hl,T` `push hl`) before it, with nothing
// between that uses the stack or comes from elsewhere. "" if not found.
std::string tableOf(const std::vector<std::string> &lines, size_t j) {
  for (size_t k = j; k-- > 0 && j - k < 24;) {
    if (!labelOf(lines[k]).empty()) return "";
    std::string ins = lower(instructionOf(lines[k]));
    if (ins.empty()) continue;
    if (ins == "ex (sp),hl" || ins == "push hl") {
      size_t p = k;
      while (p > 0 && keyOf(lines[p - 1]).empty()) --p;
      if (p == 0 || !labelOf(lines[p - 1]).empty()) return "";
      std::string load = instructionOf(lines[p - 1]);
      if (lower(load.substr(0, 6)) != "ld hl,") return "";
      return load.substr(6);
    }
    // Nothing between may move the stack pointer or go elsewhere.
    Effect e = effectOf(ins);
    if (e.flow != Flow::Next || ins.rfind("push", 0) == 0 || ins.rfind("pop", 0) == 0 ||
        ins.rfind("call", 0) == 0 || ins.rfind("ld sp", 0) == 0 || ins.rfind("ex (sp)", 0) == 0 ||
        ins == "inc sp" || ins == "dec sp")
      return "";
  }
  return "";
}

std::vector<std::string> byteTable(const Table &t) {
  std::vector<std::string> out{"\t.db\t" + std::to_string(t.values.size())};
  for (size_t v = 0; v < t.values.size(); v += 16) {
    std::string line = "\t.db\t";
    for (size_t k = v; k < t.values.size() && k < v + 16; ++k)
      line += (k > v ? "," : "") + t.values[k];
    out.push_back(line);
  }
  out.push_back("\t.dw\t" + t.otherwise);
  for (size_t v = t.targets.size(); v > 0; v -= std::min<size_t>(v, 8)) {
    std::string line = "\t.dw\t";
    for (size_t k = v; k > 0 && k + 8 > v; --k) line += (k < v ? "," : "") + t.targets[k - 1];
    out.push_back(line);
  }
  return out;
}

} // namespace

size_t byteSwitches(std::vector<std::string> &lines, const std::set<std::string> &understood) {
  std::map<std::string, size_t> labelAt;
  bool any = false;
  for (size_t i = 0; i < lines.size(); ++i) {
    std::string l = labelOf(lines[i]);
    if (!l.empty()) labelAt.emplace(l, i);
    any = any || lower(instructionOf(lines[i])) == "jp _case";
  }
  if (!any) return 0;
  std::map<std::string, int> uses = references(lines);
  std::map<size_t, Table> tables; // by the line of the label
  std::vector<size_t> jumps;
  std::string function;
  for (size_t j = 0; j < lines.size(); ++j) {
    std::string l = labelOf(lines[j]);
    if (!l.empty() && !compilerLabel(l)) function = l;
    if (lower(instructionOf(lines[j])) != "jp _case" || !understood.count(function)) continue;
    std::string name = tableOf(lines, j);
    auto at = labelAt.find(name);
    Table t;
    if (at == labelAt.end() || uses[name] != 1 || tables.count(at->second) ||
        !readTable(lines, at->second, t))
      continue;
    tables[at->second] = t;
    jumps.push_back(j);
  }
  if (jumps.empty()) return 0;
  for (size_t j : jumps) {
    std::string l = labelOf(lines[j]);
    lines[j] = (l.empty() ? "" : l + ":") + "\tjp\t_cbyte";
  }
  std::vector<std::string> out;
  out.reserve(lines.size());
  for (size_t i = 0; i < lines.size(); ++i) {
    out.push_back(std::move(lines[i]));
    auto t = tables.find(i);
    if (t == tables.end()) continue;
    for (std::string &n : byteTable(t->second)) out.push_back(std::move(n));
    i = t->second.last;
  }
  lines = std::move(out);
  return jumps.size();
}

} // namespace copt
