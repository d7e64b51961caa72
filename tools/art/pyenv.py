"""Makes sure the art tools run under a Python that has Pillow and numpy.

The Debian packages python3-pil and python3-numpy install into the system Python; a shell whose
`python3` is another interpreter (a version manager's shim) would not find them, so the tools
restart themselves once under /usr/bin/python3.
"""

import os
import sys

SYSTEM_PYTHON = "/usr/bin/python3"


def ensure_pillow_and_numpy():
    try:
        import numpy  # noqa: F401
        import PIL  # noqa: F401
        return
    except ImportError as error:
        missing = error
    already_system = os.path.realpath(sys.executable) == os.path.realpath(SYSTEM_PYTHON)
    if os.path.exists(SYSTEM_PYTHON) and not already_system and not os.environ.get("CAKESHOP_ART_REEXEC"):
        os.environ["CAKESHOP_ART_REEXEC"] = "1"
        os.execv(SYSTEM_PYTHON, [SYSTEM_PYTHON] + sys.argv)
    sys.exit(f"art tools: {missing}; install the Debian packages python3-pil and python3-numpy")
