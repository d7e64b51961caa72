#!/usr/bin/env python3
"""Plays each mini-game headless as two scripted young players, over several seeds, and prints
the scores: how the easier targets were chosen (a measurement run by hand, not a check).

- toddler: a tap now and then (0.7-1.6 s apart) at a random lane or spot; in find-the-cat a box
  picked at random;
- careful: steady taps (0.3-0.6 s apart) at random lanes or spots; in find-the-cat the cat's box
  followed four times in five.

    python3 tests/e2e/minigame_players.py build/bin/cakeshop [SEEDS]
"""
import random
import re
import sys
from concurrent.futures import ThreadPoolExecutor

from cakeshop_run import ENTER_MINI_GAME, Run

GAMES = {"hitmouse": "Item_1", "findcat": "Item_2", "fishing": "Item_3"}
PACE = {"toddler": (0.7, 1.6), "careful": (0.3, 0.6)}
CAT_FOLLOWED = {"toddler": 1 / 3, "careful": 0.8}
PLAY_SECONDS = 200  # longer than a game: fishing adds time for some fish


def taps(game, player, rng, seconds=PLAY_SECONDS):
    """Script lines of `seconds` of play and a wait for the game's end."""
    lines, elapsed = [], 0.0
    low, high = PACE[player]
    while elapsed < seconds:
        if game == "hitmouse":
            lines.append(f"tap {40 + 140 * rng.randrange(4) + 70} {rng.randint(560, 620)}")
        elif game == "fishing":
            lines.append(f"tap {rng.randint(20, 120)} {rng.randint(720, 800)}")
        else:
            lines.append("tap-node " + ("Box_Cat" if rng.random() < CAT_FOLLOWED[player] else "Box_Empty"))
        pause = 0.25 if game == "findcat" else rng.uniform(low, high)
        lines.append(f"wait {pause:.2f}")
        elapsed += pause + 2 / 60
    return "\n".join(lines) + "\nwait 15\n"


def score(cakeshop, game, player, seed):
    rng = random.Random(f"{game}-{player}-{seed}")
    script = ENTER_MINI_GAME.format(item=GAMES[game]) + taps(game, player, rng)
    run = Run(cakeshop, script, "--seed", str(seed))
    for event in run.of("log", tag="MiniBaseLayer"):
        found = re.match(r"game \d over: score (\d+)", event["text"])
        if found:
            return int(found.group(1))
    return None


def main(argv):
    cakeshop = argv[0]
    seeds = range(1, 1 + (int(argv[1]) if len(argv) > 1 else 10))
    jobs = [(game, player, seed) for game in GAMES for player in PACE for seed in seeds]
    with ThreadPoolExecutor(max_workers=4) as pool:
        scores = list(pool.map(lambda job: score(cakeshop, *job), jobs))
    for game in GAMES:
        for player in PACE:
            found = sorted(s for (g, p, _), s in zip(jobs, scores) if g == game and p == player and s is not None)
            print(f"{game:9} {player:8} {found}")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
