"""Makes sure the content tools run under a Python that has the Debian packages they need.

The Debian packages (python3-pil, python3-numpy) install into the system Python; a shell whose
`python3` is another interpreter (a version manager's shim) would not find them, so the tools
restart themselves once under /usr/bin/python3.
"""

import importlib
import os
import sys

SYSTEM_PYTHON = "/usr/bin/python3"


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
        os.environ["CAKESHOP_TOOLS_REEXEC"] = "1"
        os.execv(SYSTEM_PYTHON, [SYSTEM_PYTHON] + sys.argv)
    sys.exit(f"content tools: {missing}; install the Debian packages {' and '.join(packages)}")


def ensure_pillow_and_numpy():
    ensure_modules(["numpy", "PIL"], ["python3-pil", "python3-numpy"])


def ensure_numpy():
    ensure_modules(["numpy"], ["python3-numpy"])
