#include "an_include_file_whose_name_is_long_too.h"
int x;
