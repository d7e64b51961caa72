#!/usr/bin/env python3
"""End-to-end check of the parents' door and the grown-ups page, driven by touch on the title:
a wrong key closes the gate; the three numbers asked for open the page; its sliders set the
volumes the audio plays at (heard while moved), its choices go into the settings, and all of it
is there again after a restart on the same data folder.

usage: grownups_check.py CAKESHOP
"""
import os
import random
import re
import sys
import tempfile

import minigame_players
from cakeshop_run import ENTER_MINI_GAME, Checks, Run, difference

SEED = "7"
OPEN_GATE = """wait-scene 0
wait 2
shot {out}/title.png
tap-node Button_ForParent
wait 0.5
"""


def run(cakeshop, name, script, data, work):
    return Run(cakeshop, script, "--seed", SEED, work=work, data_dir=data, trace_name=name + ".jsonl")


def asked_for(result):
    """The three digits the gate asked for, from its log line."""
    for event in result.of("log", tag="ParentsGate"):
        found = re.match(r"the gate asks for (\d) (\d) (\d)", event["text"])
        if found:
            return [int(digit) for digit in found.groups()]
    return []


def hit_the_mouse(cakeshop, name, data, work):
    """A steadily tapping young player's game of hit-the-mouse: its log line (score and target) and
    "won" or "lost" as the game-over panel's sound says."""
    rng = random.Random("grownups")
    taps = minigame_players.taps("hitmouse", "careful", rng, seconds=115)
    result = run(cakeshop, name, ENTER_MINI_GAME.format(item="Item_1") + taps, data, work)
    over = [e["text"] for e in result.of("log", tag="MiniBaseLayer") if " over: " in e["text"]]
    won = bool(result.of("sound", op="play", file="Minigames/Sound/gamewin.ogg"))
    lost = bool(result.of("sound", op="play", file="Minigames/Sound/gameover.ogg"))
    return (over[0] if over else ""), ("won" if won and not lost else "lost" if lost and not won else None)


def title_again(covered, title, shot):
    """Whether the shot is the title (its animations moved on a little) and not what covered it."""
    return difference(title, shot) < 20 and difference(covered, shot) > 40


def volumes(result, kind):
    return [round(e["volume"], 2) for e in result.of(kind, op="volume")]


def main(argv):
    if len(argv) != 1:
        print(__doc__)
        return 2
    cakeshop = argv[0]
    check = Checks()
    work = tempfile.mkdtemp(prefix="grownups-")

    probe = run(cakeshop, "probe", OPEN_GATE + "shot {out}/gate.png\n", os.path.join(work, "probe"), work)
    sequence = asked_for(probe)
    if not check(probe.status == 0 and len(set(sequence)) == 3, f"the gate asks for three numbers: {sequence}"):
        return check.finish("grownups")
    check(difference(probe.path("title.png"), probe.path("gate.png")) > 10, "the parents' button shows the gate")

    # A wrong first key, and the right first key followed by a wrong one: both close the gate.
    first_wrong = next(digit for digit in range(1, 10) if digit != sequence[0])
    second_wrong = next(digit for digit in range(1, 10) if digit not in sequence[:2])
    for name, keys in (("wrong-first", [first_wrong]), ("wrong-second", [sequence[0], second_wrong])):
        taps = "".join(f"tap-node ParentsGate/Key_{digit}\n" for digit in keys)
        closed = run(cakeshop, name, OPEN_GATE + taps + "wait 0.5\nshot {out}/" + name + ".png\n",
                     os.path.join(work, name), work)
        check(closed.status == 0, f"{name}: exit {closed.status}: {closed.stderr[-300:]}")
        check(title_again(probe.path("gate.png"), closed.path("title.png"), closed.path(name + ".png")),
              f"{name}: the title is back without the gate")
        check(not closed.of("log", tag="GrownUpsPage"), f"{name}: no grown-ups page")
        gone = run(cakeshop, name + "-gone", OPEN_GATE + taps + "wait 0.5\ntap-node ParentsGate/Key_1\n",
                   os.path.join(work, name + "-gone"), work)
        check(gone.status == 2, f"{name}: the keypad is gone after the wrong key (exit {gone.status})")

    data = os.path.join(work, "data")
    right = "".join(f"tap-node ParentsGate/Key_{digit}\n" for digit in sequence)
    page = run(cakeshop, "page", OPEN_GATE + right + """wait 0.5
shot {out}/page.png
drag-node GrownUpsPage/Slider_Music 200 0 0.3
drag-node GrownUpsPage/Slider_Effects 360 0 0.3
tap-node GrownUpsPage/MiniGames_1
tap-node GrownUpsPage/PlayTime_30
tap-node GrownUpsPage/Button_Close
wait 0.5
shot {out}/closed.png
""", data, work)
    check(page.status == 0, f"page: exit {page.status}: {page.stderr[-300:]}")
    music = volumes(page, "music")
    check(len(music) > 5 and music[-1] < 0.3, f"the music follows the slider while it moves: {music[-6:]}")
    effects = volumes(page, "sound")
    check(effects and 0.3 < effects[-1] < 0.8, f"the effects follow their slider: {effects[-6:]}")
    settings = page.last_state().get("settings", {})
    check(settings.get("musicVolume") == round(music[-1] * 100) if music else False,
          f"the music volume let go is kept: {settings}")
    check(settings.get("miniGames") == "easier" and settings.get("playTimeMinutes") == 30,
          f"the choices are kept: {settings}")
    check(title_again(page.path("page.png"), page.path("title.png"), page.path("closed.png")),
          "the cross closes the page")

    again = run(cakeshop, "again", "wait-scene 0\nwait 1\n", data, work)
    check(again.last_state().get("settings") == settings, f"a restart keeps the settings: {again.last_state().get('settings')}")
    check(volumes(again, "music")[:1] == [round(settings.get("musicVolume", 0) / 100, 2)],
          f"the music starts at the kept volume: {volumes(again, 'music')[:3]}")

    # The same game and the same taps: won against the easier target, lost as designed.
    easier, easier_result = hit_the_mouse(cakeshop, "easier", data, work)
    designed, designed_result = hit_the_mouse(cakeshop, "designed", os.path.join(work, "designed"), work)
    score = re.search(r"score (\d+)", easier)
    check(score and designed.startswith(f"game 0 over: score {score.group(1)}, target 40"),
          f"as designed the target stays 40: {designed} / {easier}")
    check(score and easier.endswith(", target 6") and 6 <= int(score.group(1)) < 40,
          f"the easier target is 6, reached by this game: {easier}")
    check((easier_result, designed_result) == ("won", "lost"), f"won when easier, lost as designed: {easier_result}, {designed_result}")

    return check.finish("grownups")


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
