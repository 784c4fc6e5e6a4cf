int xС;
char ту;
