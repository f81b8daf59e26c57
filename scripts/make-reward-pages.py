#!/usr/bin/env python3
"""Writes the layouts of the reward pages (content/ui/page_spin_wheel.json, page_scratch_card.json,
page_open_box.json, dialog_free_reward.json). Run from the repository root; commit what it writes."""
import json
import math


def rect(anchor=(0.5, 0.5), size=(100, 100), position=(0, 0), pivot=(0.5, 0.5)):
    return {"anchor": list(anchor), "size": list(size), "position": list(position), "pivot": list(pivot)}


def label(text, size=24, colour=(1, 1, 1, 1), role="A", align="middleCenter", key=None):
    out = {"text": text}
    if key:
        out["textKey"] = key
    out.update({"size": size, "colour": list(colour), "align": align, "role": role})
    return out


def text(name, r, t, **kw):
    return {"name": name, "rect": r, "label": label(t, **kw)}


def counters():
    """The wallet and the count of prizes left, across the top."""
    return [
        text("TextCoin", rect((0, 1), (150, 40), (16, -16), (0, 1)), "0", size=26, colour=(1, 0.84, 0.25, 1), align="middleLeft"),
        text("TextKey", rect((0.5, 1), (150, 40), (0, -16), (0.5, 1)), "0", size=26, colour=(0.5, 0.85, 1, 1)),
        text("TextBox", rect((1, 1), (150, 40), (-16, -16), (1, 1)), "0", size=26, colour=(0.6, 1, 0.6, 1), align="middleRight"),
    ]


def backdrop(button=False):
    o = {"name": "TapArea", "rect": {"stretch": True}, "picture": {"colour": [0.06, 0.08, 0.16, 1]}}
    if button:
        o["button"] = {}
    return o


def write(path, about, root, animators=None):
    doc = {"about": about}
    if animators:
        doc["animators"] = animators
    doc["root"] = root
    with open(path, "w") as f:
        json.dump(doc, f, indent=1)
        f.write("\n")


# The sectors' prize codes (content/rewards/rewards.json) and the picture of each code.
PRIZES = [4, 1, 2, 3, 8, 9, 5, 11, 10, 7, 6, 0]
PRIZE_ICONS = {0: "IconBoosters", 1: "IconKey", 2: "IconBoards", 3: "IconBoosters", 4: "IconCoin", 5: "IconBoards",
               6: "IconMysteryBox", 7: "IconScratchCard", 8: "IconCoin", 9: "IconMysteryBox", 10: "IconBoards",
               11: "IconCoin"}
PRIZE_LABELS = ["2500", "5 KEY", "15", "1", "1000", "BOX", "10", "5000", "5", "CARD", "3 BOX", "5"]
SECTOR_COLOURS = [(0.85, 0.2, 0.25, 1), (0.2, 0.45, 0.9, 1), (0.95, 0.7, 0.15, 1), (0.25, 0.75, 0.35, 1)]


PIN = (round(174 * math.sin(math.pi / 12), 1), round(174 * math.cos(math.pi / 12), 1))


