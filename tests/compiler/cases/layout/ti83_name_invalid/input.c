#name int y;
