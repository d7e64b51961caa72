"""What the content generators share: reading a description file (Python defining one variable,
or JSON), the command line around a build function, and loading a Python description as a module
(the sound builder takes several of its variables)."""

import importlib.util
import json
import os
import runpy
import sys


class DescriptionError(Exception):
    """A description that cannot be built; the message says where and why."""


def load_description(filename, variable, error=DescriptionError):
    """The description in `filename`: the variable a .py file defines, or the JSON document."""
    if not os.path.isfile(filename):
        raise error(f"{filename}: no such description file")
    if filename.endswith(".py"):
        namespace = runpy.run_path(filename)
        if variable not in namespace:
            raise error(f"{filename}: a Python description defines {variable}")
        return namespace[variable]
    try:
        with open(filename, encoding="utf-8") as f:
            return json.load(f)
    except json.JSONDecodeError as problem:
        raise error(f"{filename}: not valid JSON: {problem}") from None


def load_module(name, path):
    desc = importlib.util.spec_from_file_location(name, path)
    module = importlib.util.module_from_spec(desc)
    desc.loader.exec_module(module)
    return module


def run(argv, build, tool, about, default_out):
    """Builds every description named on the command line; 0, or 1 with the reason on stderr."""
    import argparse

    parser = argparse.ArgumentParser(description=about)
    parser.add_argument("descriptions", nargs="+")
    parser.add_argument("--out", default=default_out, help="the Resources folder to write into")
    args = parser.parse_args(argv)
    try:
        for filename in args.descriptions:
            for path in build(filename, args.out):
                print(os.path.relpath(path))
    except DescriptionError as problem:
        print(f"{tool}: {problem}", file=sys.stderr)
        return 1
    return 0
