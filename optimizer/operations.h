// Operations with a constant operand written in line.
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

} // namespace copt
