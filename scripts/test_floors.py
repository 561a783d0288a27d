#!/usr/bin/env python3
"""Runs scripts/floors.py on small trees built in a temporary folder, one a row, each with a
copy of the script and a small floors table beside it, and compares its verdict with the one
expected: the exit code and the words its message must hold."""
import os
import unittest

from script_trees import assert_verdicts, verdict

SCRIPT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "floors.py")

TABLE = """\
floor 1 core     src/core/*
floor 2 shared   src/shared/*
floor 3 features src/alpha/* src/beta/*
floor 4 app      src/app/*
features 3
window src/*/form[0-9]*_*.h
handover src/beta/beta_handover.h
"""

# A tree that keeps to TABLE, with a file that holds no code among the sources.
TREE = {
    "src/core/store.h": "#pragma once\n#include <vector>\n",
    "src/core/store.cpp": '#include "core/store.h"\n#include "store.h"\n#include <QString>\n',
    "src/core/resources.qrc": "<RCC/>\n",
    "src/shared/panel.h": '#pragma once\n#include <core/store.h>\n',
    "src/alpha/form1_alpha.h": '#pragma once\n#include "shared/panel.h"\n',
    "src/alpha/alpha.cpp": '#include "alpha/form1_alpha.h"\n#include "../core/store.h"\n',
    "src/beta/form2_beta.h": "#pragma once\n",
    "src/beta/beta_handover.h": "#pragma once\n",
    "src/beta/beta_record.h": "#pragma once\n",
    "src/app/main.cpp": '#include "alpha/form1_alpha.h"\n#include "beta/beta_record.h"\n',
}

PASS, FAIL, REFUSED = 0, 1, 2

CLIMB = "climbs from floor 1 (core) to floor 2 (shared)"

