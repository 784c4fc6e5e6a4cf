int from_deeper;
