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

// Turns a loop that runs two jumps a round, `L: test; jp cc,X; body; jp L`
// with a straight test, so that it runs one: `jp L; B: body; L: test;
// jp !cc,B`, then X or a jump to it. Returns the number of loops turned.
size_t rotateLoops(std::vector<std::string> &lines);

// Writes `jr` for a `jp` or `jp z|nz|c|nc` to a label of the same
// function that it surely reaches, counting the bytes between by upper
// bounds. Returns the number of jumps made short.
size_t shortenJumps(std::vector<std::string> &lines);

} // namespace copt
