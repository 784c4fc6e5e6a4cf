/* expect: 14 */
/* Fourteen nested loops and switches, the most the loop stack holds. */
main()
{
	int i, n;
	n = 0;
	for (i = 0; i < 1; i++) {
		switch (i) {
			case 0:
			for (i = 0; i < 1; i++) {
				switch (i) {
					case 0:
					for (i = 0; i < 1; i++) {
						switch (i) {
							case 0:
							for (i = 0; i < 1; i++) {
								switch (i) {
									case 0:
									for (i = 0; i < 1; i++) {
										switch (i) {
											case 0:
											for (i = 0; i < 1; i++) {
												switch (i) {
													case 0:
													for (i = 0; i < 1; i++) {
														switch (i) {
															case 0:
															n = 14;
														}
													}
												}
											}
										}
									}
								}
							}
						}
					}
				}
			}
		}
	}
	return n;
}