def wheel_page():
    sectors = []
    for i in range(12):
        sectors.append({
            "name": f"Sector{i}",
            "rect": rect((0.5, 0.5), (360, 360)),
            "rotation": -30 * i,
            "children": [
                {"name": "Wedge", "rect": rect((0.5, 0.5), (70, 150), (0, 95)), "picture": {"colour": list(SECTOR_COLOURS[i % 4])}},
                text("Label", rect((0.5, 0.5), (90, 30), (0, 140)), PRIZE_LABELS[i], size=20, role="B"),
                {"name": "Icon", "rect": rect((0.5, 0.5), (40, 40), (0, 100)), "picture": {"sprite": PRIZE_ICONS[PRIZES[i]]}},
                # The pin on the rim at the sector's edge: the pointer knocks against each one.
                {"name": "Pin", "rect": rect((0.5, 0.5), (10, 10), PIN), "picture": {"colour": [1, 1, 1, 1]}},
            ],
        })
    lights = []
    for i in range(16):
        a = 2 * math.pi * i / 16
        lights.append({
            "name": f"Light{i}",
            "rect": rect((0.5, 0.5), (18, 18), (round(200 * math.sin(a), 1), round(200 * math.cos(a), 1))),
            "children": [
                {"name": "Bulb", "rect": {"stretch": True}, "picture": {"colour": [0.35, 0.3, 0.2, 1]}},
                {"name": "On", "active": False, "rect": {"stretch": True}, "picture": {"colour": [1, 0.95, 0.5, 1]}},
            ],
        })
    root = {
        "name": "PageSpinWheel",
        "canvas": {"sortOrder": 1},
        "children": [
            {"name": "TapArea", "rect": {"stretch": True}, "picture": {"colour": [0.06, 0.08, 0.16, 1]}, "pointerArea": {}},
            text("TextCoin", rect((0, 1), (150, 40), (16, -16), (0, 1)), "0", size=26, colour=(1, 0.84, 0.25, 1), align="middleLeft"),
            text("TextKey", rect((0.5, 1), (150, 40), (0, -16), (0.5, 1)), "0", size=26, colour=(0.5, 0.85, 1, 1)),
            text("TextWheel", rect((1, 1), (150, 40), (-16, -16), (1, 1)), "0", size=26, colour=(0.6, 1, 0.6, 1), align="middleRight"),
            text("Title", rect((0.5, 1), (440, 60), (0, -70), (0.5, 1)), "PRIZE WHEEL", size=40, colour=(1, 0.84, 0.25, 1), role="B"),
            {"name": "Border", "rect": rect((0.5, 0.5), (420, 420), (0, 60)), "children": lights},
            {"name": "Wheel", "rect": rect((0.5, 0.5), (360, 360), (0, 60)), "children": sectors},
            {"name": "Pointer", "rect": rect((0.5, 0.5), (26, 44), (0, 250)), "picture": {"colour": [1, 1, 1, 1]}},
            {"name": "ImgResult", "rect": rect((0.5, 0.5), (80, 80), (0, 60)), "picture": {"sprite": "IconWheelSpin"}},
            {"name": "ContainResult", "active": False, "rect": rect((0.5, 0.5), (200, 90), (0, 60)),
             "picture": {"colour": [0.08, 0.1, 0.2, 0.92]},
             "children": [text("TextResult", {"stretch": True}, "", size=30, role="B")]},
            text("TextStatus", rect((0.5, 0), (440, 70), (0, 150), (0.5, 0)), "Touch to Spin", size=24),
            {"name": "ButtonHome", "rect": rect((0.5, 0), (200, 64), (0, 60), (0.5, 0)), "picture": {"colour": [0.15, 0.7, 0.3, 1]},
             "button": {}, "children": [text("Text", {"stretch": True}, "HOME", size=26, key="playGoHome")]},
        ],
    }
    write("content/ui/page_spin_wheel.json",
          "The prize wheel: a hold on TapArea spins Wheel (its children are the sectors in prize order, each with a wedge, "
          "a Label and an Icon) to the sector drawn, read out under Pointer into ContainResult/TextResult and ImgResult; "
          "Border holds the lights (each element's second child is the light); TextCoin, TextKey, TextWheel (spins left "
          "after this one), TextStatus; ButtonHome leaves. Written by scripts/make-reward-pages.py.",
          root)


