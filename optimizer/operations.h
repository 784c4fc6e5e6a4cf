// Operations with a constant operand written in line, and the jumps of the
// compiler's code straightened.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace copt {

// Writes in line the run-time operations whose right operand is a constant
// loaded just before the call (shifts, and, or, xor, multiplication, the
// negation and complement of a constant). Each keeps the contract of the
// routine it replaces: the registers the routine keeps are kept, and those
// it leaves with a known value (DE after a shift) get it. Returns the
// number of rewrites.
size_t inlineConstantOperations(std::vector<std::string> &lines);

// `ld hl,G` `push hl` ... `pop de` with G a constant or an address, and
// between them straight code that does not touch the stack and sets HL
// before it reads it: the lines between, then `ld de,G`. Returns the number
// of rewrites.
size_t popConstantsIntoDE(std::vector<std::string> &lines);

// `push hl` ... `pop de` with straight code between that neither touches
// the stack nor reads or sets DE: the word goes to DE at the push, by
// `ex de,hl` when the code between sets HL before reading it, else by
// `ld d,h` `ld e,l`. Returns the number of rewrites.
size_t popsIntoDE(std::vector<std::string> &lines);

// Threads jumps to jumps, turns a conditional jump over a jump into one
// jump, and removes jumps to the next line and the lines that no path
// reaches after an unconditional jump. Returns the number of rewrites.
size_t straightenJumps(std::vector<std::string> &lines);

// Moves a block of code that nothing runs into from above and that ends
// with a jump to a label nothing runs into from above either, to just
// before that label: the jump goes. Returns the number of blocks moved.
size_t placeBlocks(std::vector<std::string> &lines);

} // namespace copt
