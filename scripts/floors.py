#!/usr/bin/env python3
"""Checks that every file in src/ includes only its own floor and those below, and that a
feature includes another feature only for a window header or a hand-over header.

The floors, the window headers and the hand-over headers are read from scripts/floors.txt.
Every file under src/ is looked at: each C or C++ file (headers, relayed parts such as .hpp,
.inl and .ipp, and sources) is read for both forms of include, "..." and <...>; the few kinds
of files that hold no code are left unread; any other kind is reported, as is a file that lies
on no floor and an include whose name cannot be read (one made by a macro). Lists every fault,
naming the file, the line and the floor it breaks, and exits 1 if there is one. A table that
cannot be used as written (a rule missing, a floor named that no floor line has, a pattern that
takes no file, a line twice) is refused with exit 2, naming its line. Changes nothing.
"""
import fnmatch
import os
import re
import sys

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
TABLE = "scripts/floors.txt"

# What the preprocessor reads: every file of one of these kinds is checked, include by include.
HEADERS = (".h", ".hh", ".hpp", ".hxx", ".h++", ".inl", ".ipp", ".tpp", ".txx", ".inc")
SOURCES = HEADERS + (".c", ".cc", ".cpp", ".cxx", ".c++", ".m", ".mm")
# Files that hold no code and may lie among it; they are not read.
UNREAD = (".qrc", ".json", ".txt", ".md", ".cmake")

# `#include`, and the directives that include as it does; `%:` is the digraph of `#`.
DIRECTIVE = re.compile(r"^\s*(?:#|%:)\s*(include|include_next|import)\b(.*)$")
NAMED = re.compile(r'\s*(?:/\*.*?\*/\s*)*(?:"([^"]+)"|<([^>]+)>)')


class TableError(Exception):
    def __init__(self, faults):
        super().__init__("\n".join(faults))
        self.faults = faults


class Table:
    """The rules of scripts/floors.txt, each with the line it was written on."""

    def __init__(self):
        self.floors = []  # (line, number, name, patterns) in the order of the file
        self.features = None  # (line, number)
        self.windows = []  # (line, pattern)
        self.handovers = []  # (line, path)

    def floor_of(self, path):
        for _, number, name, patterns in self.floors:
            if any(fnmatch.fnmatchcase(path, p) for p in patterns):
                return number, name
        return None

    def is_window(self, path):
        return any(fnmatch.fnmatchcase(path, p) for _, p in self.windows)

    def is_handover(self, path):
        return any(path == p for _, p in self.handovers)


def read_table(path):
    """Reads the table as written; whether its rules can be used is judged by usable()."""
    lines = []
    with open(path, encoding="utf-8") as f:
        for number, raw in enumerate(f, 1):
            text = raw.split("#", 1)[0].rstrip()
            if not text.strip():
                continue
            if text[0].isspace():
                if not lines:
                    raise TableError([f"{TABLE}:{number}: a continued line with nothing before it"])
                lines[-1][1].extend(text.split())
            else:
                lines.append((number, text.split()))
    table, faults = Table(), []
    for number, words in lines:
        key, rest = words[0], words[1:]
        if key == "floor" and len(rest) >= 3 and rest[0].isdigit():
            table.floors.append((number, int(rest[0]), rest[1], rest[2:]))
        elif key == "features" and len(rest) == 1 and rest[0].isdigit():
            if table.features is not None:
                faults.append(f"{TABLE}:{number}: a second features line (the first is on line "
                              f"{table.features[0]})")
            else:
                table.features = (number, int(rest[0]))
        elif key == "window" and rest:
            table.windows.extend((number, p) for p in rest)
        elif key == "handover" and rest:
            table.handovers.extend((number, p) for p in rest)
        else:
            faults.append(f"{TABLE}:{number}: not a line this table knows: {' '.join(words)}")
    if faults:
        raise TableError(faults)
    return table


def once(entries, what, faults):
    """The (line, item) entries whose item was not written on an earlier line; each repeat is a fault."""
    seen, kept = {}, []
    for line, item in entries:
        if item in seen:
            faults.append(f"{TABLE}:{line}: {what} {item} is written twice (also on line {seen[item]})")
            continue
        seen[item] = line
        kept.append((line, item))
    return kept


def usable(table, sources):
    """Refuses every rule that would quietly check less than it says: a floor, window or
    hand-over that takes no file of src/, a floor or pattern written twice, a missing or unknown
    floor of the features. Raises TableError listing them."""
    faults = []
    if not table.floors:
        faults.append(f"{TABLE}: no floor lines")
    numbers = {n for _, n in once(((line, n) for line, n, _, _ in table.floors), "floor", faults)}
    once(((line, name) for line, _, name, _ in table.floors), "the floor name", faults)
    floor_lines = {line: (number, name) for line, number, name, _ in table.floors}
    written = ((line, pattern) for line, _, _, patterns in table.floors for pattern in patterns)
    for line, pattern in once(written, "the pattern", faults):
        number, name = floor_lines[line]
        # A file belongs to the first floor line that matches it: a pattern that is the
        # first match of no file puts nothing on its floor.
        if not any(fnmatch.fnmatchcase(s, pattern) for s in sources):
            faults.append(f"{TABLE}:{line}: the pattern {pattern} of floor {number} ({name}) "
                          f"matches no source file in src/")
        elif not any(fnmatch.fnmatchcase(s, pattern) and table.floor_of(s)[0] == number
                     for s in sources):
            faults.append(f"{TABLE}:{line}: the pattern {pattern} of floor {number} ({name}) "
                          f"matches only files an earlier floor line takes")
    if table.features is None:
        faults.append(f"{TABLE}: no features line: without it no feature is kept out of another")
    elif table.features[1] not in numbers:
        faults.append(f"{TABLE}:{table.features[0]}: features {table.features[1]} names a floor "
                      f"no floor line has")
    if faults:
        # The window and hand-over rules are judged against the floor of the features, which
        # needs the floors to stand first.
        raise TableError(faults)
    on_features = [s for s in sources if (table.floor_of(s) or (None,))[0] == table.features[1]]
    for line, pattern in once(table.windows, "the window pattern", faults):
        matched = [s for s in sources if fnmatch.fnmatchcase(s, pattern)]
        if not any(s in on_features for s in matched):
            faults.append(f"{TABLE}:{line}: the window pattern {pattern} matches no header on "
                          f"the floor of the features")
        for source in matched:
            if not source.endswith(HEADERS):
                faults.append(f"{TABLE}:{line}: the window pattern {pattern} matches {source}, "
                              f"which is no header")
    for line, path in once(table.handovers, "the hand-over header", faults):
        if path not in sources:
            faults.append(f"{TABLE}:{line}: the hand-over header {path} is no source file in src/")
        elif path not in on_features:
            faults.append(f"{TABLE}:{line}: the hand-over header {path} does not lie on the "
                          f"floor of the features")
        elif not path.endswith(HEADERS):
            faults.append(f"{TABLE}:{line}: the hand-over header {path} is no header")
    if faults:
        raise TableError(faults)


