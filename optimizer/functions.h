// The rewriting of whole functions with a model of the compiler's code.
#pragma once

#include <set>
#include <string>
#include <vector>

namespace copt {

// The comment line that marks a function whose BC must survive the run-time
// routines it calls (it keeps a local in BC, or its caller's). A function
// rewritten by optimizeFunctions without it uses BC only as scratch.
extern const char *const kKeepBCMark;

// What was done to each function, for -v.
struct FunctionReport {
  std::vector<std::string> lines;
  // The functions of the file that leave BC as they found it.
  std::set<std::string> keepsBC;
  // The functions of the file that never read A (the argument count).
  std::set<std::string> ignoresA;
};

// Rewrites each function of `lines` that it understands; leaves the others
// as they are.
void optimizeFunctions(std::vector<std::string> &lines, FunctionReport &report);

// After the rules: in the functions whose BC must survive the run-time
// routines that change it (marked by optimizeFunctions), each call of such
// a routine is wrapped in `push bc` / `pop bc`.
void keepBCAcrossRoutines(std::vector<std::string> &lines, const FunctionReport &report);

// After the rules: a function rewritten by optimizeFunctions that keeps its
// last argument in BC, and that is only ever called by `push hl` `call F`,
// takes that argument from HL, which holds it at every call. Returns the
// number of functions.
size_t takeLastArgumentFromHL(std::vector<std::string> &lines, const FunctionReport &report);

} // namespace copt
