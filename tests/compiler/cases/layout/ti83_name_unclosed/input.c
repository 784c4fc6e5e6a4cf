#name "Open ended  
int x;
