#!/usr/bin/env python3
"""Checks of the restart under the system Python: a tool started as a module by an interpreter
without Pillow runs again as the same module, with the same arguments, under /usr/bin/python3.

    python3 -m tools.art.test_pyenv      (exits non-zero on a failure)
"""

import importlib.util
import json
import os
import subprocess
import sys
import tempfile
import types
import unittest

if not __package__:
    sys.exit("run from the repository root: python3 -m tools.art.test_pyenv")
from . import pyenv  # noqa: E402

PROBE = "--report-restart"


def report_restart():
    """Run as the restarted tool: needs Pillow, then says which Python runs it and with what."""
    pyenv.ensure_pillow_and_numpy()
    import PIL  # noqa: F401

    print(json.dumps({"python": os.path.realpath(sys.executable), "arguments": sys.argv[1:]}))


def main_module(module_name):
    """A stand-in for __main__: started with -m it knows its module's name, run by path it does not."""
    module = types.ModuleType("__main__")
    module.__spec__ = importlib.util.find_spec(module_name) if module_name else None
    return module


class RestartCommandTest(unittest.TestCase):
    def test_the_command_and_environment(self):
        cases = [
            # (module run with -m or None, argv, PYTHONPATH before, arguments, PYTHONPATH after)
            ("tools.content.fruit.build", ["/r/tools/content/fruit/build.py", "--out", "x"], None,
             [pyenv.SYSTEM_PYTHON, "-m", "tools.content.fruit.build", "--out", "x"], pyenv.REPOSITORY),
            ("tools.art.build", ["/r/tools/art/build.py", "a b.json"], "/elsewhere",
             [pyenv.SYSTEM_PYTHON, "-m", "tools.art.build", "a b.json"], pyenv.REPOSITORY + os.pathsep + "/elsewhere"),
            (None, ["some_script.py", "-v"], "",
             [pyenv.SYSTEM_PYTHON, "some_script.py", "-v"], pyenv.REPOSITORY),
        ]
        for module_name, argv, python_path, arguments, restarted_path in cases:
            with self.subTest(module=module_name, argv=argv):
                environment = {"HOME": "/home/child"}
                if python_path is not None:
                    environment["PYTHONPATH"] = python_path
                got_arguments, got_environment = pyenv.restart_command(main_module(module_name), argv, environment)
                self.assertEqual(got_arguments, arguments)
                self.assertEqual(got_environment["PYTHONPATH"], restarted_path)
                self.assertEqual(got_environment["CAKESHOP_TOOLS_REEXEC"], "1")
                self.assertEqual(got_environment["HOME"], "/home/child")
                self.assertNotIn("CAKESHOP_TOOLS_REEXEC", environment, "the caller's environment is left alone")


@unittest.skipUnless(os.path.exists(pyenv.SYSTEM_PYTHON), f"no {pyenv.SYSTEM_PYTHON} on this machine")
class RestartTest(unittest.TestCase):
    """A real restart, from a Python that lacks the Debian packages: a copied interpreter in a
    virtual environment sees only its own (empty) site-packages."""

    @classmethod
    def setUpClass(cls):
        cls.folder = tempfile.TemporaryDirectory()
        made = subprocess.run([pyenv.SYSTEM_PYTHON, "-m", "venv", "--without-pip", "--copies", cls.folder.name],
                              capture_output=True, text=True)
        if made.returncode != 0:
            cls.folder.cleanup()
            raise unittest.SkipTest(f"cannot make a virtual environment: {made.stderr.strip()}")
        cls.python = os.path.join(cls.folder.name, "bin", "python3")

    @classmethod
    def tearDownClass(cls):
        cls.folder.cleanup()

    def run_probe(self, **extra_environment):
        environment = {k: v for k, v in os.environ.items() if k not in ("PYTHONPATH", "CAKESHOP_TOOLS_REEXEC")}
        environment.update(extra_environment)
        return subprocess.run([self.python, "-m", __spec__.name, PROBE, "two words", "--out", "x"],
                              capture_output=True, text=True, cwd=pyenv.REPOSITORY, env=environment, timeout=60)

    def test_the_copied_python_lacks_pillow(self):
        found = subprocess.run([self.python, "-c", "import PIL"], capture_output=True)
        self.assertNotEqual(found.returncode, 0)

    def test_a_module_restarts_as_itself_with_its_arguments(self):
        result = self.run_probe()
        self.assertEqual(result.returncode, 0, result.stderr)
        restarted = json.loads(result.stdout)
        self.assertEqual(restarted["python"], os.path.realpath(pyenv.SYSTEM_PYTHON))
        self.assertEqual(restarted["arguments"], [PROBE, "two words", "--out", "x"])

    def test_a_second_restart_is_refused_with_what_to_install(self):
        result = self.run_probe(CAKESHOP_TOOLS_REEXEC="1")
        self.assertNotEqual(result.returncode, 0)
        self.assertEqual(result.stdout, "")
        self.assertRegex(result.stderr, r"^content tools: No module named '(numpy|PIL)'; "
                                        r"install the Debian packages python3-pil and python3-numpy\n$")


if __name__ == "__main__":
    if sys.argv[1:2] == [PROBE]:
        report_restart()
    else:
        result = unittest.main(exit=False).result
        sys.exit(0 if result.wasSuccessful() else 1)
