#!/usr/bin/env python3
"""Runs scripts/reset_road.py on small trees built in a temporary folder, one a row, each with a
copy of the script and a list of the reset's files beside it, and compares its verdict with the
one expected: the exit code and the words its output must hold. The last rows run it on the
reset's own files, as they stand and with one call added."""
import os
import re
import unittest

from script_trees import assert_verdicts, verdict

SCRIPT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "reset_road.py")
ROOT = os.path.normpath(os.path.join(os.path.dirname(SCRIPT), ".."))

LIST = "# the reset's files\nsrc/reset.cpp\nsrc/platform/syscalls.h\nsrc/platform/syscalls.cpp\n"

TABLE_H = """\
#pragma once
#include <sys/stat.h>
namespace platform::sys {
struct Calls {
    int (*openat)(int dirFd, const char* name, int flags);
    int (*fstatat)(int dirFd, const char* name, struct stat* st, int flags);
    int (*unlinkat)(int dirFd, const char* name, int flags);
};
extern Calls calls;
}
"""
TABLE_CPP = """\
#include "platform/syscalls.h"
#include <fcntl.h>
#include <unistd.h>
namespace platform::sys {
Calls calls = {[](int d, const char* n, int f) { return ::openat(d, n, f); }, ::fstatat, &::unlinkat};
}
"""

# A reset that keeps to the road: the table, pure text functions of Qt's path classes, the
# system's types and constants, a descriptor given back, names in comments and literals (raw,
# prefixed, with quotes inside), a comment continued on the next line, digit separators, and
# branches only Windows compiles.
CLEAN = """\
#include "platform/syscalls.h"
#include <QDir>
#include <QFile>
#include <fcntl.h>
#include <unistd.h>
// QFileInfo(path).exists() would look around the table. \\
   ::unlink(path) too.
namespace platform {
constexpr int kTries = 1'000'000;
bool here(int dirFd, const QString& name)
{
    struct stat st {};
    const QByteArray bytes = QFile::encodeName(QDir::cleanPath(name));
    qDebug() << "QDir(\\"x\\") std::filesystem::exists lstat(" << u8R"x(::unlink(")x" << L'\\'';
    /* QFileInfo
       ::lstat(x) */
    const char quote = '"';
    return quote && sys::calls.fstatat(dirFd, bytes.constData(), &st, 0) == 0 && S_ISDIR(st.st_mode);
}
int removed(int dirFd, const QByteArray& name)
{
    const int fd = sys::calls.openat(dirFd, name.constData(), O_RDONLY | O_CLOEXEC), tries = kTries;
    if (fd < 0 || tries < 0)
        return errno;
    ::close(fd);
    return sys::calls.unlinkat(dirFd, name.constData(), 0) == 0 ? 0 : errno;
}
}
#ifdef _WIN32
bool there(const QString& p) { return QFileInfo::exists(p); }
#elif defined(__APPLE__)
#else
int opened() { return sys::calls.openat(AT_FDCWD, "/", kTries > 0 ? O_RDONLY : 0); }
#endif
#ifndef _WIN32
int kept() { return 0; }
#else
bool gone(const QString& p) { return QDir(p).exists() && ::access("x", 0) == 0; }
#endif
"""
TREE = {"src/reset.cpp": CLEAN, "src/platform/syscalls.h": TABLE_H,
        "src/platform/syscalls.cpp": TABLE_CPP}

PASS, FAIL, REFUSED = 0, 1, 2


def adding(body, includes=""):
    """The clean reset with a function of that body added, at line END (END + 1 with an include
    added)."""
    return {"src/reset.cpp": includes + CLEAN + f"int added(const char* p, int d) {{ {body} }}\n"}


END = CLEAN.count("\n") + 1

# A helper the reset calls, from a file that is not listed.
HELPER_H = "#pragma once\n#include <QString>\nbool stillThere(const QString& path);\n"
HELPER_CPP = ('#include "helper.h"\n#include <QFileInfo>\n'
              "bool stillThere(const QString& path) { return QFileInfo::exists(path); }\n")
INLINE_HELPER_H = ("#pragma once\n#include <QFileInfo>\n"
                   "inline bool stillThere(const QString& path) { return QFileInfo::exists(path); }\n")
WITH_HELPER = '#include "helper.h"\n'
CALLS_HELPER = "return stillThere(QString::fromUtf8(p)) ? d : 0;"


def system_call(name):
    return f"{name}: a system call outside the table"


