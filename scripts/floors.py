#!/usr/bin/env python3
"""Checks that every file in src/ includes only its own floor and those below, and that a
feature includes another feature only for a window header or a hand-over header.

The floors, the window headers and the hand-over headers are read from scripts/floors.txt.
Lists every include that breaks them, naming the file, the include and the floor it breaks,
and exits non-zero if there is one. Changes nothing.
"""
import fnmatch
import os
import re
import sys

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
TABLE = "scripts/floors.txt"
INCLUDE = re.compile(r'^\s*#\s*include\s*"([^"]+)"')


class TableError(Exception):
    pass


def read_table(path):
    """Returns (floors, features floor, window patterns, hand-over paths); floors is a list of
    (number, name, patterns) in the order of the file."""
    lines = []
    with open(path, encoding="utf-8") as f:
        for number, raw in enumerate(f, 1):
            text = raw.split("#", 1)[0].rstrip()
            if not text.strip():
                continue
            if text[0].isspace():
                if not lines:
                    raise TableError(f"{TABLE}:{number}: a continued line with nothing before it")
                lines[-1][1].extend(text.split())
            else:
                lines.append((number, text.split()))
    floors, features, windows, handovers = [], None, [], []
    for number, words in lines:
        key, rest = words[0], words[1:]
        if key == "floor" and len(rest) >= 3 and rest[0].isdigit():
            floors.append((int(rest[0]), rest[1], rest[2:]))
        elif key == "features" and len(rest) == 1 and rest[0].isdigit():
            features = int(rest[0])
        elif key == "window" and rest:
            windows.extend(rest)
        elif key == "handover" and rest:
            handovers.extend(rest)
        else:
            raise TableError(f"{TABLE}:{number}: not a line this table knows: {' '.join(words)}")
    if not floors:
        raise TableError(f"{TABLE}: no floors")
    return floors, features, windows, handovers


def floor_of(path, floors):
    for number, name, patterns in floors:
        if any(fnmatch.fnmatchcase(path, p) for p in patterns):
            return number, name
    return None


def feature_of(path):
    """The folder of src/ a file lies in: its feature on the floor of features."""
    return path.split("/")[1]


def resolve(source, include):
    """The project file an include names, as a path from the project folder, or None for a
    header from elsewhere. Like the compiler, the including file's folder is looked in first."""
    for base in (os.path.dirname(source), "src"):
        candidate = os.path.normpath(os.path.join(base, include))
        if os.path.isfile(os.path.join(ROOT, candidate)):
            return candidate.replace(os.sep, "/")
    return None


def sources():
    for folder, dirs, files in os.walk(os.path.join(ROOT, "src")):
        dirs.sort()
        for name in sorted(files):
            if name.endswith((".h", ".cpp")):
                yield os.path.relpath(os.path.join(folder, name), ROOT).replace(os.sep, "/")


def check():
    floors, features, windows, handovers = read_table(os.path.join(ROOT, TABLE))
    for path in handovers:
        if not os.path.isfile(os.path.join(ROOT, path)):
            raise TableError(f"{TABLE}: the hand-over header {path} does not exist")
    faults = []
    count = 0
    for source in sources():
        count += 1
        own = floor_of(source, floors)
        if own is None:
            faults.append(f"{source}: lies on no floor of {TABLE}")
            continue
        with open(os.path.join(ROOT, source), encoding="utf-8") as f:
            for line_number, line in enumerate(f, 1):
                match = INCLUDE.match(line)
                if not match:
                    continue
                include = match.group(1)
                target = resolve(source, include)
                if target is None or not target.startswith("src/"):
                    continue
                where = f'{source}:{line_number}: #include "{include}"'
                theirs = floor_of(target, floors)
                if theirs is None:
                    faults.append(f"{where}: {target} lies on no floor of {TABLE}")
                elif theirs[0] > own[0]:
                    faults.append(f"{where} climbs from floor {own[0]} ({own[1]}) "
                                  f"to floor {theirs[0]} ({theirs[1]})")
                elif (own[0] == theirs[0] == features and feature_of(source) != feature_of(target)
                      and target not in handovers
                      and not any(fnmatch.fnmatchcase(target, p) for p in windows)):
                    faults.append(f"{where}: feature {feature_of(source)} includes feature "
                                  f"{feature_of(target)} (floor {own[0]}, {own[1]}) for neither "
                                  f"a window header nor a hand-over header of {TABLE}")
    return count, faults


def main(argv):
    if argv not in ([], ["--check"]):
        print("usage: python3 scripts/floors.py [--check]", file=sys.stderr)
        return 2
    try:
        count, faults = check()
    except (OSError, TableError) as error:
        print(f"floors.py: {error}", file=sys.stderr)
        return 2
    if faults:
        print(f"Includes that break the floors of {TABLE}:", file=sys.stderr)
        for fault in faults:
            print(f"  {fault}", file=sys.stderr)
        return 1
    print(f"All {count} source files in src/ keep to their floors.")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
