"""Makes sure the sound tools run under a Python that has numpy.

Debian's python3-numpy installs into the system Python; a shell whose `python3` is another
interpreter (a version manager's shim) would not find it, so the tools restart themselves once
under /usr/bin/python3.
"""

import os
import sys

SYSTEM_PYTHON = "/usr/bin/python3"


def ensure_numpy():
    try:
        import numpy  # noqa: F401
        return
    except ImportError as error:
        missing = error
    already_system = os.path.realpath(sys.executable) == os.path.realpath(SYSTEM_PYTHON)
    if os.path.exists(SYSTEM_PYTHON) and not already_system and not os.environ.get("CAKESHOP_SOUND_REEXEC"):
        os.environ["CAKESHOP_SOUND_REEXEC"] = "1"
        os.execv(SYSTEM_PYTHON, [SYSTEM_PYTHON] + sys.argv)
    sys.exit(f"sound tools: {missing}; install the Debian package python3-numpy")
