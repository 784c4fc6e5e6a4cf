int a, b;
f()
{
	switch (a) {
	case 1: case 2: case 3: case 4: case 5: ;
	}
}
