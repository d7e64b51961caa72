"""Makes sure the content tools run under a Python that has the Debian packages they need.

The Debian packages (python3-pil, python3-numpy) install into the system Python; a shell whose
`python3` is another interpreter (a version manager's shim) would not find them, so the tools
restart themselves once under /usr/bin/python3.
"""

import importlib
import os
import sys

SYSTEM_PYTHON = "/usr/bin/python3"
# The folder that holds the `tools` package: the restarted tool must be able to import it.
REPOSITORY = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))


def restart_command(main_module, argv, environment):
    """(arguments, environment) that run the same program again under the system Python.

    A tool started with `python3 -m tools.x.y` runs that module again (argv[0] is then its file,
    which cannot be run by path); anything else runs argv again."""
    started_as = getattr(main_module, "__spec__", None)  # the import record -m leaves, else None
    arguments = [SYSTEM_PYTHON, "-m", started_as.name] + argv[1:] if started_as else [SYSTEM_PYTHON] + argv
    python_path = os.pathsep.join(filter(None, [REPOSITORY, environment.get("PYTHONPATH")]))
    return arguments, dict(environment, CAKESHOP_TOOLS_REEXEC="1", PYTHONPATH=python_path)


def ensure_modules(modules, packages):
    """Imports `modules`, or restarts under the system Python; `packages` name what to install."""
    try:
        for module in modules:
            importlib.import_module(module)
        return
    except ImportError as error:
        missing = error
    already_system = os.path.realpath(sys.executable) == os.path.realpath(SYSTEM_PYTHON)
    if os.path.exists(SYSTEM_PYTHON) and not already_system and not os.environ.get("CAKESHOP_TOOLS_REEXEC"):
        arguments, environment = restart_command(sys.modules["__main__"], sys.argv, os.environ)
        os.execve(SYSTEM_PYTHON, arguments, environment)
    sys.exit(f"content tools: {missing}; install the Debian packages {' and '.join(packages)}")


def ensure_pillow_and_numpy():
    ensure_modules(["numpy", "PIL"], ["python3-pil", "python3-numpy"])


def ensure_numpy():
    ensure_modules(["numpy"], ["python3-numpy"])
