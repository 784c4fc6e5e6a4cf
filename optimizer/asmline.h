// The lines of the compiler's assembly as copt sees them: their text without
// comments and extra blanks, the label a line defines, and what an
// instruction reads, writes and where it goes.
#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

namespace copt {

// Register bits: one per 8-bit register; the flags in two parts, the carry
// (RCY) and the others (RF: sign, zero, half carry, parity, subtract), since
// many instructions set one part whole and leave the other. "f" is both.
constexpr unsigned RA = 1, RF = 2, RB = 4, RC = 8, RD = 16, RE = 32, RH = 64, RL = 128, RCY = 256,
                   RALL = 511;

// What a function's return reads: the result in HL, and BC, which a caller
// may keep a local in (every function the optimizer rewrites keeps it).
constexpr unsigned RRETURN = RH | RL | RB | RC;

// The bits of a register or pair name ("a", "hl", ...), 0 for anything else.
unsigned regBits(const std::string &r);

std::string lower(std::string s);
std::string trim(const std::string &s);
bool labelChar(char c);

// The text of a line without its comment, with white space cut to single
// blanks and none around commas: "\tld\thl,2\t;-2" gives "ld hl,2". Empty for
// blank lines and comment lines.
std::string keyOf(const std::string &line);

// A line of code as the compiler writes it: a tab, the mnemonic, a tab and
// the operands ("\tld\thl,2").
std::string instr(const std::string &mnemonic, const std::string &operands = "");

// The instruction with the label that `line` defines, if any.
std::string withLabel(const std::string &line, const std::string &instruction);

// An indexed operand: "(ix+4)", "(iy-2)".
std::string indexed(const std::string &reg, long d);

// The label defined by a line (one that starts in column 1), or "".
std::string labelOf(const std::string &line);

// The names an instruction uses as operands (labels, and registers too).
std::vector<std::string> namesIn(const std::string &instruction);

// The end of the piece of `lines` that starts at line i: the next line whose
// label is not one the compiler makes up (a function's pieces run to the next
// function).
size_t pieceEnd(const std::vector<std::string> &lines, size_t i);

// Is `label` one the compiler makes up (`_` and digits), not a function's?
bool compilerLabel(const std::string &label);

// The instruction of a line: its key without the label.
std::string instructionOf(const std::string &line);

// The operands of an instruction's operand text, split at top-level commas.
std::vector<std::string> splitOperands(const std::string &s);

enum class Flow { Next, Jump, CondJump, Return, CondReturn, Unknown };

struct Effect {
  unsigned reads = 0;
  unsigned writes = 0; // set whole, whatever they held
  Flow flow = Flow::Next;
  std::string target; // of a jump
};

// What an instruction (a line's instructionOf) does to the registers, and
// where control goes after it.
Effect effectOf(const std::string &instruction);

// Names the functions of the file that never read A, so that a call of one
// reads no register (see effectOf).
void setCallsIgnoringA(std::set<std::string> names);

// Names the functions of the file that take their last argument in HL, so
// that a call of one reads HL.
void setCallsTakingHL(std::set<std::string> names);

// Can the registers of `mask` be read at line `start` of `lines`, on some
// path, before they are set? Paths are followed through jumps to the labels
// of `labelAt` (a label's line); anything else counts as a read.
bool readBeforeSet(const std::vector<std::string> &lines,
                   const std::map<std::string, size_t> &labelAt, size_t start, unsigned mask);

// The size in bytes of an instruction (a line's instructionOf): exact, or
// an upper bound (4, the longest) with `exact` false for a form it does not
// know; -1 for a directive or a mnemonic whose size it cannot tell.
int instructionSize(const std::string &instruction, bool &exact);

// Where a jump to "$+N" lands: N; -1 for any other use of "$".
int skipLength(const std::string &instruction);

// The line where the jump "$+N" of line i lands, counting exact sizes; or
// SIZE_MAX when it cannot be told.
size_t skipTarget(const std::vector<std::string> &lines, size_t i);

// Is `name` a routine of the run-time file, with a known register contract?
bool isRuntimeRoutine(const std::string &name);

} // namespace copt
