int from_lib_helper;
