#!/usr/bin/env python3
"""The mini-game area from the cake game and back, headless and seeded: hit-the-mouse opened from
the title's button and lost (no taps), and opened from the menu overlay over a station and won by
tapping the four lanes in turn. Each trip shows the minigame events, the result, the return to the
same scene and the cake game's music afterwards.

    python3 tests/e2e/minigame_check.py build/bin/cakeshop
"""
import sys
from concurrent.futures import ThreadPoolExecutor

from cakeshop_run import Checks, Run

ENTER_AND_START = """
tap-node Button_MiniGame
wait 3.3
shot {out}/list.png
tap-node Item_1
wait 0.5
shot {out}/preview.png
tap-node Button_Start
wait 3
shot {out}/game.png
"""
# Band centre of the four lanes (the board's lanes are 140 units wide from x = 40).
LANE_TAPS = "".join(f"tap {40 + 140 * lane + 70} 590\n" for lane in range(4))


def lose_from_title(cakeshop, check):
    script = "wait-scene 0 30\nwait 1\n" + ENTER_AND_START + "wait 122\nshot {out}/over.png\n" \
             "tap-node Button_Quit\nwait 3.5\ntap-node Button_Close\nwait 1\nshot {out}/back.png\n"
    run = Run(cakeshop, script, "--seed", "7")
    check(run.status == 0, f"the lose run ends well ({run.status}): {run.stderr[-300:]}")
    trips = run.of("minigame")
    check([e["op"] for e in trips] == ["push", "pop"], f"one trip in and out: {trips}")
    pops = run.of("minigame", op="pop")
    check(pops and pops[0]["game"] == 0 and pops[0]["result"] == 0,
          f"a lost hit-the-mouse reports 0 from the list: {pops}")
    check(run.of("sound", op="play", file="Minigames/Sound/gameover.ogg"), "the fail panel plays gameover")
    check(not run.of("sound", op="play", file="Minigames/Sound/gamewin.ogg"), "no win without a coin")
    check(run.of("music", op="play", file="Minigames/Sound/mousebg.ogg"), "the game has its music")
    after = [e for e in run.of("music", op="play") if pops and run.position(e) > run.position(pops[0])]
    check(after and after[-1].get("file") == "Sound/android/music_mian.ogg", f"the title's music is back: {after}")
    check(run.last_state()["scene"]["current"] == 0, "back on the title")


def win_from_menu(cakeshop, check):
    playing = "".join(LANE_TAPS + "frames 2\n" for _ in range(880))
    script = "wait-scene 0 30\ngoto-scene 3\nwait 2\n" + ENTER_AND_START + playing + \
             "wait 4\nshot {out}/won.png\ntap-node Button_Quit\nwait 1\nshot {out}/station.png\n"
    run = Run(cakeshop, script, "--seed", "11")
    check(run.status == 0, f"the win run ends well ({run.status}): {run.stderr[-300:]}")
    pops = run.of("minigame", op="pop")
    check(pops and pops[0]["game"] == 0 and pops[0]["result"] == 1, f"a won game reports 1: {pops}")
    check(run.of("sound", op="play", file="Minigames/Sound/gamewin.ogg"), "the success panel plays gamewin")
    check(run.of("sound", op="play", file="Minigames/Sound/hitmouse.ogg"), "mice were hit")
    check(run.last_state()["scene"]["current"] == 3, "back at the same station")
    check(4 in run.last_state()["windows"] and 14 in run.last_state()["windows"], "with its windows")
    stops = [e for e in run.of("music", op="stop") if pops and run.position(e) > run.position(pops[0])]
    plays = [e for e in run.of("music", op="play") if pops and run.position(e) > run.position(pops[0])]
    check(plays and plays[-1].get("file") == "Sound/android/music_play.ogg", f"the station's music is back: {plays}")
    check(not stops or run.position(stops[-1]) < run.position(plays[-1]), "and nothing stops it afterwards")


def main():
    check = Checks()
    # Two whole games of game time: run side by side.
    with ThreadPoolExecutor(max_workers=2) as pool:
        for done in [pool.submit(play, sys.argv[1], check) for play in (lose_from_title, win_from_menu)]:
            done.result()
    return check.finish("minigame")


if __name__ == "__main__":
    sys.exit(main())
