#!/usr/bin/env python3
"""Checks that the reset's code reaches the disk by one road, the table of system calls of
src/platform/syscalls.h. The files listed in scripts/reset_code.txt, as compiled here (a branch
only Windows compiles is skipped), are read as C++ tokens (comments, string and character
literals, raw strings and digit separators as the compiler reads them; the body of a macro they
define is read as code), and every name in them must be one they may use:

- a name the system's C headers declare as a function (or define as a macro that calls one) only
  where it is allowed below, wherever it stands, spelled with colons or without, called or taken
  as an address; the table's own files aside, where the real calls are made;
- a name of Qt (Q..., q..., Qt::...) or of the standard library (std::...) only where it is
  allowed below;
- any other name only where the listed files themselves define it (a function with its body, a
  type, a variable, a parameter, a namespace, a macro) or where it is allowed below. A function
  only declared in them and defined elsewhere, or one of another of the program's files, is not
  theirs: its file is listed, or it is allowed, or the check fails.

Names are taken by their spelling, not by their scope. A member reached by "." or "->" is judged by
its object's type, where that type is named; only a member spelled as a system call is refused
there, unless it is the table's (sys::calls.openat), and of the program's services
(platform::services()) only those named in REACHED may be reached. The types and constants of the system's
headers are data and pass. Lists every fault with its file and line and exits 1 if there is one;
a list that names a file that is not there, or headers the compiler cannot read, is refused with
exit 2. Changes nothing.
"""
import os
import re
import subprocess
import sys

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
LIST = "scripts/reset_code.txt"
# The table's own files: where the real calls are named and made.
TABLE_FILES = {"src/platform/syscalls.h", "src/platform/syscalls.cpp"}


def each(reason, names):
    """An allow-list's entries: each of the names, for one reason."""
    return {name: reason for name in names.split()}


# What the listed files may use that they do not define, each with why it cannot reach the disk
# but through the table. An entry allows the name and what is qualified by it (QString allows
# QString::fromUtf8), not its container (QFile::encodeName allows nothing else of QFile); one that
# ends in ! allows the name alone.

