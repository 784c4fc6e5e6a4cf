// A word of the frame kept in DE.
#pragma once

#include <cstddef>
#include <set>
#include <string>
#include <vector>

namespace copt {

// In each function named in `understood` that has an IX frame: the word of
// the frame reached most often (in loops above all) lives in DE where DE
// is free for it (nothing else held in DE is wanted while the word is, and
// no call comes while it is wanted); every access of it becomes a register
// operation. Returns the number of functions changed.
size_t keepFrameWordInDE(std::vector<std::string> &lines, const std::set<std::string> &understood);

} // namespace copt
