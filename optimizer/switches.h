// Switches whose case values are all bytes, dispatched by a block search.
#pragma once

#include <cstddef>
#include <set>
#include <string>
#include <vector>

namespace copt {

// In the functions named in `understood` (rewritten by the function pass,
// so their switches are the compiler's own): a `jp _case` whose table holds
// only values from 0 to 255 goes to `_cbyte`, and its table is written in
// that routine's form (a count, the values as bytes, the default and the
// code addresses). Returns the number of switches rewritten.
size_t byteSwitches(std::vector<std::string> &lines, const std::set<std::string> &understood);

} // namespace copt