# Calls of the system's C library.
SYSTEM_ALLOWED = {
    "close": "gives back a descriptor the table opened; it reaches no other file",
    "memcpy": "copies memory",
    "strnlen": "measures a name in memory, as the table's listing of a folder gave it",
    "usleep": "waits",
    "geteuid": "the user the program runs as",
}
# Macros of the system's headers that are written as calls.
MACROS_ALLOWED = {
    **each("tests the mode bits of a stat the table filled", "S_ISDIR S_ISLNK S_ISREG"),
    "makedev": "a device number from its major and minor numbers",
    "errno": "the error number the last call left",
}
# Members of the program's and the libraries' objects spelled as a system call is.
MEMBERS_ALLOWED = {
    "wait": "waits for a future, a thread or a clock",
    "remove": "takes elements out of a list or a text (QList::remove, QString::remove)",
    "link": "the name of a link a folder lock met (FileSystem::FolderLock::link)",
    "mount": "the mount a folder stands on, as a look found it (Look::mount)",
}
# Qt's names. Its path and file classes (QFile, QDir, QFileInfo, QSaveFile, QSettings,
# QStandardPaths, QStorageInfo, QLockFile, QProcess, ...) are not here: they reach the disk or
# start programs themselves.
QT_ALLOWED = {
    **each("text, bytes and containers in memory",
           "QByteArray QChar QLatin1Char QLatin1String QString QStringList QStringLiteral "
           "QStringView QList QSet QHash QMap"),
    **each("numbers", "qsizetype qint64 quint64 quint32 uchar uint ushort"),
    **each("the program's objects and its event loop", "QObject QMetaObject QPointer qobject_cast"),
    "QElapsedTimer": "a clock",
    **each("the application object, as a type and where it is",
           "QCoreApplication! QGuiApplication! QCoreApplication::instance"),
    "qAddPostRoutine": "runs a function of the program when the application object goes",
    **each("the shape of the mouse pointer",
           "QGuiApplication::setOverrideCursor QGuiApplication::restoreOverrideCursor"),
    **each("a path's or a name's text, from text alone",
           "QFile::encodeName QFile::decodeName QDir::toNativeSeparators "
           "QDir::fromNativeSeparators QDir::cleanPath"),
    "Qt": "Qt's enumerations and constants",
    **each("writes to the program's log, not to a file of the reset", "qDebug qWarning"),
    **each("checks of the program's own state", "Q_ASSERT Q_UNUSED"),
}
# The standard library's names. Its file system, streams, remove, rename, system and the C
# library's file calls under std:: are not here.
STD_ALLOWED = {
    **each("values, containers and algorithms in memory",
           "std::move std::forward std::exchange std::swap std::as_const std::begin std::end "
           "std::size std::next std::prev std::find std::find_if std::any_of std::all_of "
           "std::none_of std::count_if std::sort std::stable_sort std::lower_bound "
           "std::upper_bound std::min std::max std::remove_if std::unique std::reverse "
           "std::equal std::back_inserter std::function std::optional std::nullopt std::pair "
           "std::tuple std::vector std::array std::unique_ptr std::shared_ptr std::make_unique "
           "std::make_shared std::initializer_list std::numeric_limits std::size_t "
           "std::uint32_t std::uint64_t std::int64_t std::memcpy"),
    **each("the program's own threads, their work and its order",
           "std::atomic std::memory_order_relaxed std::memory_order_acquire "
           "std::memory_order_release std::mutex std::lock_guard std::unique_lock "
           "std::scoped_lock std::once_flag std::call_once std::future std::shared_future "
           "std::promise std::async std::launch std::thread std::chrono"),
    **each("ends the program, or runs a function of its own when it ends",
           "std::abort std::terminate std::atexit"),
}
# ICU's Unicode data: the confusables of its spoof checker, which say what reads like a mark of a
# path. They are read from ICU's data library, which the loader maps with the program's other
# libraries; none of these opens a file.
ICU_ALLOWED = {
    "USpoofChecker": "a spoof checker",
    "uspoof_open": "opens a spoof checker on the data compiled into ICU's library",
    "uspoof_getSkeleton": "the skeleton of a text, from that data",
    **each("an error code and its test",
           "UErrorCode U_ZERO_ERROR U_BUFFER_OVERFLOW_ERROR U_FAILURE"),
    "UChar": "a UTF-16 code unit",
}
# The program's names from files not listed: each reaches the disk, if at all, only through the
# listed files.
PROJECT_ALLOWED = {
    "platform::services": "the services: the reset's file system is the listed files' own",
    **each("the kinds of a file call's fault: an enumeration", "platform::Fault Fault"),
    **each("the buttons and the icon of a message box: enumerations",
           "platform::Buttons platform::Icon"),
    "exam": "the exam's constants: the names of its folders, as text",
    **each("the sets' numbers and keys, computed", "sets::number sets::key sets::kCount"),
    "shared::selectedSetKey": "the set chosen in the program's selections",
    "mockexam::TaskSet": "a set's data, as loaded before the reset",
    "mockexam::findSet": "a set's data from the program's own resources",
    "folderResets": "the older paper's folder tables, compiled in",
    **each("an entry a reset makes or deletes: data", "FolderEntry folders::FolderEntry"),
    "Form": "a window: the reset's caller tells it when the work is done, and asks whether it is "
            "still shown",
    "RowWriter": "a function that writes a set's rows, once its folders are ready",
    "platform::finishBeforeNextUse": "has the first use of a service finish the work first",
    "TRAINER_PROOF_POINT": "nothing in the program's builds; in a proof build a clock read and a spin or a sleep "
                           "(src/common/proof.h), no file",
}
# Of what a function allowed above gives, the members the listed files may reach (the others
# start programs, open folders in a file manager, write documents).
REACHED = {
    "platform::services": {
        "fileSystem": "the file system whose members the listed files define",
        "messageBox": "shows a message box",
    },
}
# A name of the system's that a listed file also gives to a thing of its own: there a bare use
# of it is that thing; with colons (::chdir) it is the system's, and refused.
NAMED_ALIKE = {
    ("src/shared/candidate_folder.cpp", "chdir"):
        "a lambda that enters a folder through the file system service",
    ("src/platform/folder_deletion.cpp", "mount"): "the mount a folder stands on, as looked at",
    ("src/platform/folder_deletion.cpp", "read"): "a stat of what was opened",
    ("src/platform/folder_lock.cpp", "link"): "the name of the link that stands in a folder's place",
    ("src/platform/folder_looks.cpp", "link"): "the name of the link that stands in a folder's place",
    ("src/platform/opened_folders.cpp", "mount"): "the mount a folder stands on, as looked at",
    ("src/platform/folder_lock.cpp", "wait"): "whether the lock is waited for",
}

