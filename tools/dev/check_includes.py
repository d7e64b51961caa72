#!/usr/bin/env python3
"""Fails when a C++ file includes against the direction the code is built in.

host -> game -> engine, and inside game/ the folders below, each of which may include only itself
and the folders it lists (docs/ARCHITECTURE.md draws the same graph). A lower folder that needs a
higher one offers a callback that game/app installs. The game never includes an engine folder's
internals (engine/<folder>/detail/); the host may, for the backends it installs (GL contexts).
Inside a game folder no units (a header with its source file) include one another in a loop
(KNOWN_LOOPS would name one being taken apart; it names none).

Usage: check_includes.py [SOURCE_ROOT]   (default: the repository this file is in)
"""
import pathlib
import re
import sys

LAYERS = {
    "engine": {"engine"},
    "game": {"engine", "game"},
    "host": {"engine", "game", "host"},
}

GAME_FOLDERS = {
    "util": set(),
    "data": {"util"},
    "platform": {"util", "data"},
    "component": {"util"},
    "minigames": {"util", "data", "platform"},
    "shell": {"util", "data", "platform", "minigames"},
    "decoration": {"util", "data", "platform", "component", "shell"},
    "cooking": {"util", "data", "platform", "component", "shell", "decoration"},
    "app": {"util", "data", "platform", "component", "minigames", "shell", "decoration", "cooking"},
}

# The engine's lower folders; scene, core and events call one another (one library) and the folders
# above them (ui, skeleton, armature, particles) may use all of these.
ENGINE_FOLDERS = {
    "base": set(),
    "platform": {"base"},
    "render": {"base", "platform"},
    "audio": {"base", "platform"},
}

# Include loops among game units being taken apart; a loop inside one of these passes, any other
# loop fails. None is left: a new entry is a debt to name in the architecture notes.
KNOWN_LOOPS = []

INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"')
SOURCES = ("*.h", "*.hpp", "*.cpp")


def problems_of(path, relative, target):
    """The reason the include of target by the file at relative is refused, or None."""
    layer = relative.parts[0]
    target_parts = pathlib.PurePosixPath(target).parts
    if len(target_parts) < 2 or target_parts[0] not in LAYERS:
        return None  # a system or third-party header
    target_layer = target_parts[0]
    if target_layer not in LAYERS[layer]:
        return f"{layer}/ may not include {target_layer}/"
    if target_layer == "engine" and layer == "game" and "detail" in target_parts[2:-1]:
        return "engine internals (detail/) are not for the game"
    if layer == "engine" and target_layer == "engine" and len(relative.parts) > 2:
        folder, target_folder = relative.parts[1], target_parts[1]
        allowed = ENGINE_FOLDERS.get(folder)
        if folder != target_folder and allowed is not None and target_folder not in allowed:
            return f"engine/{folder}/ may not include engine/{target_folder}/"
    if layer == "game" and target_layer == "game" and len(relative.parts) > 2:
        folder, target_folder = relative.parts[1], target_parts[1]
        if folder != target_folder:
            allowed = GAME_FOLDERS.get(folder)
            if allowed is None:
                return f"game/{folder}/ is not in the folder graph"
            if target_folder not in allowed:
                return f"game/{folder}/ may not include game/{target_folder}/"
    return None


def unit_includes(root):
    """game unit (its path without the suffix) -> the game units its header and source include."""
    includes = {}
    for pattern in SOURCES:
        for path in sorted((root / "game").rglob(pattern)):
            unit = path.relative_to(root).with_suffix("").as_posix()
            for line in path.read_text(encoding="utf-8", errors="replace").splitlines():
                match = INCLUDE.match(line)
                target = pathlib.PurePosixPath(match.group(1)).with_suffix("").as_posix() if match else None
                if target and target.startswith("game/") and target != unit:
                    includes.setdefault(unit, set()).add(target)
    return includes


def unit_loops(includes):
    """The sets of two or more units that reach one another through includes (Tarjan)."""
    index, low, stack, on_stack, loops = {}, {}, [], set(), []

    def visit(unit):
        index[unit] = low[unit] = len(index)
        stack.append(unit)
        on_stack.add(unit)
        for target in sorted(includes.get(unit, ())):
            if target not in index:
                visit(target)
                low[unit] = min(low[unit], low[target])
            elif target in on_stack:
                low[unit] = min(low[unit], index[target])
        if low[unit] == index[unit]:
            loop = set()
            while True:
                member = stack.pop()
                on_stack.discard(member)
                loop.add(member)
                if member == unit:
                    break
            if len(loop) > 1:
                loops.append(loop)

    for unit in sorted(includes):
        if unit not in index:
            visit(unit)
    return loops


def loop_problems(root):
    return [
        "include loop among " + ", ".join(sorted(loop))
        for loop in unit_loops(unit_includes(root))
        if not any(loop <= known for known in KNOWN_LOOPS)
    ]


def check(root):
    failures = []
    for layer in LAYERS:
        for pattern in SOURCES:
            for path in sorted((root / layer).rglob(pattern)):
                relative = path.relative_to(root)
                for number, line in enumerate(path.read_text(encoding="utf-8", errors="replace").splitlines(), 1):
                    match = INCLUDE.match(line)
                    if not match:
                        continue
                    reason = problems_of(path, relative, match.group(1))
                    if reason:
                        failures.append(f"{relative}:{number}: {match.group(1)}: {reason}")
    return failures + loop_problems(root)


def main():
    root = pathlib.Path(sys.argv[1] if len(sys.argv) > 1 else pathlib.Path(__file__).resolve().parents[2])
    failures = check(root)
    for failure in failures:
        print(failure)
    if failures:
        print(f"{len(failures)} include(s) against the direction of the code", file=sys.stderr)
        return 1
    print("includes follow the direction of the code")
    return 0


if __name__ == "__main__":
    sys.exit(main())