def scratch_page():
    card = {
        "name": "Card", "rect": rect((0.5, 0.5), (360, 380), (0, 20)), "picture": {"colour": [0.95, 0.93, 0.85, 1]},
        "animator": "card",
        "children": [
            text("TextTitleCard", rect((0.5, 1), (340, 44), (0, -10), (0.5, 1)), "", size=26, colour=(0.6, 0.1, 0.15, 1), role="B"),
            text("TextDateCard", rect((0.5, 1), (340, 28), (0, -56), (0.5, 1)), "", size=18, colour=(0.3, 0.3, 0.35, 1)),
            {"name": "Prize", "rect": rect((0.5, 0.5), (300, 200), (0, -10)), "picture": {"colour": [1, 1, 1, 1]},
             "children": [
                 {"name": "IconShow", "rect": rect((0.5, 0.5), (110, 110), (0, 30)), "picture": {"sprite": ""}},
                 text("ValueShow", rect((0.5, 0.5), (280, 50), (0, -65)), "x0", size=36, colour=(0.1, 0.1, 0.15, 1), role="B"),
             ]},
            {"name": "SurfaceCard", "rect": rect((0.5, 0.5), (300, 200), (0, -10)), "picture": {"colour": [0.62, 0.62, 0.66, 1]},
             "pointerArea": {},
             "children": [text("TextProgress", {"stretch": True}, "", size=26, colour=(0.2, 0.2, 0.25, 1))]},
            text("TextDetailsCard", rect((0.5, 0), (340, 36), (0, 12), (0.5, 0)), "", size=22, colour=(0.3, 0.3, 0.35, 1)),
        ],
    }
    root = {
        "name": "PageScratchCard",
        "canvas": {"sortOrder": 1},
        "children": [backdrop(button=True)] + counters() + [
            text("TextTitleItem", rect((0.5, 1), (440, 56), (0, -66), (0.5, 1)), "", size=38, colour=(1, 0.84, 0.25, 1), role="B"),
            text("TextNoteItem", rect((0.5, 1), (440, 34), (0, -122), (0.5, 1)), "", size=22),
            card,
            {"name": "ButtonQuickScratch", "rect": rect((0.5, 0), (260, 64), (0, 110), (0.5, 0)),
             "picture": {"colour": [0.9, 0.45, 0.1, 1]}, "button": {},
             "children": [text("TextQuickScratch", {"stretch": True}, "", size=26, role="B")]},
            text("TextStatus", rect((0.5, 0), (440, 50), (0, 50), (0.5, 0)), "", size=26),
        ],
    }
    write("content/ui/page_scratch_card.json",
          "The scratch card: Card (its 'card' animation plays TriPlay) holds TextTitleCard, TextDateCard, Prize with IconShow "
          "and ValueShow, SurfaceCard (the cover: drag on it, or the arrow keys, to scratch it off) with TextProgress, and "
          "TextDetailsCard; ButtonQuickScratch finishes the card; a tap on TapArea goes on once it is done. TextCoin, "
          "TextKey, TextBox (cards left after this one), TextTitleItem, TextNoteItem, TextStatus. Written by "
          "scripts/make-reward-pages.py.",
          root, {"card": {"initial": "Idle", "states": [{"name": "Idle"}, {"name": "Show", "duration": 0.4, "next": "Idle"}],
                          "transitions": [{"trigger": "TriPlay", "to": "Show"}]}})


# The prize models: a picture drawn by its icon name (the head start's emblem sits on a disc of its colour).
ITEMS = [("ItemCoins", (1, 1, 1, 1), "IconCoin"), ("ItemKeys", (1, 1, 1, 1), "IconKey"),
         ("ItemBoards", (1, 1, 1, 1), "IconBoards"), ("ItemHeadStarts", (0.95, 0.4, 0.2, 1), "IconHeadStart"),
         ("ItemBoosters", (1, 1, 1, 1), "IconBoosters")]


