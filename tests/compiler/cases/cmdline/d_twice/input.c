int x[A];
