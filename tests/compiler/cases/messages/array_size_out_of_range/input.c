int big[70000];
