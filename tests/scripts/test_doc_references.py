#!/usr/bin/env python3
"""Every promise of docs/*.md names the tests that keep it, as
[dir/test_file.cpp `testName`, `other`; dir/other_file.cpp `name`].
Checks that each file named lies under tests/ and that each name is a test
function of that file, so that a renamed or removed test cannot leave a
promise standing on nothing. Exits non-zero naming every broken reference."""
import pathlib
import re
import sys

root = pathlib.Path(__file__).resolve().parents[2]
tests = root / "tests"
broken = []
checked = 0
for doc in sorted((root / "docs").glob("*.md")):
    text = doc.read_text(encoding="utf-8")
    for bracket in re.findall(r"\[([^\]]*?\.cpp[^\]]*)\]", text, re.S):
        for part in " ".join(bracket.split()).split(";"):
            m = re.match(r"\s*`?([\w/]+\.cpp)`?\s*(.*)", part)
            if not m:
                broken.append(f"{doc.name}: cannot read the reference [{part.strip()}]")
                continue
            file, rest = m.groups()
            source = tests / file
            names = re.findall(r"`(\w+)`", rest)
            if not source.is_file():
                broken.append(f"{doc.name}: no test file tests/{file}")
                continue
            if not names:
                broken.append(f"{doc.name}: [{part.strip()}] names no test")
            code = source.read_text(encoding="utf-8")
            for name in names:
                checked += 1
                if not re.search(r"\bvoid\s+" + re.escape(name) + r"\s*\(\s*\)", code):
                    broken.append(f"{doc.name}: tests/{file} has no test {name}")
for line in broken:
    print(line)
if checked == 0:
    print("no test references found in docs/")
    sys.exit(1)
print(f"{checked} test references checked, {len(broken)} broken")
sys.exit(1 if broken else 0)