# The system's C headers whose calls and macros are the system's names: those a reset could
# reach a file, a folder, a descriptor or a program with. A call of a header not here is refused
# all the same, as a name the listed files do not define; here it is refused even where they give
# its name to a thing of their own.
SYSTEM_HEADERS = [
    "errno.h", "stdio.h", "stdlib.h", "string.h", "unistd.h", "fcntl.h", "dirent.h", "ftw.h", "fts.h",
    "glob.h", "wordexp.h", "spawn.h", "dlfcn.h", "utime.h", "libgen.h", "mntent.h",
    "sys/stat.h", "sys/statfs.h", "sys/statvfs.h", "sys/vfs.h", "sys/file.h", "sys/ioctl.h",
    "sys/inotify.h", "sys/fanotify.h", "sys/mman.h", "sys/mount.h", "sys/xattr.h",
    "sys/sendfile.h", "sys/socket.h", "sys/un.h", "sys/wait.h", "sys/time.h", "sys/uio.h",
    "sys/syscall.h", "sys/sysmacros.h", "linux/fs.h",
]

KEYWORDS = set("""alignas alignof and and_eq auto bitand bitor bool break case catch char char8_t
char16_t char32_t class compl concept const consteval constexpr constinit const_cast continue
co_await co_return co_yield decltype default delete do double dynamic_cast else enum explicit
export extern false final float for friend goto if inline int long mutable namespace new noexcept
not not_eq nullptr operator or or_eq override private protected public register
reinterpret_cast requires return short signed sizeof static static_assert static_cast struct
switch template this thread_local throw true try typedef typeid typename union unsigned using
virtual void volatile wchar_t while xor xor_eq""".split())
# Keywords that end a type, so that a name after them is declared.
TYPE_WORDS = {"auto", "bool", "char", "char8_t", "char16_t", "char32_t", "double", "float", "int",
              "long", "short", "signed", "unsigned", "void", "wchar_t", "const", "typename",
              "class", "struct", "enum", "union", "constexpr"}