def feature_of(path):
    """The folder of src/ a file lies in: its feature on the floor of features."""
    return path.split("/")[1]


def resolve(source, include, quoted):
    """The project file an include names, as a path from the project folder, or None for a
    header from elsewhere (the system's, Qt's, a generated one). Like the compiler, a quoted
    include is looked for in the including file's folder first, then in src/, the include
    folder of every library; an include in angle brackets only in src/."""
    bases = (os.path.dirname(source), "src") if quoted else ("src",)
    for base in bases:
        candidate = os.path.normpath(os.path.join(ROOT, base, include))
        if os.path.isfile(candidate):
            return os.path.relpath(candidate, ROOT).replace(os.sep, "/")
    return None


def files_in_src():
    """Every file under src/, as a path from the project folder."""
    for folder, dirs, files in os.walk(os.path.join(ROOT, "src"), followlinks=True):
        dirs.sort()
        for name in sorted(files):
            yield os.path.relpath(os.path.join(folder, name), ROOT).replace(os.sep, "/")


def directives(path):
    """(line number, directive, the rest of it) for every include-like directive of a file,
    with the lines a backslash continues joined as the preprocessor joins them."""
    with open(os.path.join(ROOT, path), encoding="utf-8-sig", errors="surrogateescape") as f:
        logical, first = "", None
        for number, line in enumerate(f, 1):
            line = line.rstrip("\r\n")
            if first is None:
                first = number
            if line.endswith("\\"):
                logical += line[:-1]
                continue
            match = DIRECTIVE.match(logical + line)
            if match:
                yield first, match.group(1), match.group(2)
            logical, first = "", None
        if first is not None:
            match = DIRECTIVE.match(logical)
            if match:
                yield first, match.group(1), match.group(2)


def check():
    table = read_table(os.path.join(ROOT, TABLE))
    sources, faults = [], []
    for path in files_in_src():
        if path.endswith(SOURCES):
            sources.append(path)
        elif not path.endswith(UNREAD):
            faults.append(f"{path}: a file of a kind floors.py does not know: name its suffix "
                          f"among the SOURCES it reads or the UNREAD it leaves")
    usable(table, sources)
    features = table.features[1]
    for source in sources:
        own = table.floor_of(source)
        if own is None:
            faults.append(f"{source}: lies on no floor of {TABLE}")
            continue
        for line_number, directive, rest in directives(source):
            named = NAMED.match(rest)
            if not named:
                faults.append(f"{source}:{line_number}: #{directive}{rest}: an include whose "
                              f"name floors.py cannot read; write the name in \"\" or <>")
                continue
            quoted = named.group(1) is not None
            include = named.group(1) if quoted else named.group(2)
            target = resolve(source, include, quoted)
            if target is None or not target.startswith("src/"):
                continue
            spelled = f'"{include}"' if quoted else f"<{include}>"
            where = f"{source}:{line_number}: #{directive} {spelled}"
            theirs = table.floor_of(target)
            if theirs is None:
                faults.append(f"{where}: {target} lies on no floor of {TABLE}")
            elif theirs[0] > own[0]:
                faults.append(f"{where} climbs from floor {own[0]} ({own[1]}) "
                              f"to floor {theirs[0]} ({theirs[1]})")
            elif (own[0] == theirs[0] == features and feature_of(source) != feature_of(target)
                  and not table.is_handover(target) and not table.is_window(target)):
                faults.append(f"{where}: feature {feature_of(source)} includes feature "
                              f"{feature_of(target)} (floor {own[0]}, {own[1]}) for neither "
                              f"a window header nor a hand-over header of {TABLE}")
    return len(sources), faults


def main(argv):
    if argv not in ([], ["--check"]):
        print("usage: python3 scripts/floors.py [--check]", file=sys.stderr)
        return 2
    try:
        count, faults = check()
    except TableError as error:
        print(f"floors.py: {TABLE} cannot be used as written:", file=sys.stderr)
        for fault in error.faults:
            print(f"  {fault}", file=sys.stderr)
        return 2
    except OSError as error:
        print(f"floors.py: {error}", file=sys.stderr)
        return 2
    if faults:
        print(f"What breaks the floors of {TABLE}:", file=sys.stderr)
        for fault in faults:
            print(f"  {fault}", file=sys.stderr)
        return 1
    print(f"All {count} source files in src/ keep to their floors.")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
