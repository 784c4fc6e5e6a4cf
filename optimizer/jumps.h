// The jumps of the compiler's code: straightened, blocks placed where a jump
// to them goes, loops turned so that each round runs one jump, and jumps
// that surely reach written short.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace copt {

// Threads jumps to jumps, turns a conditional jump over a jump into one
// jump, and removes jumps to the next line and the lines that no path
// reaches after an unconditional jump. Returns the number of rewrites.
size_t straightenJumps(std::vector<std::string> &lines);

// Moves a block of code that nothing runs into from above and that ends
// with a jump to a label nothing runs into from above either, to just
// before that label: the jump goes. Returns the number of blocks moved.
size_t placeBlocks(std::vector<std::string> &lines);

} // namespace copt
