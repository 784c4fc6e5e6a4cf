// A function's stack: its last argument passed in HL instead of on the
// stack, its frame packed, its lowest frame word reached at the top.
#pragma once

#include "functions.h"

#include <string>
#include <vector>

namespace copt {

// After the rules: a function of the file whose every call is `push hl`
// `call F` followed by the drop of that word (`pop de` with DE not wanted,
// `inc sp` twice, or `ex (sp),hl` that pushes the result in its place) gets
// its last argument in HL. The push and the drop go from every call; the
// function keeps the value in BC, pushes it itself (on entry, or below its
// locals), or does not read it. A function whose stack it cannot follow is
// left as it is.
// Says what it did to each function in report.lines; returns the number of
// functions.
size_t passLastArgumentInHL(std::vector<std::string> &lines, FunctionReport &report);

// After the rules: in a function with a frame of the frame register, the
// bytes reserved for locals that nothing reads or writes any more (the local
// went to a register) are left out and the others packed, the word that
// gains most at the top of the stack at the bottom; with no local and no
// argument left there, the frame goes. Says what it did in report.lines;
// returns the number of functions.
size_t compactFrames(std::vector<std::string> &lines, FunctionReport &report);

// After the frames are packed: the lowest word of a frame is the top of the
// stack wherever nothing else is pushed; there its loads, stores and
// increments become `pop hl` `push hl`, `ex (sp),hl` and the like, and a
// frame that then reaches nothing else goes. Returns the number of
// functions.
size_t topOfStackWords(std::vector<std::string> &lines, FunctionReport &report);

} // namespace copt