TOKEN = re.compile(r"""
    (?P<space>[ \t\r\f\v]+|\n)
  | (?P<comment>//[^\n]*|/\*.*?(?:\*/|\Z))
  | (?P<raw>(?:u8|u|U|L)?R"(?P<delim>[^()\\\s]{0,16})\((?:.|\n)*?(?:\)(?P=delim)"|\Z))
  | (?P<string>(?:u8|u|U|L)?"(?:\\.|[^"\\\n])*"?)
  | (?P<char>(?:u8|u|U|L)?'(?:\\.|[^'\\\n])*'?)
  | (?P<number>\.?[0-9](?:'[0-9A-Za-z_]|[eEpP][+-]|[0-9A-Za-z_.])*)
  | (?P<name>[A-Za-z_][A-Za-z0-9_]*)
  | (?P<punct>::|->\*|->|\.\*|\.\.\.|&&|[^\sA-Za-z0-9_])
""", re.S | re.X)
# The words after which a name is a namespace or a type, which may qualify another name.
SCOPE_WORDS = {"namespace", "class", "struct", "union", "enum", "using", "typename"}
CONDITION = re.compile(r"^\s*#\s*(if|ifdef|ifndef|elif|else|endif)\b(.*)$")
WINDOWS = re.compile(r"^\s*(defined\s*\(\s*_WIN32\s*\)|defined\s+_WIN32|_WIN32)\s*$")
NOT_WINDOWS = re.compile(r"^\s*!\s*(defined\s*\(\s*_WIN32\s*\)|defined\s+_WIN32|_WIN32)\s*$")


class Token:
    def __init__(self, kind, text, line):
        self.kind, self.text, self.line = kind, text, line


def compiled_lines(text):
    """The text's lines (backslash-newline joined, line numbers kept), with those of a branch
    only Windows compiles blanked and every directive but #define blanked; a #define keeps its
    body as code, after its name. Any other condition's branches are all kept."""
    raw = text.split("\n")
    out = [""] * len(raw)
    stack = []  # per open #if: whether its current branch is skipped, and how its condition reads
    number = 0
    while number < len(raw):
        start = number
        line = raw[number]
        while line.endswith("\\") and number + 1 < len(raw):
            number += 1
            line = line[:-1] + " " + raw[number]
        number += 1
        m = CONDITION.match(line)
        if m:
            word, rest = m.group(1), re.sub(r"/[/*].*$", "", m.group(2)).strip()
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
                stack[-1][0] = stack[-1][1] == "notwin"
            elif word == "endif" and stack:
                stack.pop()
            continue
        if any(skipped for skipped, _ in stack):
            continue
        directive = re.match(r"^\s*#\s*(\w*)", line)
        if directive:
            if directive.group(1) == "define":
                # "# define NAME ( parameters ) ;" then the body, read as code
                m = re.match(r"\s*(\w+)(\([^)]*\))?(.*)$", line[directive.end():])
                if m:
                    out[start] = f"# define {m.group(1)} {m.group(2) or ''} ; {m.group(3)}"
            continue
        out[start] = line
    return out


def tokens_of(text):
    """The code's tokens, comments and blanks left out, each with its line."""
    lines = compiled_lines(text)
    code = "\n".join(lines)
    tokens = []
    line = 1
    pos = 0
    while pos < len(code):
        m = TOKEN.match(code, pos)
        kind = m.lastgroup if m.lastgroup != "delim" else "raw"
        if kind not in ("space", "comment"):
            tokens.append(Token(kind, m.group(0), line))
        line += m.group(0).count("\n")
        pos = m.end()
    return tokens


def system_names(headers):
    """The names the system's headers give: (calls, data, tags), where calls are the functions
    they declare and the macros written as calls or expanding to one, data their types,
    enumerators and constants, and tags the names of their structs, unions and enumerations
    (struct stat, beside the call stat)."""
    source = "".join(f"#include <{h}>\n" for h in headers)
    try:
        text = subprocess.run(["c++", "-x", "c++", "-E", "-P", "-dD", "-"], input=source,
                              text=True, capture_output=True, check=True).stdout
    except (OSError, subprocess.CalledProcessError) as e:
        raise SystemExit(f"the system's headers could not be read with c++: {e}")
    macros = "\n".join(line for line in text.split("\n") if line.startswith("#"))
    expanded = "\n".join(line for line in text.split("\n") if not line.startswith("#"))
    calls = {m.group(1) for m in re.finditer(r"\b([A-Za-z_]\w*)\s*\(", expanded)} - KEYWORDS
    tags = set(re.findall(r"\b(?:struct|union|enum)\s+([A-Za-z_]\w*)", expanded))
    data = set(tags)
    data |= set(re.findall(r"\btypedef\b[^;]*?\b([A-Za-z_]\w*)\s*(?:\[[^\]]*\]\s*)*;", expanded))
    for body in re.findall(r"\benum\b[^{;]*\{([^}]*)\}", expanded):
        data |= set(re.findall(r"(?:^|,)\s*([A-Za-z_]\w*)", body))
    for m in re.finditer(r"^#define ([A-Za-z_]\w*)(\(?)(.*)$", macros, re.M):
        name, function_like, body = m.groups()
        if function_like or re.search(r"[A-Za-z_]\w*\s*\(", body):
            calls.add(name)
        else:
            data.add(name)
    return calls, data - calls, tags


