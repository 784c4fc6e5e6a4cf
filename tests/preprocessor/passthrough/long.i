int v = aaaaaaaaaa + bbbbbbbbbbbbbbbb + aaaaaaaaaa + bbbbbbbbbbbbbbbb + aaaaaaaaaa + bbbbbbbbbbbbbbbb + aaaaaaaaaa +
bbbbbbbbbbbbbbbb + aaaaaaaaaa + bbbbbbbbbbbbbbbb + aaaaaaaaaa + bbbbbbbbbbbbbbbb + aaaaaaaaaa + bbbbbbbbbbbbbbbb +
aaaaaaaaaa + bbbbbbbbbbbbbbbb + aaaaaaaaaa + bbbbbbbbbbbbbbbb + aaaaaaaaaa + bbbbbbbbbbbbbbbb +
"a string of forty characters, never cut";
