"""The pictures of the chosen cake, loaded by file name as the child's choices name them:

- UI/CakeMold/item_mojv_<n>.png (+ _sd): the nine empty moulds and their shadows;
- UI/CakeMold/ani_item_muju_<n>_dao.png, _kao_1 .. _kao_4: the batter poured in, then baking from
  pale to golden (the smile of the oven) to burnt;
- UI/CakeMold/ani_item_wancheng_<n>.png (+ _sd): the finished cakes;
- UI/Saucer/ani_item_tuopan_<n>.png: the nine saucers (saucer 1 also where the cake state's default
  names it, UI/CakeMold/ani_item_tuopan_1.png);
- UI/Candle/ani_item_lazhu_<n>.png: the nine candles.
"""

from tools.content.baking import cakes

pictures = {}
for n in range(1, 10):
    pictures[f"CakeMold/item_mojv_{n}"] = cakes.mould(n)
    pictures[f"CakeMold/item_mojv_{n}_sd"] = cakes.mould_shadow(n)
    for stage in cakes.BATTER:
        pictures[f"CakeMold/ani_item_muju_{n}{stage}"] = cakes.batter(n, stage)
    pictures[f"CakeMold/ani_item_wancheng_{n}"] = cakes.cake(n)
    pictures[f"CakeMold/ani_item_wancheng_{n}_sd"] = cakes.cake_shadow(n)
    pictures[f"Saucer/ani_item_tuopan_{n}"] = cakes.saucer(n)
    pictures[f"Candle/ani_item_lazhu_{n}"] = cakes.candle(n)
pictures["CakeMold/ani_item_tuopan_1"] = cakes.saucer(1)

SET = {
    "folder": "UI",
    "about": "Pictures of the chosen mould, batter, cake, saucer and candle.",
    "pictures": pictures,
}
