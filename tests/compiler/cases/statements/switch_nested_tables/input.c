int a, b;
f()
{
	switch (a) {
	case 1:
		switch (b) {
		case 7: ;
		}
	case 2: ;
	}
}