def declarations(tokens):
    """(index, name) of each name the tokens declare; the (class path, first, last) token span
    of each class body; and the qualifiers of each member defined out of its class (A::B::f: A,
    B). What a name declares is read from where it stands: after namespace, class, struct, enum,
    union, typename or using; as a macro or its parameter; as an enumerator; after a type, before
    what follows a declarator; after a comma of a declaration; in a structured binding or as a
    lambda's initialised capture. A function at namespace or class scope is declared only with
    its body (a declaration alone says nothing of where it is defined); in code, T name(...) is a
    variable."""
    found, bodies, defined_in = [], [], []
    scopes = []  # per open brace: (kind, class name or None, index of the brace)
    n = len(tokens)
    for i, t in enumerate(tokens):
        text = t.text
        if text == "{":
            scopes.append(_scope_of(tokens, i, scopes))
            continue
        if text == "}":
            if scopes:
                kind, name, first = scopes.pop()
                if kind == "class":
                    path = [c for k, c, _ in scopes if k == "class"] + [name]
                    bodies.append(("::".join(path), first, i))
            continue
        if t.kind != "name" or text in KEYWORDS:
            continue
        kind = scopes[-1][0] if scopes else "namespace"
        before = tokens[i - 1].text if i else ";"
        after = tokens[i + 1].text if i + 1 < n else ";"
        declared = False
        if before in ("namespace", "class", "struct", "union", "enum", "typename") or \
                (before == "::" and _in_namespace_name(tokens, i)):
            declared = before not in ("class", "struct", "union", "enum") or \
                after in ("{", ":", "final", ">", ",", "=")
        elif before == "using" and after == "=":
            declared = True
        elif before == "define" and i > 1 and tokens[i - 2].text == "#":
            declared = True  # a macro
        elif _macro_parameter(tokens, i):
            declared = True
        elif kind == "enum" and after in (",", "=", "}") and before in ("{", ","):
            declared = True
        elif before == "::" and after == "(" and _starts_declaration(tokens, i) and _defines(tokens, i):
            # X::f(...) { ... }: the member and its class are the files' own
            j, owners = i, []
            while j >= 2 and tokens[j - 1].text == "::" and tokens[j - 2].kind == "name":
                found.append((j - 2, tokens[j - 2].text))
                owners.insert(0, tokens[j - 2].text)
                j -= 2
            defined_in.append(owners)
            declared = True
        elif _ends_type(tokens, i - 1) and after in ("=", ";", ",", "{", "[", ")", ":"):
            declared = True
        elif _ends_type(tokens, i - 1) and after == "(":
            declared = kind == "code" or _defines(tokens, i)
        elif before in ("[", ",") and after in (",", "]", "=") and _in_binding(tokens, i):
            declared = True
        elif before == "," and after in ("=", ";", ",", "{", "[") and _outside_parentheses(tokens, i):
            declared = True  # int a = 1, b = 2;
        if declared:
            found.append((i, text))
    return found, bodies, defined_in