def box_page():
    templates = [
        {"name": "MysteryBox", "rect": rect((0.5, 0.5), (170, 170)), "picture": {"sprite": "IconMysteryBox"},
         "animator": "box"},
        {"name": "EffectAura", "rect": rect((0.5, 0.5), (260, 260)), "picture": {"sprite": "RewardGlow", "colour": [1, 0.9, 0.4, 0.5]},
         "animator": "box"},
        {"name": "EffectExplosion", "rect": rect((0.5, 0.5), (300, 300)), "picture": {"sprite": "RewardGlow", "colour": [1, 1, 0.8, 0.6]}},
    ]
    for name, colour, icon in ITEMS:
        templates.append({"name": name, "rect": rect((0.5, 0.5), (120, 120)), "picture": {"sprite": icon, "colour": list(colour)}})
    root = {
        "name": "PageOpenMysteryBox",
        "canvas": {"sortOrder": 1},
        "children": [backdrop(button=True)] + counters() + [
            text("Title", rect((0.5, 1), (440, 60), (0, -66), (0.5, 1)), "MYSTERY BOX", size=40, colour=(1, 0.84, 0.25, 1), role="B"),
            {"name": "BoxHolder", "rect": rect((0.5, 0.5), (300, 300), (0, 40))},
            {"name": "ContainItemBonus", "rect": rect((0.5, 0.5), (200, 200), (0, 80)), "animator": "box"},
            text("TextTitleItem", rect((0.5, 0.5), (440, 50), (0, -150)), "", size=34, colour=(1, 0.84, 0.25, 1), role="B"),
            text("TextNoteItem", rect((0.5, 0.5), (440, 60), (0, -200)), "", size=20),
            text("TextStatus", rect((0.5, 0), (440, 50), (0, 70), (0.5, 0)), "", size=28),
            {"name": "Templates", "active": False, "rect": {"stretch": True}, "children": templates},
        ],
    }
    write("content/ui/page_open_box.json",
          "The mystery box: a tap on TapArea opens the box (a copy of Templates/MysteryBox with Templates/EffectAura in "
          "BoxHolder) and the prize (a copy of the kind's template, named in content/rewards/rewards.json) rises in "
          "ContainItemBonus; TextCoin, TextKey, TextBox (boxes left after this one), TextTitleItem, TextNoteItem, "
          "TextStatus. Written by scripts/make-reward-pages.py.",
          root, {"box": {"initial": "Idle", "states": [{"name": "Idle"}, {"name": "Open", "duration": 0.5, "next": "Idle"}],
                         "transitions": [{"trigger": "TriOpen", "to": "Open"}]}})


def free_reward_dialog():
    root = {
        "name": "FreeReward", "active": False, "rect": {"stretch": True}, "animator": "dialog",
        "children": [
            {"name": "Backdrop", "rect": {"stretch": True}, "picture": {"colour": [0, 0, 0, 0.55], "raycast": True}},
            {"name": "Box", "rect": rect((0.5, 0.5), (380, 420)), "picture": {"colour": [0.08, 0.1, 0.2, 0.96]},
             "children": [
                 text("TextTitle", rect((0.5, 1), (360, 60), (0, -14), (0.5, 1)), "", size=36, colour=(1, 0.84, 0.25, 1), role="B"),
                 {"name": "RunProgress", "rect": rect((0.5, 0.5), (130, 130), (0, 60)),
                  "picture": {"sprite": "CooldownRing", "colour": [0.2, 0.75, 1, 1], "fill": {"method": "radial360", "amount": 0, "origin": 2}}},
                 text("TextInfo", rect((0.5, 0.5), (340, 60), (0, -40)), "", size=20),
                 text("TextStatus", rect((0.5, 0.5), (340, 36), (0, -90)), "", size=24, colour=(0.6, 1, 0.6, 1)),
                 {"name": "ButtonClose", "rect": rect((0.5, 0), (180, 56), (95, 20), (0.5, 0)),
                  "picture": {"colour": [0.55, 0.2, 0.2, 1]}, "button": {},
                  "children": [text("Text", {"stretch": True}, "CLOSE", size=24, role="B")]},
                 {"name": "ButtonViewAds", "rect": rect((0.5, 0), (170, 56), (-95, 20), (0.5, 0)),
                  "picture": {"colour": [0.15, 0.7, 0.3, 1]}, "button": {},
                  "children": [text("Text", {"stretch": True}, "WATCH", size=26, role="B")]},
             ]},
        ],
    }
    write("content/ui/dialog_free_reward.json",
          "The menu's free key and free hoverboard dialogs (one file, two registry lines): Box/TextTitle, Box/RunProgress "
          "(the ring, a radial fill), Box/TextInfo, Box/TextStatus, Box/ButtonViewAds (asks for the video once the ring is "
          "full), Box/ButtonClose (the largest button: the keys mark it; the back key closes too). It sits in the main page's Dialogs. Written by scripts/make-reward-pages.py.",
          root, {"dialog": "anim_dialog.json"})


wheel_page()
scratch_page()
box_page()
free_reward_dialog()