ROWS = [
    ("the tree as it stands", {}, LIST, PASS, ["All 3 files"]),
    # The system's file calls, however they are spelled.
    ("::chdir", adding("return ::chdir(p);"), LIST, FAIL,
     [f"src/reset.cpp:{END}: ::{system_call('chdir')}"]),
    ("::linkat", adding("return ::linkat(d, p, d, \"b\", 0);"), LIST, FAIL,
     [f"src/reset.cpp:{END}: ::{system_call('linkat')}"]),
    ("::truncate", adding("return ::truncate(p, 0);"), LIST, FAIL, [f"::{system_call('truncate')}"]),
    ("open64", adding("return open64(p, O_RDONLY);"), LIST, FAIL,
     [f"src/reset.cpp:{END}: {system_call('open64')}"]),
    ("lstat64", adding("struct stat64 st; return lstat64(p, &st);"), LIST, FAIL,
     [f"src/reset.cpp:{END}: {system_call('lstat64')}"]),
    ("::lstat", adding("struct stat st; return ::lstat(p, &st);"), LIST, FAIL, [f"::{system_call('lstat')}"]),
    ("openat without its colons", adding("return openat(d, p, 0);"), LIST, FAIL, [system_call("openat")]),
    ("a system call by its number", adding("return syscall(SYS_unlinkat, d, p, 0);", "#include <sys/syscall.h>\n"),
     LIST, FAIL, [system_call("syscall")]),
    ("a system call taken as an address", adding("auto gone = &::unlinkat; return gone(d, p, 0);"), LIST, FAIL,
     [f"src/reset.cpp:{END}: ::{system_call('unlinkat')}"]),
    ("a system call as a value, without its colons",
     adding("int (*gone)(int, const char*, int) = unlinkat; return gone(d, p, 0);"), LIST, FAIL,
     [system_call("unlinkat")]),
    ("a process started by system()", adding("return system(\"rm -rf x\");"), LIST, FAIL, [system_call("system")]),
    ("std::system", adding("return std::system(p);"), LIST, FAIL, ["std::system: a name of the standard library"]),
    ("std::filesystem", adding("return std::filesystem::exists(p);"), LIST, FAIL,
     [f"src/reset.cpp:{END}: std::filesystem::exists: a name of the standard library"]),
    ("a call after a digit separator on its line", adding("int n = 1'000; return ::unlink(p) + n;"), LIST, FAIL,
     [f"src/reset.cpp:{END}: ::{system_call('unlink')}"]),
    ("a system call in a macro's body", adding("return d;", "#define GONE(p) ::unlink(p)\n"), LIST, FAIL,
     ["src/reset.cpp:1: ::" + system_call("unlink")]),
    ("code written for the processor", adding('asm("syscall"); return d;'), LIST, FAIL,
     [f"src/reset.cpp:{END}: asm: code written for the processor"]),
    ("a name of the system's given to the file's own thing and called",
     adding("auto unlink = [](const char*) { return 0; }; return unlink(p);"), LIST, FAIL,
     [f"src/reset.cpp:{END}: {system_call('unlink')}"]),
    ("a member spelled as a system call, on another object than the table",
     adding("sys::Calls mine = sys::calls; return mine.unlinkat(d, p, 0);"), LIST, FAIL,
     ["unlinkat: a member named as a system call, not the table's"]),
    ("a service that starts a program", adding("return platform::services().explorer->run(QString::fromUtf8(p));"),
     LIST, FAIL, [f"src/reset.cpp:{END}: platform::services().explorer: a service the reset may not use"]),
    # Qt's classes that reach the disk or start programs.
    ("QProcess::execute", adding('return QProcess::execute("rm", {QString::fromUtf8(p)});'), LIST, FAIL,
     [f"src/reset.cpp:{END}: QProcess::execute: a Qt name not allowed here"]),
    ("QSettings", adding("QSettings settings; settings.clear(); return d;"), LIST, FAIL,
     ["QSettings: a Qt name not allowed here"]),
    ("QStandardPaths",
     adding("return QStandardPaths::writableLocation(QStandardPaths::TempLocation).isEmpty();"), LIST, FAIL,
     ["QStandardPaths::writableLocation: a Qt name not allowed here"]),
    ("QFileInfo", adding("return QFileInfo(QString::fromUtf8(p)).isDir();"), LIST, FAIL,
     [f"src/reset.cpp:{END}: QFileInfo: a Qt name not allowed here"]),
    ("a static function of QFile that looks at the disk", adding("return QFile::exists(QString::fromUtf8(p));"),
     LIST, FAIL, [f"src/reset.cpp:{END}: QFile::exists: a Qt name"]),
    ("QDir's entry list", adding("return QDir(QString::fromUtf8(p)).entryList().size();"), LIST, FAIL,
     ["QDir: a Qt name"]),
    # What is not listed.
    ("a helper of a file not listed, with a path class",
     {**adding(CALLS_HELPER, WITH_HELPER), "src/helper.h": HELPER_H, "src/helper.cpp": HELPER_CPP}, LIST, FAIL,
     [f"src/reset.cpp:{END + 1}: stillThere: defined outside the reset's files"]),
    ("a helper written in a header not listed, with a path class",
     {**adding(CALLS_HELPER, WITH_HELPER), "src/helper.h": INLINE_HELPER_H}, LIST, FAIL,
     [f"src/reset.cpp:{END + 1}: stillThere: defined outside the reset's files"]),
    ("a helper of a file not listed, called in a conditional expression",
     {**adding("return d ? tools::stillThere(QString::fromUtf8(p)) : 0;", WITH_HELPER),
      "src/helper.h": "namespace tools {\n" + HELPER_H + "}\n"}, LIST, FAIL,
     [f"src/reset.cpp:{END + 1}: tools::stillThere: defined outside the reset's files"]),
    ("a helper of a file not listed, its namespace and name those of the file's own variables",
     {**adding("const int tools = d; const int stillThere = d; return tools + stillThere + tools::stillThere(p);",
               WITH_HELPER)}, LIST, FAIL,
     [f"src/reset.cpp:{END + 1}: tools::stillThere: defined outside the reset's files"]),
    ("the helper's files listed: its path class is found",
     {**adding(CALLS_HELPER, WITH_HELPER), "src/helper.h": HELPER_H, "src/helper.cpp": HELPER_CPP},
     LIST + "src/helper.h\nsrc/helper.cpp\n", FAIL, ["src/helper.cpp:3: QFileInfo::exists: a Qt name"]),
    # Branches.
    ("a path class in the branch compiled here of #ifndef _WIN32",
     {"src/reset.cpp": CLEAN + "#ifndef _WIN32\nauto i = QFileInfo(p);\n#endif\n"}, LIST, FAIL,
     [f"src/reset.cpp:{END + 1}: QFileInfo"]),
    ("a path class under another condition counts",
     {"src/reset.cpp": CLEAN + "#ifdef __linux__\nauto i = QStorageInfo(p);\n#endif\n"}, LIST, FAIL,
     [f"src/reset.cpp:{END + 1}: QStorageInfo"]),
    # The table.
    ("the table's own files call the system", {}, LIST, PASS, ["All 3 files"]),
    ("a table's file that is not the table's", {"src/other.cpp": TABLE_CPP}, LIST + "src/other.cpp\n", FAIL,
     ["src/other.cpp:5: ::" + system_call("openat"), "src/other.cpp:5: ::" + system_call("unlinkat")]),
    ("a listed file that is not there", {}, LIST + "src/gone.cpp\n", REFUSED,
     ["scripts/reset_code.txt:5: src/gone.cpp is no file"]),
]


