#!/usr/bin/env python3
"""Runs scripts/reset_road.py on small trees built in a temporary folder, one a row, each with a
copy of the script and a list of the reset's files beside it, and compares its verdict with the
one expected: the exit code and the words its output must hold."""
import os
import unittest

from script_trees import assert_verdicts, verdict

SCRIPT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "reset_road.py")

LIST = "# the reset's files\nsrc/reset.cpp\nsrc/platform/syscalls.cpp\n"

# A reset that keeps to the road: the table, pure text functions of Qt's path classes, names
# in comments and literals, and a branch only Windows compiles.
CLEAN = """\
#include <QDir>
#include <QFileInfo>
// QFileInfo(path).exists() would look around the table.
bool here(int dirFd, const QString& name)
{
    struct stat st {};
    const QByteArray bytes = QFile::encodeName(QDir::cleanPath(name));
    qDebug() << "QDir(\\"x\\") std::filesystem::exists lstat(";
    /* QFileInfo
       ::lstat(x) */
    return sys::calls.fstatat(dirFd, bytes.constData(), &st, 0) == 0 && QDir::toNativeSeparators(name).size();
}
#ifdef _WIN32
bool there(const QString& p) { return QFileInfo::exists(p); }
#elif defined(__APPLE__)
#else
int opened() { return sys::calls.open("/", 0); }
#endif
#ifndef _WIN32
int kept() { return 0; }
#else
bool gone(const QString& p) { return QDir(p).exists() && ::access("x", 0) == 0; }
#endif
"""
TABLE = "int realOpen(const char* p) { return ::open(p, 0); }\n"
TREE = {"src/reset.cpp": CLEAN, "src/platform/syscalls.cpp": TABLE}

PASS, FAIL, REFUSED = 0, 1, 2


def adding(line):
    return {"src/reset.cpp": CLEAN + line + "\n"}


END = CLEAN.count("\n") + 1

ROWS = [
    ("the tree as it stands", {}, LIST, PASS, ["All 2 files"]),
    ("QFileInfo", adding("bool e(const QString& p) { return QFileInfo(p).isDir(); }"), LIST, FAIL,
     [f"src/reset.cpp:{END}: QFileInfo: a Qt path class"]),
    ("a static function of QFile that looks at the disk",
     adding("bool e(const QString& p) { return QFile::exists(p); }"), LIST, FAIL,
     [f"src/reset.cpp:{END}: QFile::exists: a Qt path class"]),
    ("QDir's entry list", adding("auto l = QDir(p).entryList();"), LIST, FAIL, ["QDir: a Qt path class"]),
    ("std::filesystem", adding("bool e = std::filesystem::exists(p);"), LIST, FAIL,
     [f"src/reset.cpp:{END}: std::filesystem: a path outside the table"]),
    ("a libc call by name", adding("int r = ::lstat(p, &st);"), LIST, FAIL,
     [f"src/reset.cpp:{END}: lstat(): a file call outside the table"]),
    ("a libc call without its colons", adding("int r = openat(d, n, 0);"), LIST, FAIL,
     ["openat(): a file call outside the table"]),
    ("a path class in the branch compiled here of #ifndef _WIN32",
     {"src/reset.cpp": CLEAN + "#ifndef _WIN32\nauto i = QFileInfo(p);\n#endif\n"}, LIST, FAIL,
     [f"src/reset.cpp:{END + 1}: QFileInfo"]),
    ("a path class under another condition counts",
     {"src/reset.cpp": CLEAN + "#ifdef __linux__\nauto i = QStorageInfo(p);\n#endif\n"}, LIST, FAIL,
     [f"src/reset.cpp:{END + 1}: QStorageInfo"]),
    ("the table's own file calls the system", {}, LIST, PASS, ["All 2 files"]),
    ("a table's file that is not the table's", {"src/other.cpp": TABLE}, LIST + "src/other.cpp\n", FAIL,
     ["src/other.cpp:1: open(): a file call outside the table"]),
    ("a listed file that is not there", {}, LIST + "src/gone.cpp\n", REFUSED,
     ["scripts/reset_code.txt:4: src/gone.cpp is no file"]),
]


class ResetRoadTest(unittest.TestCase):
    def test_verdicts(self):
        assert_verdicts(self, ROWS, lambda files, listing: verdict(
            SCRIPT, "reset_code.txt", listing, {**TREE, **files}))


if __name__ == "__main__":
    unittest.main()
