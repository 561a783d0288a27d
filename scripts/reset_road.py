#!/usr/bin/env python3
"""Checks that the reset's code reaches the disk by one road: the files listed in
scripts/reset_code.txt, as compiled here (a branch only Windows compiles is skipped), use no
Qt path class (QFileInfo, QDir, QFile, ...; the pure text functions QFile::encodeName,
QFile::decodeName, QDir::toNativeSeparators, QDir::fromNativeSeparators and QDir::cleanPath
aside), no std::filesystem or stream on a path, and call the system's file calls only through
the table of src/platform/syscalls.h (syscalls.cpp, the table itself, aside). Comments and
literals are not read. Lists every fault with its file and line and exits 1 if there is one; a
list that names a file that is not there is refused with exit 2. Changes nothing.
"""
import os
import re
import sys

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
LIST = "scripts/reset_code.txt"
# The table's own file: the one place the real calls are made.
TABLE_SOURCE = "src/platform/syscalls.cpp"

PURE = {"QFile::encodeName", "QFile::decodeName", "QDir::toNativeSeparators",
        "QDir::fromNativeSeparators", "QDir::cleanPath"}
QT_PATHS = re.compile(r"\b(QFileInfo|QFileInfoList|QDir|QDirIterator|QFile|QFileDevice|QSaveFile|"
                      r"QTemporaryDir|QTemporaryFile|QStorageInfo|QLockFile|QFileSystemWatcher)\b"
                      r"(\s*::\s*\w+)?")
STD_PATHS = re.compile(r"\bstd\s*::\s*(filesystem|fstream|ifstream|ofstream)\b|\bfopen\s*\(")
# A file call by name, not through the table (sys::calls.openat, say, is preceded by a dot).
LIBC = re.compile(r"(?<![\w.>])(?:::\s*)?(open|openat|creat|stat|lstat|fstat|fstatat|statx|access|"
                  r"faccessat|realpath|canonicalize_file_name|opendir|fdopendir|readdir|readlink|"
                  r"readlinkat|mkdir|mkdirat|rmdir|unlink|unlinkat|remove|rename|renameat|renameat2|"
                  r"chmod|fchmod|fchmodat|flock|statfs|fstatfs|nftw|ftw|scandir|glob)\s*\(")
CONDITION = re.compile(r"^\s*#\s*(if|ifdef|ifndef|elif|else|endif)\b(.*)$")
WINDOWS = re.compile(r"^\s*(defined\s*\(\s*_WIN32\s*\)|defined\s+_WIN32|_WIN32)\s*$")
NOT_WINDOWS = re.compile(r"^\s*!\s*(defined\s*\(\s*_WIN32\s*\)|defined\s+_WIN32|_WIN32)\s*$")


def code_only(text):
    """The text with comments, string and character literals blanked, lines kept."""
    out = []
    i, n = 0, len(text)
    while i < n:
        c = text[i]
        if text.startswith("//", i):
            j = text.find("\n", i)
            i = n if j < 0 else j
        elif text.startswith("/*", i):
            j = text.find("*/", i + 2)
            j = n if j < 0 else j + 2
            out.append("\n" * text.count("\n", i, j))
            i = j
        elif c == 'R' and text.startswith('R"', i):
            m = re.match(r'R"([^(]*)\(', text[i:])
            end = text.find(")" + m.group(1) + '"', i) if m else -1
            j = n if end < 0 else end + len(m.group(1)) + 2
            out.append('""' + "\n" * text.count("\n", i, j))
            i = j
        elif c in "\"'":
            j = i + 1
            while j < n and text[j] != c and text[j] != "\n":
                j += 2 if text[j] == "\\" else 1
            out.append(c + c)
            i = j + 1
        else:
            out.append(c)
            i += 1
    return "".join(out)


def compiled_lines(text):
    """(line number, line) of the lines compiled where _WIN32 is not defined: a branch taken
    only on Windows is left out, any other condition's branches are all kept."""
    stack = []  # per open #if: whether its current branch is skipped, and how its condition reads
    for number, line in enumerate(text.split("\n"), 1):
        m = CONDITION.match(line)
        if m:
            word, rest = m.group(1), m.group(2).strip()
            if word in ("if", "ifdef", "ifndef"):
                if word == "ifdef":
                    kind = "win" if rest == "_WIN32" else "other"
                elif word == "ifndef":
                    kind = "notwin" if rest == "_WIN32" else "other"
                else:
                    kind = "win" if WINDOWS.match(rest) else "notwin" if NOT_WINDOWS.match(rest) \
                        else "other"
                stack.append([kind == "win", kind])
            elif word == "elif" and stack:
                stack[-1] = [False, "other"]
            elif word == "else" and stack:
                kind = stack[-1][1]
                stack[-1][0] = kind == "notwin"
            elif word == "endif" and stack:
                stack.pop()
            continue
        if any(skipped for skipped, _ in stack):
            continue
        if re.match(r"^\s*#\s*include\b", line):
            continue
        yield number, line


def faults_in(path, text):
    faults = []
    for number, line in compiled_lines(code_only(text)):
        where = f"{path}:{number}: "
        for m in QT_PATHS.finditer(line):
            used = m.group(1) + re.sub(r"\s", "", m.group(2) or "")
            if used not in PURE:
                faults.append(where + f"{used}: a Qt path class, where the reset looks through "
                              "opened folders and the table of calls")
        for m in STD_PATHS.finditer(line):
            faults.append(where + f"{m.group(0).rstrip('(').strip()}: a path outside the table "
                          "of calls")
        if path != TABLE_SOURCE:
            for m in LIBC.finditer(line):
                faults.append(where + f"{m.group(1)}(): a file call outside the table of calls "
                              "(sys::calls)")
    return faults


def main():
    listed = []
    with open(os.path.join(ROOT, LIST), encoding="utf-8") as f:
        for number, line in enumerate(f, 1):
            line = line.strip()
            if line and not line.startswith("#"):
                listed.append((number, line))
    missing = [f"{LIST}:{n}: {p} is no file" for n, p in listed
               if not os.path.isfile(os.path.join(ROOT, p))]
    if missing:
        print("\n".join(missing), file=sys.stderr)
        return 2
    faults = []
    for _, path in listed:
        with open(os.path.join(ROOT, path), encoding="utf-8") as f:
            faults += faults_in(path, f.read())
    if faults:
        print("\n".join(faults))
        print(f"{len(faults)} faults: the reset reaches the disk otherwise than through the table")
        return 1
    print(f"All {len(listed)} files of the reset reach the disk through the table of calls.")
    return 0


if __name__ == "__main__":
    sys.exit(main())