def _scope_of(tokens, i, scopes):
    """What the brace at i opens: a namespace, a class's body, an enumeration or code (a
    function's body, a block, an initialiser)."""
    if scopes and scopes[-1][0] == "code":
        return ("code", None, i)
    j = i - 1
    words = []
    while j >= 0 and tokens[j].text not in (";", "{", "}"):
        words.append(tokens[j])
        j -= 1
    words.reverse()
    texts = [w.text for w in words]
    if "namespace" in texts or (texts[:1] == ["extern"] and len(texts) == 2):
        return ("namespace", None, i)
    if "(" not in texts and "=" not in texts:
        for k, w in enumerate(texts):
            if w == "enum":
                return ("enum", None, i)
            if w in ("class", "struct", "union"):
                name = next((x.text for x in words[k + 1:] if x.kind == "name" and
                             x.text not in KEYWORDS), None)
                return ("class", name, i)
    return ("code", None, i)


def _starts_declaration(tokens, i):
    """Whether the qualified name ending at i stands where a declaration begins: after a type,
    a specifier or the end of what came before, not inside an expression (a ? f(x) : y)."""
    j = i
    while j >= 2 and tokens[j - 1].text == "::" and tokens[j - 2].kind == "name":
        j -= 2
    if j == 0:
        return True
    before = tokens[j - 1]
    return before.text in (";", "{", "}", "~", "inline", "static", "constexpr", "virtual",
                           "explicit") or _ends_type(tokens, j - 1)


def _outside_parentheses(tokens, i):
    """Whether the name at i stands outside any parentheses or brackets of its statement."""
    depth, j = 0, i - 1
    while j >= 0 and tokens[j].text not in (";", "{", "}"):
        depth += {")": 1, "]": 1, "(": -1, "[": -1}.get(tokens[j].text, 0)
        if depth < 0:
            return False
        j -= 1
    return True


def _macro_parameter(tokens, i):
    """Whether the name at i is a parameter of a macro: # define NAME ( a , b )."""
    j = i - 1
    while j >= 0 and (tokens[j].text in (",", "...") or tokens[j].kind == "name"):
        if tokens[j].text == "define":
            return False
        j -= 1
    return j >= 3 and tokens[j].text == "(" and tokens[j - 2].text == "define" and \
        tokens[j - 3].text == "#"


def _in_namespace_name(tokens, i):
    j = i
    while j >= 2 and tokens[j - 1].text == "::" and tokens[j - 2].kind == "name":
        j -= 2
    return j > 0 and tokens[j - 1].text == "namespace"


def _ends_type(tokens, i):
    if i < 0:
        return False
    t = tokens[i]
    if t.kind == "name":
        return t.text not in KEYWORDS or t.text in TYPE_WORDS
    return t.text in (">", "*", "&", "&&", "...")


def _defines(tokens, i):
    """Whether the name at i, followed by its parameters, has a body (or a constructor's
    initialisers): a definition, not a declaration."""
    depth, j = 0, i + 1
    while j < len(tokens):
        if tokens[j].text == "(":
            depth += 1
        elif tokens[j].text == ")":
            depth -= 1
            if depth == 0:
                break
        j += 1
    j += 1
    depth = 0
    while j < len(tokens):
        text = tokens[j].text
        if text == "(":
            depth += 1
        elif text == ")":
            depth -= 1
        elif depth == 0 and text in ("{", ":"):
            return True
        elif depth == 0 and text in (";", "}", ","):
            return False
        elif depth == 0 and text == "=":
            return j + 1 < len(tokens) and tokens[j + 1].text in ("default", "delete")
        j += 1
    return False


def _in_binding(tokens, i):
    """Whether the name at i is one of a structured binding (auto [a, b]) or a lambda's
    initialised capture ([x = y])."""
    j = i
    while j > 0 and tokens[j].text != "[":
        if tokens[j].text in (";", "{", "}", "(", ")"):
            return False
        j -= 1
    before = tokens[j - 1].text if j else ""
    if before in ("auto", "&", "&&"):
        return True
    return i + 1 < len(tokens) and tokens[i + 1].text == "="