# (what the row shows, files added to TREE, the table, the exit code, words the output holds)
ROWS = [
    ("the tree as it stands", {}, TABLE, PASS, ["All 9 source files"]),
    ("a climbing include in quotes",
     {"src/core/extra.cpp": '#include "shared/panel.h"\n'}, TABLE, FAIL,
     ['src/core/extra.cpp:1: #include "shared/panel.h"', CLIMB]),
    ("a climbing include in angle brackets",
     {"src/core/extra.cpp": "#include <vector>\n#include <shared/panel.h>\n"}, TABLE, FAIL,
     ["src/core/extra.cpp:2: #include <shared/panel.h>", CLIMB]),
    ("a climbing include by a relative path",
     {"src/core/extra.cpp": '#include "../shared/panel.h"\n'}, TABLE, FAIL,
     ['src/core/extra.cpp:1: #include "../shared/panel.h"', CLIMB]),
    ("a climbing include spaced, commented and continued on the next line",
     {"src/core/extra.cpp": '#  include /* why */ \\\n    <shared/panel.h> // why\n'}, TABLE,
     FAIL, ["src/core/extra.cpp:1: #include <shared/panel.h>", CLIMB]),
    ("angle includes src/ does not hold are the system's and Qt's",
     {"src/shared/extra.cpp": "#include <string>\n#include <QtWidgets/QWidget>\n"
                              "#include <panel.h>\n"}, TABLE, PASS, ["All 10 source files"]),
    ("a climb relayed through a .hpp",
     {"src/core/relay.hpp": '#include "shared/panel.h"\n',
      "src/core/extra.cpp": '#include "core/relay.hpp"\n'}, TABLE, FAIL,
     ["src/core/relay.hpp:1:", CLIMB]),
    ("a climb relayed through an .inl",
     {"src/core/relay.inl": '#include <shared/panel.h>\n',
      "src/core/store2.h": '#include "relay.inl"\n'}, TABLE, FAIL,
     ["src/core/relay.inl:1:", CLIMB]),
    ("a climb relayed through an .ipp",
     {"src/core/relay.ipp": '#include "../shared/panel.h"\n',
      "src/core/extra.cpp": '#include "core/relay.ipp"\n'}, TABLE, FAIL,
     ["src/core/relay.ipp:1:", CLIMB]),
    ("files in a folder no floor names",
     {"src/extra/thing.hpp": "#pragma once\n", "src/extra/thing.inl": "\n",
      "src/core/extra.cpp": '#include "extra/thing.hpp"\n'}, TABLE, FAIL,
     ["src/extra/thing.hpp: lies on no floor", "src/extra/thing.inl: lies on no floor",
      'src/core/extra.cpp:1: #include "extra/thing.hpp": src/extra/thing.hpp lies on no floor']),
    ("a file of a kind the check does not know",
     {"src/core/notes.xyz": "#include <shared/panel.h>\n"}, TABLE, FAIL,
     ["src/core/notes.xyz: a file of a kind floors.py does not know"]),
    ("one feature includes another for something else than a window or a hand-over",
     {"src/alpha/extra.cpp": '#include <beta/beta_record.h>\n'}, TABLE, FAIL,
     ["src/alpha/extra.cpp:1: #include <beta/beta_record.h>",
      "feature alpha includes feature beta"]),
    ("one feature includes another's window header and hand-over header",
     {"src/alpha/extra.cpp": '#include "beta/form2_beta.h"\n#include <beta/beta_handover.h>\n'},
     TABLE, PASS, ["All 10 source files"]),
    ("an include made by a macro",
     {"src/core/extra.cpp": '#include <vector>\n#include STORE_HEADER\n'}, TABLE, FAIL,
     ["src/core/extra.cpp:2: #include STORE_HEADER: an include whose name floors.py cannot "
      "read"]),
    ("the table without its features line",
     {}, TABLE.replace("features 3\n", ""), REFUSED,
     ["cannot be used as written", "no features line"]),
    ("the table's features line names a floor no floor line has",
     {}, TABLE.replace("features 3", "features 9"), REFUSED,
     ["scripts/floors.txt:5: features 9 names a floor no floor line has"]),
    ("a second features line",
     {}, TABLE + "features 2\n", REFUSED, ["scripts/floors.txt:8: a second features line"]),
    ("a floor pattern that matches no file",
     {}, TABLE.replace("src/beta/*", "src/beta/* src/gamma/*"), REFUSED,
     ["scripts/floors.txt:3: the pattern src/gamma/* of floor 3 (features) matches no source"]),
    ("a floor pattern whose files an earlier line takes",
     {}, "floor 4 app src/*\n" + TABLE, REFUSED,
     ["scripts/floors.txt:2: the pattern src/core/* of floor 1 (core) matches only files an "
      "earlier floor line takes"]),
    ("a floor written twice",
     {}, TABLE.replace("floor 4 app", "floor 2 app"), REFUSED,
     ["scripts/floors.txt:4: floor 2 is written twice (also on line 2)"]),
    ("a window pattern that matches no header of a feature",
     {}, TABLE.replace("form[0-9]*_*.h", "window[0-9]*_*.h"), REFUSED,
     ["scripts/floors.txt:6: the window pattern src/*/window[0-9]*_*.h matches no header"]),
    ("a hand-over header that does not exist",
     {}, TABLE.replace("beta_handover.h", "beta_hand_over.h"), REFUSED,
     ["scripts/floors.txt:7: the hand-over header src/beta/beta_hand_over.h is no source file"]),
    ("a window pattern and a hand-over header written twice",
     {}, TABLE + "window src/*/form[0-9]*_*.h\nhandover src/beta/beta_handover.h\n", REFUSED,
     ["scripts/floors.txt:8: the window pattern src/*/form[0-9]*_*.h is written twice (also on line 6)",
      "scripts/floors.txt:9: the hand-over header src/beta/beta_handover.h is written twice (also on line 7)"]),
]


class FloorsTest(unittest.TestCase):
    def test_verdicts(self):
        assert_verdicts(self, ROWS, lambda files, table: verdict(
            SCRIPT, "floors.txt", table, {**TREE, **files}, ["--check"]))


if __name__ == "__main__":
    unittest.main()
