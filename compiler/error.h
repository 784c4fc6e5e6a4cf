// Error reports: on standard output and in the assembly file.
#pragma once

void error(const char *ptr);
void doerror(const char *ptr);
