/* Expanded lines are broken between tokens before they grow too long for the compiler. */
#define TEN(x) x x x x x x x x x x
int v = TEN(aaaaaaaaaa + bbbbbbbbbbbbbbbb +) "a string of forty characters, never cut";
