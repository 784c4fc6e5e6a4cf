#pragma once
#define ONCE 5
int from_once;
