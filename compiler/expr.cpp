#include "expr.h"

void expression(int) {}
int heir1(lvrec *) { return 0; }
int heir1a(lvrec *) { return 0; }
int heir1b(lvrec *) { return 0; }
int heir1c(lvrec *) { return 0; }
int heir2(lvrec *) { return 0; }
int heir3(lvrec *) { return 0; }
int heir4(lvrec *) { return 0; }
int heir5(lvrec *) { return 0; }
int heir6(lvrec *) { return 0; }
int heir7(lvrec *) { return 0; }
int heir8(lvrec *) { return 0; }
int heir9(lvrec *) { return 0; }
int heir10(lvrec *) { return 0; }
int heir11(lvrec *) { return 0; }
int dbltest(lvrec *, lvrec *) { return 0; }
void result(lvrec *, lvrec *) {}
void needlval() {}
