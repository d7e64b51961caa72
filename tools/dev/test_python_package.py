#!/usr/bin/env python3
"""The Python tools are one package: every folder of tools/ that holds Python files has an
__init__.py, and no Python file under tools/ or tests/ changes sys.path (they import through the
package and run as modules from the repository root). Exits non-zero on a failure."""

import ast
import pathlib
import sys
import tempfile
import unittest

REPOSITORY = pathlib.Path(__file__).resolve().parents[2]
SEARCHED = ("tools", "tests")


def _is_sys_path(node):
    return (isinstance(node, ast.Attribute) and node.attr == "path"
            and isinstance(node.value, ast.Name) and node.value.id == "sys")


def _changed_target(target):
    return _is_sys_path(target) or (isinstance(target, ast.Subscript) and _is_sys_path(target.value))


def path_changes(source, filename="<source>"):
    """The lines of `source` that change sys.path: a call of one of its methods or an assignment."""
    lines = []
    for node in ast.walk(ast.parse(source, filename)):
        if isinstance(node, ast.Call) and isinstance(node.func, ast.Attribute) and _is_sys_path(node.func.value):
            if node.func.attr in ("insert", "append", "extend", "remove", "pop", "clear"):
                lines.append(node.lineno)
        elif isinstance(node, (ast.Assign, ast.AugAssign)):
            targets = node.targets if isinstance(node, ast.Assign) else [node.target]
            if any(_changed_target(target) for target in targets):
                lines.append(node.lineno)
    return sorted(lines)


def python_files(root):
    for folder in SEARCHED:
        yield from sorted((root / folder).rglob("*.py"))


def path_change_failures(root):
    failures = []
    for path in python_files(root):
        for line in path_changes(path.read_text(encoding="utf-8"), str(path)):
            failures.append(f"{path.relative_to(root)}:{line}: changes sys.path; import through the tools package")
    return failures


def package_failures(root):
    folders = sorted({path.parent for path in (root / "tools").rglob("*.py")})
    return [f"{folder.relative_to(root)}: holds Python files but no __init__.py"
            for folder in folders if not (folder / "__init__.py").is_file()]


class PathChangesTest(unittest.TestCase):
    def test_what_counts_as_a_change(self):
        cases = [
            ("import sys\nsys.path.insert(0, 'tools/art')\n", [2]),
            ("import sys\nsys.path.append('x')\n", [2]),
            ("import sys\nsys.path.extend(['x'])\n", [2]),
            ("import sys\nsys.path += ['x']\n", [2]),
            ("import sys\nsys.path = ['x'] + sys.path\n", [2]),
            ("import sys\nsys.path[:0] = ['x']\n", [2]),
            ("import os\ndef f():\n    import sys\n    sys.path.insert(0, os.getcwd())\n", [4]),
            # Reading it, other objects' paths, comments and strings are no change.
            ("import sys\nprint(sys.path[0], len(sys.path))\n", []),
            ("import os\nos.path.join('a', 'b')\nfolder.path.insert(0, 'x')\n", []),
            ("# sys.path.insert(0, 'x')\ntext = 'sys.path.append(1)'\n", []),
        ]
        for source, lines in cases:
            with self.subTest(source=source):
                self.assertEqual(path_changes(source), lines)


class RepositoryTest(unittest.TestCase):
    def test_no_file_changes_sys_path(self):
        self.assertEqual(path_change_failures(REPOSITORY), [])

    def test_every_tools_folder_with_python_is_a_package(self):
        self.assertEqual(package_failures(REPOSITORY), [])

    def test_a_folder_without_init_is_named(self):
        with tempfile.TemporaryDirectory() as scratch:
            root = pathlib.Path(scratch)
            (root / "tools" / "new").mkdir(parents=True)
            (root / "tools" / "__init__.py").write_text("")
            (root / "tools" / "new" / "build.py").write_text("")
            self.assertEqual(package_failures(root), ["tools/new: holds Python files but no __init__.py"])


if __name__ == "__main__":
    result = unittest.main(exit=False).result
    sys.exit(0 if result.wasSuccessful() else 1)
