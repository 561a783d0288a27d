"""What the tests of the checks in scripts/ share: a check run on a small tree built in a
temporary folder, with a copy of the check and its table beside it in scripts/, and its verdict
compared with the one a row expects."""
import os
import shutil
import subprocess
import sys
import tempfile


def verdict(script, table_name, table, tree, args=()):
    """The exit code and the output of `script` run on `tree` (paths to texts), with `table`
    written as scripts/`table_name`."""
    with tempfile.TemporaryDirectory() as root:
        os.makedirs(os.path.join(root, "scripts"))
        copy = os.path.join(root, "scripts", os.path.basename(script))
        shutil.copy(script, copy)
        with open(os.path.join(root, "scripts", table_name), "w", encoding="utf-8") as f:
            f.write(table)
        for path, text in tree.items():
            os.makedirs(os.path.join(root, os.path.dirname(path)), exist_ok=True)
            with open(os.path.join(root, path), "w", encoding="utf-8") as f:
                f.write(text)
        done = subprocess.run([sys.executable, copy, *args], capture_output=True, text=True,
                              check=False)
        return done.returncode, done.stdout + done.stderr


def assert_verdicts(test, rows, run):
    """Each row (what it shows, files added, the table, the exit code, words the output holds)
    run by run(files, table), as a subtest of `test`."""
    for what, files, table, code, words in rows:
        with test.subTest(what):
            returned, output = run(files, table)
            test.assertEqual(returned, code, output)
            for word in words:
                test.assertIn(word, output)