def allowed(name, table):
    """Whether a name, or a name that qualifies it, is in the table; or the name itself with !"""
    parts = name.split("::")
    return name + "!" in table or any("::".join(parts[:k]) in table for k in range(1, len(parts) + 1))


def qt_name(first):
    return re.match(r"^(Q[A-Z_]|q[A-Z]|qobject_cast$|Qt$|qsizetype$|qint|quint|uchar$|uint$|ushort$|qApp$)",
                    first) is not None


def faults_in(path, tokens, own, spaces, qualifiers, calls, data, tags):
    faults = []
    declared = {k for k, _ in declarations(tokens)[0]}
    table = path in TABLE_FILES
    n = len(tokens)
    i = 0
    while i < n:
        t = tokens[i]
        start_global = t.text == "::" and i + 1 < n and tokens[i + 1].kind == "name" and \
            not (i and (tokens[i - 1].kind == "name" and tokens[i - 1].text not in KEYWORDS or
                        tokens[i - 1].text in (">", ")", "]")))
        if t.text == "#":  # "# define NAME ( parameters ) ;": the macro's head, declared
            while i < n and tokens[i].text != ";":
                i += 1
            continue
        if t.text in ("asm", "__asm__"):
            faults.append(f"{path}:{t.line}: {t.text}: code written for the processor, which may "
                          "call the system")
        if (t.kind != "name" or t.text in KEYWORDS) and not start_global:
            i += 1
            continue
        # The whole qualified name: [::] a :: b :: c
        j = i + 1 if start_global else i
        parts = [tokens[j].text]
        while j + 2 < n and tokens[j + 1].text == "::" and tokens[j + 2].kind == "name" and \
                tokens[j + 2].text not in KEYWORDS:
            j += 2
            parts.append(tokens[j].text)
        before = tokens[i - 1].text if i else ";"
        line = tokens[i].line
        i = j + 1
        name = "::".join(parts)
        shown = ("::" if start_global else "") + name
        where = f"{path}:{line}: {shown}"
        if before in (".", "->", ".*", "->*"):
            through_table = before == "." and i >= 5 and \
                [t.text for t in tokens[i - 5:i - 2]] == ["sys", "::", "calls"]
            if len(parts) == 1 and name in calls and not through_table and name not in SYSTEM_ALLOWED \
                    and name not in MEMBERS_ALLOWED:
                faults.append(f"{where}: a member named as a system call, not the table's "
                              "(sys::calls)")
            continue
        if before in ("struct", "union", "enum", "class") and len(parts) == 1:
            if name in tags or name in own:
                continue
        if qt_name(parts[0]):
            if not allowed(name, QT_ALLOWED):
                faults.append(f"{where}: a Qt name not allowed here; Qt's path and file classes "
                              "and its process class reach the disk and start programs outside "
                              "the table of calls")
            continue
        if parts[0] == "std":
            if not allowed(name, STD_ALLOWED):
                faults.append(f"{where}: a name of the standard library not allowed here (a path, "
                              "a stream, a file call or a process outside the table of calls)")
            continue
        if len(parts) == 1 and name in calls:
            if table or name in SYSTEM_ALLOWED or name in MACROS_ALLOWED:
                continue
            # A thing of the file's own that is spelled as a system call is: where it is
            # declared, and where it is an object (read.st_dev); no function is one.
            after = tokens[i].text if i < n else ";"
            if not start_global and (i - 1 in declared or after in (".", "->")):
                continue
            if not start_global and (path, name) in NAMED_ALIKE:
                continue
            faults.append(f"{where}: a system call outside the table of calls (sys::calls)")
            continue
        if len(parts) == 1 and name in data:
            continue
        if start_global and parts[0] not in spaces and not allowed(name, PROJECT_ALLOWED):
            faults.append(f"{where}: a name of the global namespace, not allowed here")
            continue
        if parts[-1] in own and all(p in qualifiers for p in parts[:-1]):
            continue
        if name in REACHED and [t.text for t in tokens[i:i + 3]] == ["(", ")", "."]:
            member = tokens[i + 3].text if i + 3 < n else ""
            if member not in REACHED[name]:
                faults.append(f"{where}().{member}: a service the reset may not use")
            continue
        if allowed(name, PROJECT_ALLOWED) or allowed(name, ICU_ALLOWED):
            continue
        faults.append(f"{where}: defined outside the reset's files ({LIST}) and not allowed in "
                      f"{os.path.basename(__file__)}")
    return faults