def reset_files():
    """The reset's own files as they stand, with the program's headers they include."""
    with open(os.path.join(ROOT, "scripts", "reset_code.txt"), encoding="utf-8") as f:
        listing = f.read()
    tree = {}
    for path in [line.strip() for line in listing.split("\n") if line.strip() and not line.startswith("#")]:
        with open(os.path.join(ROOT, path), encoding="utf-8") as f:
            tree[path] = f.read()
        for header in re.findall(r'^#include "([^"]+)"', tree[path], re.M):
            if os.path.isfile(os.path.join(ROOT, "src", header)):
                with open(os.path.join(ROOT, "src", header), encoding="utf-8") as f:
                    tree.setdefault("src/" + header, f.read())
    return listing, tree


class ResetRoadTest(unittest.TestCase):
    def test_verdicts(self):
        assert_verdicts(self, ROWS, lambda files, listing: verdict(
            SCRIPT, "reset_code.txt", listing, {**TREE, **files}))

    def test_the_reset_files(self):
        listing, tree = reset_files()
        lock = "src/platform/folder_lock.cpp"
        end = tree[lock].count("\n") + 1
        services = "src/platform/services.h"
        body = "class FileSystem {\npublic:\n"
        self.assertIn(body, tree[services])
        added = tree[services][:tree[services].index(body)].count("\n") + 3  # the line added below body
        rows = [
            ("the reset's files as they stand", {}, listing, PASS, ["files of the reset reach the disk"]),
            ("the reset's files with a call around the table",
             {lock: tree[lock] + "int gone(const char* p) { return ::unlink(p); }\n"}, listing, FAIL,
             [f"{lock}:{end}: ::" + system_call("unlink")]),
            ("a Qt path class in the body of the file system's class, where it is declared",
             {services: tree[services].replace(body, body + "    bool gone() const { return QFile::remove(root_); }\n")},
             listing, FAIL, [f"{services}:{added}: QFile::remove"]),
        ]
        assert_verdicts(self, rows, lambda files, table: verdict(
            SCRIPT, "reset_code.txt", table, {**tree, **files}))


if __name__ == "__main__":
    unittest.main()
