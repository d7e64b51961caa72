#!/usr/bin/env python3
"""Fishing and find-the-cat from the mini-game list, headless and seeded, by taps alone: each game
from its preview's Start to a loss and to a win, then Quit back to the title with its music.

- fishing lost: no cast in two minutes, the fail panel with 0;
- fishing won: a cast whenever the line is ready, 35 coins or more when the clock runs out;
- find-the-cat lost: the empty box picked in level 1;
- find-the-cat won: the cat's box picked (the boxes are named for what they hold) until 20 coins,
  then the empty one, which ends the game on the success panel.

    python3 tests/e2e/fishing_findcat_check.py build/bin/cakeshop
"""
import sys
from concurrent.futures import ThreadPoolExecutor

from cakeshop_run import ENTER_MINI_GAME, Checks, Run

# Item_2 is find-the-cat, Item_3 fishing (the list follows the game table).
ENTER = ENTER_MINI_GAME + "shot {{out}}/game.png\n"
LEAVE = "shot {out}/over.png\ntap-node Button_Quit\nwait 1\n"
BACK_TO_TITLE = "wait 3.5\ntap-node Button_Close\nwait 1\n"


def trip(run, check, game, result, label):
    check(run.status == 0, f"{label}: the run ends well ({run.status}): {run.stderr[-300:]}")
    pops = run.of("minigame", op="pop")
    check(pops and pops[0]["game"] == game and pops[0]["result"] == result,
          f"{label}: the trip reports game {game}, result {result}: {pops}")
    won = result == 1
    check(bool(run.of("sound", op="play", file="Minigames/Sound/gamewin.ogg")) == won, f"{label}: gamewin {won}")
    check(bool(run.of("sound", op="play", file="Minigames/Sound/gameover.ogg")) != won, f"{label}: gameover {not won}")
    check(run.last_state()["scene"]["current"] == 0, f"{label}: back on the title")
    after = [e for e in run.of("music", op="play") if pops and run.position(e) > run.position(pops[0])]
    check(after and after[-1].get("file") == "Sound/android/music_mian.ogg", f"{label}: the title's music is back")
    return run


def fishing_lost(cakeshop, check):
    script = ENTER.format(item="Item_3") + "wait 120\n" + LEAVE + BACK_TO_TITLE
    run = trip(Run(cakeshop, script, "--seed", "5"), check, 2, 0, "fishing lost")
    check(run.of("music", op="play", file="Minigames/Sound/fishbg.ogg"), "fishing has its music")
    check(not run.of("sound", op="play", file="Minigames/Sound/coin1.ogg"), "no coin without a cast")


def fishing_won(cakeshop, check):
    # A cast every 0.28 s (a tap takes two frames) at the sky's left edge, where the taps that come
    # after the clock ran out meet no button of the panel.
    casts = "".join("tap 30 800\nwait 0.25\n" for _ in range(480))
    script = ENTER.format(item="Item_3") + casts + "wait 6\n" + LEAVE
    # This seed's fish bring well over 35 coins to these casts.
    run = trip(Run(cakeshop, script, "--seed", "1"), check, 2, 1, "fishing won")
    check(run.of("sound", op="play", file="Minigames/Sound/rope.ogg"), "fish were reeled in")


def findcat_lost(cakeshop, check):
    script = ENTER.format(item="Item_2") + "".join("tap-node Box_Empty\nwait 0.25\n" for _ in range(24)) + \
             "wait 2\n" + LEAVE + BACK_TO_TITLE
    run = trip(Run(cakeshop, script, "--seed", "5"), check, 1, 0, "find-the-cat lost")
    check(run.of("sound", op="play", file="Minigames/Sound/junk.ogg"), "the wrong box was opened")
    check(not run.of("sound", op="play", file="Minigames/Sound/catmiaomiao.ogg"), "the cat was never found")


def findcat_won(cakeshop, check):
    # Ten levels bring 21 coins; the taps before each pick land while the boxes move and do nothing.
    picks = "".join("tap-node Box_Cat\nwait 0.25\n" for _ in range(300))
    script = ENTER.format(item="Item_2") + picks + "shot {out}/later.png\n" + \
        "".join("tap-node Box_Empty\nwait 0.25\n" for _ in range(40)) + "wait 2\n" + LEAVE
    run = trip(Run(cakeshop, script, "--seed", "5"), check, 1, 1, "find-the-cat won")
    check(len(run.of("sound", op="play", file="Minigames/Sound/catmiaomiao.ogg")) >= 10, "the cat found ten times")


def main():
    check = Checks()
    with ThreadPoolExecutor(max_workers=4) as pool:
        runs = [pool.submit(play, sys.argv[1], check) for play in (fishing_lost, fishing_won, findcat_lost, findcat_won)]
        for done in runs:
            done.result()
    return check.finish("fishing_findcat")


if __name__ == "__main__":
    sys.exit(main())