def read_listed():
    """The listed files: (listed, missing), listed as (line in the list, path)."""
    listed = []
    with open(os.path.join(ROOT, LIST), encoding="utf-8") as f:
        for number, line in enumerate(f, 1):
            line = line.strip()
            if line and not line.startswith("#"):
                listed.append((number, line))
    missing = [f"{LIST}:{n}: {p} is no file" for n, p in listed
               if not os.path.isfile(os.path.join(ROOT, p))]
    return listed, missing


def class_bodies_elsewhere(texts, owners):
    """The tokens of the bodies of the files' own classes (those whose members they define)
    that stand in a header of the program they include but that is not listed: that body is
    the reset's code too, by path."""
    found = {}
    for path, text in texts.items():
        for header in re.findall(r'^\s*#\s*include\s*"([^"]+)"', text, re.M):
            for base in ("src", os.path.dirname(path)):
                other = os.path.normpath(os.path.join(base, header))
                if other not in texts and other not in found and \
                        os.path.isfile(os.path.join(ROOT, other)):
                    with open(os.path.join(ROOT, other), encoding="utf-8") as f:
                        tokens = tokens_of(f.read())
                    _, bodies, _ = declarations(tokens)
                    kept = [t for name, first, last in bodies if name in owners
                            for t in tokens[first:last + 1]]
                    found[other] = kept
    return {path: tokens for path, tokens in found.items() if tokens}


def main():
    listed, missing = read_listed()
    if missing:
        print("\n".join(missing), file=sys.stderr)
        return 2
    texts = {}
    for _, path in listed:
        with open(os.path.join(ROOT, path), encoding="utf-8") as f:
            texts[path] = f.read()
    try:
        calls, data, tags = system_names(SYSTEM_HEADERS)
    except SystemExit as e:
        print(e, file=sys.stderr)
        return 2
    files = {path: tokens_of(text) for path, text in texts.items()}
    own, spaces, owners = set(), set(), set()
    qualifiers = set()  # the namespaces and types among them, which may qualify a name
    for tokens in files.values():
        found, _, defined_in = declarations(tokens)
        for i, name in found:
            own.add(name)
            if tokens[i - 1].text == "namespace" or tokens[i - 1].text == "::" and \
                    _in_namespace_name(tokens, i):
                spaces.add(name)
            if tokens[i - 1].text in SCOPE_WORDS:
                qualifiers.add(name)
        for names in defined_in:
            qualifiers |= set(names)
            classes = [q for q in names if q not in spaces]
            owners |= {"::".join(classes[k:]) for k in range(len(classes))}
    qualifiers |= spaces
    for path, tokens in class_bodies_elsewhere(texts, owners).items():
        files[path] = tokens
        for i, name in declarations(tokens)[0]:
            own.add(name)
            if tokens[i - 1].text in SCOPE_WORDS:
                qualifiers.add(name)
    faults = []
    for path, tokens in files.items():
        faults += faults_in(path, tokens, own, spaces, qualifiers, calls, data, tags)
    if faults:
        print("\n".join(faults))
        print(f"{len(faults)} faults: the reset may reach the disk otherwise than through the table")
        return 1
    print(f"All {len(listed)} files of the reset reach the disk through the table of calls.")
    return 0


if __name__ == "__main__":
    sys.exit(main())
