/* Conditional groups and #if expressions. */
#define ONE 1
#define ZERO 0
#define EXPR (ONE + 2 * 3)
#define FN(x) (x)

#if ONE
int if_one;
#endif
#if ZERO
int if_zero;
#else
int else_zero;
#endif
#if EXPR == 7 && defined ONE && defined(ZERO) && !defined NOTHING
int expr_ok;
#endif
#if UNDEFINED_NAME == 0 && !UNDEFINED_NAME
int undefined_is_zero;
#endif
#if 'A' == 65 && '\n' == 10 && '\x41' == 'A' && '\101' == 65 && '\377' < 0 && 'ab' == 24930
int chars_ok;
#endif
#if 0x10 == 16 && 010 == 8 && 10u == 10 && 0xFFFFFFFFFFFFFFFF == -1 && -1 < 0 && -1 > 0u
int numbers_ok;
#endif
#if (2 || 1/0) && !(0 && 1/0) && (1 ? 2 : 1/0) == 2
int short_circuit_ok;
#endif
#if (7 / 2) == 3 && (-7 / 2) == -3 && (-7 % 2) == -1 && (1 << 4) == 16 && (-16 >> 2) == -4
int arithmetic_ok;
#endif
#if (5 & 3) == 1 && (5 | 3) == 7 && (5 ^ 3) == 6 && ~0 == -1 && (3 > 2) + (2 >= 2) + (1 <= 0) == 2
int bits_ok;
#endif
#if FN(3) == 3 && (ONE, 2) == 2
int function_in_if;
#endif

#ifdef ONE
#  ifdef ZERO
int nested_both;
#  else
int nested_wrong;
#  endif
#  ifndef NOTHING
int ifndef_ok;
#  endif
#else
#  error not reached
#endif

#if 0
#  if garbage ((( here
#  error not reached
#  else
#  endif
#  include "does-not-exist.h"
#  bogus directive
   a lone ' apostrophe and a lone " quote in skipped text
#elif 1
int elif_taken;
#elif 1/0
int elif_not_evaluated;
#else
int else_not_taken;
#endif

#if ZERO
#elif ZERO
#elif EXPR > 6
int second_elif;
#endif

#define DEFINED_LATER
#ifdef DEFINED_LATER
int defined_later;
#endif
#undef DEFINED_LATER
#ifndef DEFINED_LATER
int undefined_again;
#endif
#ifdef Z80
int z = Z80 + brennc;
#endif
