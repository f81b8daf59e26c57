#!/usr/bin/env python3
"""Writes the track's content: content/chunks/*.json and content/scenes.json.

The chunks are built here from a few parts (ground, walls, hurdles, bars, blocks, trains and ramps,
coin lines, item boxes, bridges, tunnels, water, temple gaps, bonus-road tiles) whose geometry
follows the rules of docs/content.md, so a change of layout is a change of a few numbers below.
The JSON files are the content the game reads and are committed; run this from the repository root
after changing a chunk here, then run the content tests (ContentValidator*).

    scripts/make-chunks.py            # rewrites content/chunks/ and content/scenes.json
"""
import json
import math
import os
import random
import re
import sys

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..")
CONTENT = os.path.join(ROOT, "content")

# ---- colours ------------------------------------------------------------------------------------
ROAD = [0.27, 0.27, 0.30]
GRAVEL = [0.45, 0.42, 0.38]
WALL = [0.62, 0.60, 0.57]
HURDLE = [0.95, 0.76, 0.12]
BAR = [0.88, 0.30, 0.22]
JUMPROLL = [0.20, 0.58, 0.90]
BLOCK = [0.52, 0.52, 0.58]
TRAIN = [0.78, 0.20, 0.18]
RAMP = [0.55, 0.55, 0.50]
LIGHT = [1.0, 0.95, 0.7]
COIN = [1.0, 0.84, 0.18]
WATER = [0.18, 0.42, 0.80, 0.85]
STONE = [0.56, 0.50, 0.40]
MOSS = [0.30, 0.48, 0.25]
TILE = [0.55, 0.32, 0.92]
BRIDGE = [0.40, 0.38, 0.36]
ITEM_COLOURS = {
    "magnet": [0.9, 0.1, 0.1], "sneaker": [0.1, 0.8, 0.3], "jetpack": [0.9, 0.5, 0.1],
    "xpoint": [0.6, 0.2, 0.9], "key": [0.2, 0.6, 1.0], "mysteryBox": [0.9, 0.3, 0.7],
    "doubleCoin": [1.0, 0.9, 0.3], "hoverboard": [0.3, 0.9, 0.9], "boxBonus": [1.0, 0.6, 0.1],
    "chestTemple": [0.85, 0.65, 0.2], "trampoline": [0.3, 0.3, 0.95], "roadBonus": [0.9, 0.2, 0.9],
    "balloon": [0.95, 0.25, 0.35],
}

# ---- geometry rules (docs/content.md) -------------------------------------------------------------
LANE_W = 5.0            # lane centres at x = 5 * lane
HURDLE_SIZE = [4, 2.0, 1]
BAR_UNDER = 2.4
ROLLBAR_TOP = 10.0
JUMPROLL_TOP = 3.4
ROOF = 7.0
CAR_LEN = 20.0
CAR_GAP = 1.0
RAMP_RISE, RAMP_RUN = 7.0, 21.0
COIN_Y, ROOF_COIN_Y, COIN_STEP = 1.2, 8.2, 5.0
BOX_Y, BOX_SIZE = 1.5, 1.6
WALL_H = 16.0
WATER_TOP = -2.5
OVERHEAD = 16.0          # underside of bridges and tunnels
HANDEL_PER_TIME = 4


def r(v):
    """Rounds for the files: 4 decimals, and whole numbers without a fraction."""
    if isinstance(v, (list, tuple)):
        return [r(x) for x in v]
    v = round(float(v), 4)
    return int(v) if v == int(v) else v


def lane_x(lane):
    return LANE_W * lane


def lanes_of(count):
    return {3: range(-1, 2), 4: range(-1, 3), 5: range(-2, 3)}[count]


def walls_of(count):
    """Inner faces of the left and right walls."""
    return {3: (-7.5, 7.5), 4: (-7.5, 12.5), 5: (-12.5, 12.5)}[count]


def shape(look, colour, static=False):
    """How a part is drawn: a look by name (the game's looks, src/game/world/Looks.h)."""
    s = {"look": look, "colour": r(colour)}
    if static:
        s["static"] = True
    return s


def solid(name, centre, size, colour, layer="Default", tag=None, kind="box", static=False, trigger=False):
    o = {"name": name, "layer": layer, "position": r(centre), "collider": {"size": r(size)},
         "shape": shape(kind, colour, static)}
    if tag:
        o["tag"] = tag
    if trigger:
        o["collider"]["trigger"] = True
        del o["shape"]
    return o


def visual(name, centre, scale, colour, kind="box"):
    return {"name": name, "position": r(centre), "scale": r(scale), "shape": shape(kind, colour, True)}


class Chunk:
    def __init__(self, code, length, lanes=3, menu=True, alts=(), percent=0, water=False, fog=False,
                 note="", walls=True, kind="city"):
        self.code, self.length, self.lanes = code, float(length), lanes
        self.menu, self.alts, self.percent = menu, list(alts), percent
        self.is_water, self.fog, self.note, self.kind = water, fog, note, kind
        self.static, self.content, self.insteads, self.coins, self.sides = [], [], [], [], []
        self.roles = {}
        self.counter = {}
        self.rng = random.Random(code)
        self.zmin, self.zmax = -self.length / 2, self.length / 2
        if walls:
            self.walls()

    def uid(self, base):
        self.counter[base] = self.counter.get(base, 0) + 1
        return f"{base}{self.counter[base]}"

    # ---- ground and walls ----
    def ground(self, z0=None, z1=None, x0=None, x1=None, colour=None, name=None):
        z0 = self.zmin if z0 is None else z0
        z1 = self.zmax if z1 is None else z1
        left, right = walls_of(self.lanes)
        x0 = left if x0 is None else x0
        x1 = right if x1 is None else x1
        colour = colour or (GRAVEL if self.kind == "rail" else STONE if self.kind == "temple" else ROAD)
        self.static.append(solid(name or self.uid("Ground"), [(x0 + x1) / 2, -0.5, (z0 + z1) / 2],
                                 [x1 - x0, 1, z1 - z0], colour, layer="ZQT-Terrain", static=True))

    def wall(self, side, x_face, z0, z1, thickness=1.0):
        x = x_face - thickness / 2 if side == "left" else x_face + thickness / 2
        o = solid(self.uid("Wall"), [x, WALL_H / 2, (z0 + z1) / 2], [thickness, WALL_H, z1 - z0], WALL,
                  layer="ZQT-Barrier", static=True)
        o["barrierInfo"] = {"isWallLeft": side == "left", "isWallRight": side == "right",
                            "neverDestroy": True, "supportSkis": True}
        self.static.append(o)
        return o

    def walls(self, z0=None, z1=None):
        z0 = self.zmin if z0 is None else z0
        z1 = self.zmax if z1 is None else z1
        left, right = walls_of(self.lanes)
        self.wall("left", left, z0, z1)
        self.wall("right", right, z0, z1)

    def step_in(self, side, x_face_from, x_face_to, z0, z1):
        """A wall section that closes an outer lane: solid from the narrow face to the wide one.
        One that closes the lane after the chunk's start faces a runner in that lane head-on: a wall
        only turns him aside (back to the lane he came from, which is this one), so it starts with an
        alwaysFall barrier across the lane (it fells a runner, and sends one on a hoverboard to the
        middle lane), and the wall goes on behind it."""
        if z0 > self.zmin:
            lane_face = (x_face_from + x_face_to) / 2
            o = self.barrier_root("WallEnd", lane_face / LANE_W, z0 + 0.5, 0, 1)
            o["children"].append(self.part("Face", [0, WALL_H / 2, 0], [abs(x_face_to - x_face_from), WALL_H, 1],
                                           WALL, info={"typeBarrier": "alwaysFall"}))
            self.content.append(o)
            z0 += 1
        width = abs(x_face_to - x_face_from) + 1.0
        if side == "right":
            x = x_face_from + width / 2
        else:
            x = x_face_from - width / 2
        o = solid(self.uid("Wall"), [x, WALL_H / 2, (z0 + z1) / 2], [width, WALL_H, z1 - z0], WALL,
                  layer="ZQT-Barrier", static=True)
        o["barrierInfo"] = {"isWallLeft": side == "left", "isWallRight": side == "right",
                            "neverDestroy": True, "supportSkis": True}
        self.static.append(o)

    def scenery(self):
        left, right = walls_of(self.lanes)
        step = 15.0
        z = self.zmin + step / 2
        while z < self.zmax:
            for side, face in (("L", left - 1), ("R", right + 1)):
                h = self.rng.choice([8, 12, 18, 24, 30])
                w = self.rng.choice([6, 8, 10])
                x = face - w / 2 - 1 if side == "L" else face + w / 2 + 1
                col = [0.55 + 0.1 * self.rng.random(), 0.45 + 0.1 * self.rng.random(), 0.40]
                self.sides.append(visual(self.uid("House"), [x, h / 2, z], [w, h, step - 2], col))
            z += step

    # ---- barriers ----
    def barrier_root(self, base, lane, z, y, length, tag="Barrier", percent=100, other=None, more=None):
        o = {"name": self.uid(base), "tag": tag, "layer": "ZQT-Barrier", "position": r([lane_x(lane), y, z]),
             "barrier": {"lengthBarrier": r(length)}, "children": []}
        if percent != 100:
            o["barrier"]["percentShow"] = percent
        if other:
            o["barrier"]["objectOther"] = other
        if more:
            o["barrier"]["objectMore"] = more
        return o

    def part(self, name, centre, size, colour, info=None, kind="box"):
        o = solid(name, centre, size, colour, layer="ZQT-Barrier", kind=kind)
        o["barrierInfo"] = info or {}
        return o

    def hurdle(self, lane, z, percent=100, other=None, into=None):
        o = self.barrier_root("Hurdle", lane, z, 0, HURDLE_SIZE[2], percent=percent, other=other)
        o["children"].append(self.part("Box", [0, HURDLE_SIZE[1] / 2, 0], HURDLE_SIZE, HURDLE))
        return self.place(o, into)

    def swap(self, kind, lane, z, percent, other_kind):
        """A barrier that shows on `percent` of the passes; on the others an alternative of
        `other_kind` ("none" for nothing) stands in the same place."""
        build = {"hurdle": self.hurdle, "rollbar": self.rollbar, "jumproll": self.jumproll, "block": self.block}
        other = None if other_kind == "none" else [build[other_kind](lane, z, into="insteads")]
        return build[kind](lane, z, percent=percent, other=other)

    def place(self, o, into):
        """Puts a content object in the chunk's content, or among its alternatives (into="insteads"),
        and gives the path an objectOther list names it by."""
        if into == "insteads":
            self.insteads.append(o)
            return "Insteads/" + o["name"]
        self.content.append(o)
        return "Content/" + o["name"]

    def rollbar(self, lane, z, percent=100, other=None, into=None):
        o = self.barrier_root("RollBar", lane, z, BAR_UNDER, 1, percent=percent, other=other)
        h = ROLLBAR_TOP - BAR_UNDER
        o["children"].append(self.part("Board", [0, h / 2, 0], [4, h, 1], BAR))
        for side in (-1, 1):
            o["children"].append(visual(f"Post{'L' if side < 0 else 'R'}", [1.9 * side, -BAR_UNDER / 2, 0],
                                        [0.25, BAR_UNDER, 0.25], WALL))
        return self.place(o, into)

    def jumproll(self, lane, z, percent=100, other=None, into=None):
        o = self.barrier_root("Gate", lane, z, BAR_UNDER, 1, percent=percent, other=other)
        h = JUMPROLL_TOP - BAR_UNDER
        o["children"].append(self.part("Bar", [0, h / 2, 0], [4, h, 1], JUMPROLL))
        for side in (-1, 1):
            o["children"].append(visual(f"Post{'L' if side < 0 else 'R'}", [1.9 * side, -BAR_UNDER / 2, 0],
                                        [0.25, BAR_UNDER, 0.25], WALL))
        return self.place(o, into)

    def block(self, lane, z, depth=3.0, height=10.0, percent=100, other=None, into=None):
        o = self.barrier_root("Block", lane, z, 0, depth, percent=percent, other=other)
        o["children"].append(self.part("Body", [0, height / 2, 0], [4, height, depth], BLOCK))
        return self.place(o, into)

    def train(self, lane, z_near, cars=1, speed=0.0, ramp=False, tag="GroundTrain", coins_on_roof=0):
        length = cars * CAR_LEN + (cars - 1) * CAR_GAP
        centre = z_near + length / 2
        more = []
        if ramp:
            more.append(self.ramp(lane, z_near))
        o = self.barrier_root("Train", lane, centre, 0, length, tag=tag, more=more or None)
        b = o["barrier"]
        if speed:
            b["speedMove"] = r(speed)
            b["distancePlay"] = 120
        b["audioHorn"] = "TrainHorn"
        names = []
        for i in range(cars):
            off = -length / 2 + CAR_LEN / 2 + i * (CAR_LEN + CAR_GAP)
            car = self.part(f"Car{i + 1}", [0, ROOF / 2, off], [4, ROOF, CAR_LEN], TRAIN, kind="train_car")
            o["children"].append(car)
            names.append(f"Content/{o['name']}/Car{i + 1}")
        o["children"].append(visual("Lights", [0, 3.0, -length / 2 - 0.15], [3, 1, 0.2], LIGHT))
        b["listLights"] = f"Content/{o['name']}/Lights"
        b["listMaterials"] = names
        self.content.append(o)
        if coins_on_roof:
            self.coin_line(lane, z_near + 2.5, coins_on_roof, y=ROOF_COIN_Y)
        return z_near + length

    def ramp(self, lane, z_train):
        """A ramp rising 0 to 7 over 21 in front of a train, shown with it (an extra of the train)."""
        name = self.uid("Ramp")
        slope = math.hypot(RAMP_RUN, RAMP_RISE)
        angle = math.degrees(math.atan2(RAMP_RISE, RAMP_RUN))
        t = 1.0
        # The top face runs from (z0, 0) to (z0 + 21, 7); the box centre lies half a thickness under it.
        up_y, up_z = math.cos(math.radians(angle)), -math.sin(math.radians(angle))
        cy = RAMP_RISE / 2 - up_y * t / 2
        cz = RAMP_RUN / 2 - up_z * t / 2
        z0 = z_train - RAMP_RUN
        slope_part = {"name": "Slope", "layer": "ZQT-Barrier", "position": r([0, cy, cz]),
                      "rotation": r([-angle, 0, 0]), "collider": {"size": r([4, t, slope])},
                      "shape": shape("box", RAMP), "barrierInfo": {"typeBarrier": "neverFall"}}
        self.insteads.append({"name": name, "position": r([lane_x(lane), 0, z0]), "children": [slope_part]})
        return "Insteads/" + name

    # ---- pick-ups ----
    def coin(self, name, x, y, z, percent=100):
        item = {"typeItem": "coin"}
        if percent != 100:
            item["percentShow"] = percent
        return {"name": name, "position": r([x, y, z]), "sphere": {"radius": 1.0, "trigger": True},
                "item": item,
                "children": [visual("Model", [0, 0, 0], [0.9, 0.9, 0.15], COIN, kind="coin")]}

    def coin_line(self, lane, z_start, n, y=COIN_Y, group=None, percent=100):
        line = {"name": self.uid("Line"), "children": []}
        for i in range(n):
            line["children"].append(self.coin(f"Coin{i + 1}", lane_x(lane), y, z_start + i * COIN_STEP, percent))
        (group if group is not None else self.coins).append(line)

    def coin_arc(self, lane, z_hurdle, base=COIN_Y, peak=5.5):
        line = {"name": self.uid("Arc"), "children": []}
        for i, dz in enumerate(range(-10, 16, 5)):
            f = 1 - ((dz - 2.5) / 12.5) ** 2
            line["children"].append(self.coin(f"Coin{i + 1}", lane_x(lane), base + (peak - base) * f, z_hurdle + dz))
        self.coins.append(line)

    def item(self, kind, lane, z, percent=100, y=BOX_Y, into=None):
        o = {"name": self.uid(kind[0].upper() + kind[1:]), "position": r([lane_x(lane), y, z]),
             "collider": {"size": [BOX_SIZE] * 3, "trigger": True}, "item": {"typeItem": kind},
             "children": [visual("Model", [0, 0, 0], [0.6, 0.6, 0.6], ITEM_COLOURS.get(kind, [1, 1, 1]))]}
        if percent != 100:
            o["item"]["percentShow"] = percent
        (into if into is not None else self.content).append(o)
        return o

    def marker(self, kind, z, width=None, y0=0.0, y1=3.0):
        """A trigger across every lane that is not content: always there (tunnel, bridge, water ramp).
        It spans y0..y1; by default the height of a hero running on the road."""
        left, right = walls_of(self.lanes)
        width = width or (right - left)
        o = {"name": self.uid(kind[0].upper() + kind[1:]), "position": r([(left + right) / 2, (y0 + y1) / 2, z]),
             "collider": {"size": r([width, y1 - y0, 1]), "trigger": True}, "item": {"typeItem": kind}}
        self.static.append(o)

    def water_ramp(self, z):
        """The ramp that throws the boat up onto the bank. Only its jump takes the hero over the bank's
        edge, so it must catch him at every height he can pass it at over the water: rolling on the boat
        (a box 1.5 high at the surface) up to the top of a jump from the water (feet at 5.5 with
        sneakers, the box 3 high). A hero it missed would come down short of the bank, under the
        road's edge, and fall. Flights (feet at 20) pass over it."""
        self.marker("waterRamp", z, y0=WATER_TOP - 0.5, y1=12.0)

    def trampoline(self, lane, z):
        o = {"name": self.uid("Trampoline"), "position": r([lane_x(lane), 0.5, z]),
             "collider": {"size": [4, 1, 2], "trigger": True}, "item": {"typeItem": "trampoline"},
             "children": [visual("Model", [0, 0, 0], [1, 1, 1], ITEM_COLOURS["trampoline"])]}
        self.content.append(o)

    # ---- overheads ----
    def bridge(self, z0, z1):
        left, right = walls_of(self.lanes)
        o = solid(self.uid("Bridge"), [(left + right) / 2, OVERHEAD + 1, (z0 + z1) / 2],
                  [right - left + 2, 2, z1 - z0], BRIDGE, layer="ZQT-Barrier", static=True)
        o["barrierInfo"] = {"neverDestroy": True}
        self.static.append(o)
        self.marker("startBridge", z0 - 0.5)
        self.marker("endBridge", z1 + 0.5)

    def tunnel(self, z0, z1):
        left, right = walls_of(self.lanes)
        o = solid(self.uid("Roof"), [(left + right) / 2, OVERHEAD + 1, (z0 + z1) / 2],
                  [right - left + 2, 2, z1 - z0], BRIDGE, layer="ZQT-Barrier", static=True)
        o["barrierInfo"] = {"neverDestroy": True}
        self.static.append(o)
        self.marker("startTunner", z0 - 0.5)
        self.marker("endTunner", z1 + 0.5)

    def water(self, z0, z1):
        left, right = walls_of(self.lanes)
        o = solid(self.uid("Water"), [(left + right) / 2, WATER_TOP - 0.5, (z0 + z1) / 2], [right - left, 1, z1 - z0],
                  WATER, layer="ZQT-Terrain", tag="WaterSurface", kind="water", static=True)
        self.static.append(o)

    def temple_water(self, z0, z1):
        left, right = walls_of(self.lanes)
        self.static.append({"name": self.uid("TempleWater"), "tag": "WaterTemple", "layer": "ZQT-Terrain",
                            "position": r([(left + right) / 2, -2.8, (z0 + z1) / 2]),
                            "collider": {"size": r([right - left, 0.4, z1 - z0]), "trigger": True},
                            "children": [visual("Surface", [0, 0, 0], [1, 1, 1], WATER, kind="water")]})

    # ---- output ----
    def document(self):
        roots = list(self.static)
        roles = dict(self.roles)
        if self.sides:
            roots.append({"name": "Sides", "children": self.sides})
            roles["objectTwoSide"] = "Sides"
        roots.append({"name": "Content", "children": self.content})
        roots.append({"name": "Insteads", "children": self.insteads})
        roots.append({"name": "Coins", "children": self.coins})
        roles.update({"containDisplays": "Content", "containInsteads": "Insteads", "coinDisplays": "Coins"})
        doc = {}
        if self.note:
            doc["note"] = self.note
        doc.update({"codeTerrain": self.code, "lengthTerrain": r(self.length)})
        if self.lanes != 3:
            doc["laneCount"] = self.lanes
        if self.alts:
            doc["listTerrainRan"] = self.alts
            doc["percentRan"] = self.percent
        doc["supportMenu"] = self.menu
        if self.is_water:
            doc["isWaterTerrain"] = True
        if self.fog:
            doc["fakeFogWater"] = True
            doc["highFogWater"] = WATER_TOP
        doc["handelPerTime"] = HANDEL_PER_TIME
        doc["roles"] = roles
        doc["objects"] = roots
        return doc


CHUNKS = {}


def chunk(file, *args, **kwargs):
    c = Chunk(*args, **kwargs)
    CHUNKS[file] = c
    return c


# ==== city streets ================================================================================

def city(file, code, length=60, **kw):
    c = chunk(file, code, length, kind="city", **kw)
    c.ground()
    c.scenery()
    return c


c = city("city_00", "C00", note="Main street: the run starts here; nothing in the way")
c.coin_line(0, -15, 8)

c = city("city_01", "C01", alts=["C04", "C05"], percent=30, note="Hurdles left and right, a free middle")
c.hurdle(-1, 0)
c.hurdle(1, 0)
c.coin_arc(-1, 0)
c.coin_line(0, -10, 6)

c = city("city_02", "C02", note="A roll bar in the middle, a jump-or-roll gate on the left")
c.rollbar(0, 5)
c.jumproll(-1, 15)
c.coin_line(1, -15, 9)

c = city("city_03", "C03", alts=["C05"], percent=30, note="Road blocks on both sides")
c.block(-1, 5)
c.block(1, 5)
c.coin_line(0, -10, 8)

c = city("city_04", "C04", note="A magnet box and a coin line behind a hurdle")
c.hurdle(0, 0)
c.item("magnet", 1, -5, percent=60)
c.coin_line(-1, -15, 9)

c = city("city_05", "C05", note="A hurdle and a roll bar side by side, the third lane free")
c.hurdle(-1, 5)
c.rollbar(0, 5)
c.item("sneaker", 1, 0, percent=60)

c = city("city_06", "C06", length=30, menu=False, walls=False, note="Crossroads: swipe to turn")
c.static.clear()
left, right = -15.0, 15.0
junction = {"name": "Junction", "children": [
    solid("Square", [0, -0.5, 0], [30, 1, 30], ROAD, layer="ZQT-Terrain", static=True),
    visual("SideRoadL", [-22.5, -0.45, 0], [15, 0.9, 15], ROAD),
    visual("SideRoadR", [22.5, -0.45, 0], [15, 0.9, 15], ROAD)]}
c.static.append(junction)
c.roles["objectRotate"] = "Junction"
for side in (-1, 1):
    c.static.append({"name": f"Turn{'L' if side < 0 else 'R'}", "position": r([13.75 * side, 1.5, 0]),
                     "collider": {"size": [12.5, 3, 30], "trigger": True}, "crossroads": {}})
c.coin_line(0, -10, 4)

c = city("city_07", "C07", length=90, note="Long avenue: hurdles in turn, a key at the end")
c.hurdle(-1, -10)
c.hurdle(0, 20)
c.hurdle(1, -10)
c.coin_arc(0, 20)
c.item("key", 1, 30, percent=50)

c = city("city_08", "C08", length=90, note="Long avenue: road blocks in a zig-zag")
c.block(-1, -25)
c.block(0, 20)
c.block(1, -25)
c.coin_line(0, -20, 6)
c.coin_line(1, 5, 6)

c = city("city_09", "C09", note="Jump-or-roll gates across every lane")
for lane in (-1, 0, 1):
    c.jumproll(lane, 10)
c.coin_line(0, -15, 4)
c.item("doubleCoin", 0, 25, percent=40)

c = city("city_10", "C10", note="An overpass with hurdles under it")
c.bridge(-10, 10)
c.hurdle(-1, 0)
c.hurdle(1, 0)
c.coin_line(0, -15, 7)

c = city("city_11", "C11", length=60, lanes=4, menu=False, walls=False, note="Four lanes in the middle")
c.wall("left", -7.5, c.zmin, c.zmax)
c.step_in("right", 7.5, 12.5, c.zmin, -15)
c.wall("right", 12.5, -15, 15)
c.step_in("right", 7.5, 12.5, 15, c.zmax)
c.hurdle(-1, 0)
c.block(0, 0)
c.coin_line(2, -10, 5)

c = city("city_12", "C12", length=60, lanes=5, menu=False, walls=False, note="Five lanes: a plaza")
c.step_in("left", -7.5, -12.5, c.zmin, -15)
c.wall("left", -12.5, -15, 15)
c.step_in("left", -7.5, -12.5, 15, c.zmax)
c.step_in("right", 7.5, 12.5, c.zmin, -15)
c.wall("right", 12.5, -15, 15)
c.step_in("right", 7.5, 12.5, 15, c.zmax)
c.block(-1, 0)
c.block(1, 0)
c.coin_line(-2, -10, 5)
c.coin_line(2, -10, 5)
c.item("mysteryBox", 0, 5, percent=50)

# ==== the harbour: a water stretch =================================================================

c = chunk("water_00", "W00", 60, kind="city", menu=False, water=True, fog=True,
          note="Quay: the road ends and the water begins (the boat starts)")
c.ground(c.zmin, 0)
c.water(0, c.zmax)
c.scenery()
c.coin_line(0, 5, 5, y=WATER_TOP + COIN_Y)

c = chunk("water_01", "W01", 60, kind="city", menu=False, water=True, fog=True, note="Open water with buoys")
c.water(c.zmin, c.zmax)
c.scenery()
o = c.barrier_root("Buoy", -1, 5, WATER_TOP, 1)
o["children"].append(c.part("Box", [0, 1.0, 0], HURDLE_SIZE, HURDLE))
c.content.append(o)
o = c.barrier_root("Buoy", 1, 5, WATER_TOP, 1)
o["children"].append(c.part("Box", [0, 1.0, 0], HURDLE_SIZE, HURDLE))
c.content.append(o)
c.coin_line(0, -15, 8, y=WATER_TOP + COIN_Y)

c = chunk("water_02", "W02", 60, kind="city", menu=False, water=True, fog=True,
          note="Back to the bank: the water ramp lifts the boat onto the road")
c.water(c.zmin, 10)
c.ground(10, c.zmax)
c.water_ramp(-5)
c.scenery()

# ==== the rail yard =================================================================================

def rail(file, code, length=60, **kw):
    c = chunk(file, code, length, kind="rail", **kw)
    c.ground()
    c.scenery()
    return c


c = rail("rail_00", "R00", note="Yard entry: a standing train on the right with a ramp")
c.train(1, 0, cars=1, ramp=True, coins_on_roof=4)
c.coin_line(0, -10, 6)

c = rail("rail_01", "R01", alts=["R08"], percent=30, note="Two standing trains, the middle with a hurdle")
c.train(-1, -5, cars=1, ramp=True)
c.train(1, 0, cars=1)
c.hurdle(0, -5)

c = rail("rail_02", "R02", note="A long train in the middle with a ramp, hurdles beside it")
c.train(0, -2, cars=1, ramp=True, coins_on_roof=4)
c.hurdle(-1, 10)

c = rail("rail_03", "R03", note="Standing train left, a roll bar in the middle")
c.train(-1, -10, cars=2)
c.rollbar(0, 10)
c.coin_line(1, -15, 8)

c = rail("rail_04", "R04", note="Signal gantry: roll bars on two lanes")
c.rollbar(-1, 0)
c.rollbar(1, 0)
c.jumproll(0, 20)
c.item("jetpack", 0, -10, percent=40)

c = rail("rail_05", "R05", length=90, alts=["R10"], percent=30, note="An oncoming train in the middle")
c.train(0, 25, cars=1, speed=-0.3)
c.train(1, 25, cars=1)
c.coin_line(-1, -25, 8)

c = rail("rail_06", "R06", length=30, menu=False, walls=False, note="Crossroads in the yard")
c.static.clear()
c.sides.clear()
junction = {"name": "Junction", "children": [
    solid("Square", [0, -0.5, 0], [30, 1, 30], GRAVEL, layer="ZQT-Terrain", static=True),
    visual("SideTrackL", [-22.5, -0.45, 0], [15, 0.9, 15], GRAVEL),
    visual("SideTrackR", [22.5, -0.45, 0], [15, 0.9, 15], GRAVEL)]}
c.static.append(junction)
c.roles["objectRotate"] = "Junction"
for side in (-1, 1):
    c.static.append({"name": f"Turn{'L' if side < 0 else 'R'}", "position": r([13.75 * side, 1.5, 0]),
                     "collider": {"size": [12.5, 3, 30], "trigger": True}, "crossroads": {}})

c = rail("rail_07", "R07", length=90, note="A tunnel with standing trains")
c.tunnel(-20, 30)
c.train(1, -10, cars=2)
c.hurdle(-1, 10)
c.coin_line(0, -20, 8)

c = rail("rail_08", "R08", note="Coins and a score box between two trains")
c.train(-1, -5, cars=1)
c.train(1, -5, cars=1)
c.coin_line(0, -15, 9)
c.item("xpoint", 0, 25, percent=50)

c = rail("rail_09", "R09", length=120, menu=False, note="Two oncoming trains in turn")
c.train(-1, 28, cars=1, speed=-0.5, tag="MonoTrain")
c.train(1, 40, cars=1, speed=-0.3)
c.coin_line(0, -30, 10)

c = rail("rail_10", "R10", length=90, note="Oncoming train on the left, a trampoline in the middle")
c.train(-1, 35, cars=1, speed=-0.4)
c.trampoline(0, -10)
c.coin_line(1, -20, 8)

# ==== the temple road ================================================================================

def temple(file, code, gaps=(), length=60, **kw):
    c = chunk(file, code, length, kind="temple", menu=False, **kw)
    z = c.zmin
    for g0, g1 in gaps:
        c.ground(z, g0)
        c.temple_water(g0, g1)
        z = g1
    c.ground(z, c.zmax)
    c.scenery()
    return c


c = temple("temple_00", "T00", note="Temple gate: stone road")
c.coin_line(0, -10, 6)

c = temple("temple_01", "T01", gaps=[(5, 13)], note="A gap across the road: jump")
c.coin_arc(0, 9)

c = temple("temple_02", "T02", note="Roots to jump and branches to roll under")
c.hurdle(-1, 0)
c.rollbar(1, 0)
c.coin_line(0, -15, 8)

c = temple("temple_03", "T03", gaps=[(0, 8)], note="Another gap, a coin arc over it")
c.coin_arc(1, 4)
c.hurdle(-1, 20)

c = temple("temple_04", "T04", note="Fallen pillars")
c.block(0, 0)
c.hurdle(-1, 15)
c.hurdle(1, 15)

# The road goes on well past the chest: after touching it the hero runs on for 4 s with the camera
# following before the overlay takes him back, so the chest stands early in its chunk and T10, an
# empty stone road, is laid after it.
c = temple("temple_05", "T05", length=120, note="The chest at the end of the temple road")
o = c.item("chestTemple", 0, -45)
o["collider"]["size"] = [15, 3, 2]
o["children"][0]["scale"] = [0.15, 0.6, 0.8]

c = temple("temple_10", "T10", length=120, note="The stone road beyond the chest")

# ==== the bonus road =================================================================================

def bonus(file, code, **kw):
    c = chunk(file, code, 60, kind="bonus", menu=False, **kw)
    for lane in (-1, 0, 1):
        for i in range(6):
            z = c.zmin + 5 + i * 10
            tile = solid(c.uid("Tile"), [lane_x(lane), -0.5, z], [5, 1, 10], TILE, layer="ZQT-Terrain")
            tile["bonusRoadDown"] = {}
            c.static.append(tile)
    return c


c = bonus("bonus_00", "B00", note="Bonus road start")
c.coin_line(0, -20, 8)

c = bonus("bonus_01", "B01", note="Coin lines on every lane")
for lane in (-1, 0, 1):
    c.coin_line(lane, -25 + 5 * (lane + 1), 8)

c = bonus("bonus_02", "B02", note="A zig-zag of coins")
for i in range(11):
    lane = [0, 1, 0, -1][i % 4]
    line = {"name": c.uid("Zig"), "children": [c.coin("Coin1", lane_x(lane), COIN_Y, -25 + i * 5)]}
    c.coins.append(line)

c = bonus("bonus_03", "B03", note="Coins up high over the middle")
c.coin_arc(0, 0)
c.coin_line(-1, -20, 6)
c.coin_line(1, 0, 6)

c = bonus("bonus_04", "B04", note="The end of the bonus road: the bonus box")
c.coin_line(0, -25, 5)
c.item("boxBonus", 0, 15)

# ==== more streets, yards, quays, temple and bonus stretches from rows of obstacles ==================
#
# A row stands across the road at one z and leaves at least one lane that is run through. Rows are
# 30 or more apart, so at the top speed a hero has time for two lane changes between them. Each row
# may carry a chance (the barrier gives way to its alternative, or to nothing) and a pick-up in its
# free lane behind it, where a runner who took the free lane meets it.

ROWS = {
    "pair": {-1: "hurdle", 1: "hurdle"},
    "mid_bar": {0: "rollbar"},
    "left_wall": {-1: "block", 0: "block"},
    "right_wall": {0: "block", 1: "block"},
    "gates": {-1: "jumproll", 0: "jumproll", 1: "jumproll"},
    "hurdle_bar": {-1: "hurdle", 0: "rollbar"},
    "bar_hurdle": {0: "rollbar", 1: "hurdle"},
    "side_bars": {-1: "rollbar", 1: "rollbar"},
    "mid_hurdle": {0: "hurdle"},
    "hurdles": {-1: "hurdle", 0: "hurdle", 1: "hurdle"},
    "block_gate": {-1: "block", 1: "jumproll"},
    "gate_block": {-1: "jumproll", 1: "block"},
}
# What a barrier may give way to: the same move or none.
GIVES_WAY = {"hurdle": "jumproll", "jumproll": "hurdle", "rollbar": "none", "block": "none"}


def free_lanes(row):
    return [lane for lane in (-1, 0, 1) if lane not in ROWS[row]]


def rows(c, plan, chance=100, pickup=None, pickup_percent=100, coins=True):
    """Lays rows (name, z) across the chunk; chance below 100 puts every barrier of the rows on that
    chance with its alternative. The pick-up goes in the free lane (else the middle) behind the first
    row; coins run down the free lane of each row."""
    for i, (row, z) in enumerate(plan):
        for lane, kind in ROWS[row].items():
            if chance < 100:
                c.swap(kind, lane, z, chance, GIVES_WAY[kind])
            else:
                {"hurdle": c.hurdle, "rollbar": c.rollbar, "jumproll": c.jumproll, "block": c.block}[kind](lane, z)
        free = free_lanes(row)
        lane = free[0] if free else 0
        if coins and free:
            c.coin_line(lane, z - 12, 4)
        if i == 0 and pickup:
            c.item(pickup, lane, z + 12, percent=pickup_percent)


c = city("city_13", "C13", note="A gentle street after the lesson: one pair of hurdles")
rows(c, [("pair", 5)])

c = city("city_14", "C14", note="A gentle street: one roll bar in the middle, maybe")
rows(c, [("mid_bar", 0)], chance=60)

c = city("city_15", "C15", note="Balloon stand: a balloon behind a closed left side")
rows(c, [("left_wall", 10)], pickup="balloon", pickup_percent=60)

c = city("city_16", "C16", alts=["C17"], percent=40, note="Gates across the road, then a hurdle")
rows(c, [("gates", -15), ("mid_hurdle", 20)], chance=70)

c = city("city_17", "C17", note="Bars on both sides, a bonus-road sign in the middle")
rows(c, [("side_bars", -10)], pickup="roadBonus", pickup_percent=45)

c = city("city_18", "C18", length=90, note="A block and a gate, then hurdles and a bar")
rows(c, [("block_gate", -25), ("hurdle_bar", 15)], chance=80)
c.item("magnet", 1, 35, percent=40)

c = city("city_19", "C19", length=90, alts=["C08"], percent=30, note="Right side closed, later a wall on the left")
rows(c, [("right_wall", -5), ("left_wall", 40)])
c.item("sneaker", -1, 0, percent=40)

c = rail("rail_11", "R11", note="Balloon stand in the yard, behind two standing trains")
c.train(-1, -5, cars=1)
c.train(1, -5, cars=1)
c.item("balloon", 0, 10, percent=60)
c.coin_line(0, -15, 4)

c = rail("rail_12", "R12", note="A ramp onto a train, coins along its roof, a multiplier box")
c.train(0, -5, cars=1, ramp=True, coins_on_roof=4)
c.swap("hurdle", -1, 0, 70, "jumproll")
c.item("xpoint", 1, 10, percent=50)

c = rail("rail_13", "R13", alts=["R18"], percent=40, note="Bonus-road sign between roll bars")
rows(c, [("side_bars", -10)], pickup="roadBonus", pickup_percent=45)

c = rail("rail_14", "R14", note="A standing train left and a hurdle right")
c.train(-1, -10, cars=2)
c.swap("hurdle", 1, 0, 70, "jumproll")
c.coin_line(0, -10, 6)

c = rail("rail_15", "R15", length=90, note="A moving train on the right, gates on the left")
c.train(1, 25, cars=1, speed=-0.35)
c.swap("jumproll", -1, -10, 60, "hurdle")
c.coin_line(0, -25, 8)

c = rail("rail_16", "R16", length=90, note="Two trains with a ramp, a jetpack box")
c.train(-1, -10, cars=2, ramp=True, coins_on_roof=6)
c.train(1, -10, cars=2)
c.item("jetpack", 0, 20, percent=40)

c = rail("rail_17", "R17", note="A trampoline in front of a train")
c.train(0, 0, cars=1)
c.trampoline(0, -20)
c.swap("hurdle", 1, 10, 60, "none")
c.coin_line(-1, -15, 8)

c = rail("rail_18", "R18", note="Roll bars and a gate under signals")
rows(c, [("hurdle_bar", 0)], chance=75)
c.item("doubleCoin", 1, 20, percent=40)

c = rail("rail_19", "R19", length=90, note="A monorail coming on in the middle")
c.train(0, 30, cars=1, speed=-0.3, tag="MonoTrain")
c.coin_line(1, -30, 10)


def quay(file, code, length=60, **kw):
    c = chunk(file, code, length, kind="city", **kw)
    c.ground()
    c.scenery()
    return c


HARBOUR_ROWS = [
    ("H00", [("pair", 5)], 100, None), ("H01", [("mid_bar", 0)], 70, None),
    ("H02", [("left_wall", 10)], 100, "balloon"), ("H03", [("gates", -10)], 70, None),
    ("H04", [("hurdle_bar", 0)], 80, None), ("H05", [("right_wall", 5)], 100, "roadBonus"),
    ("H06", [("side_bars", -5)], 100, None), ("H07", [("bar_hurdle", 0)], 75, None),
    ("H08", [("block_gate", -10)], 100, None), ("H09", [("gate_block", 0)], 80, None),
    ("H10", [("mid_hurdle", -15), ("pair", 20)], 80, None), ("H11", [("hurdles", 0)], 70, None),
    ("H12", [("left_wall", 5)], 100, None),
]
for i, (code, plan, chance, pickup) in enumerate(HARBOUR_ROWS):
    c = quay(f"harbour_{i:02d}", code, menu=i < 2, note="Quay: " + ", ".join(r for r, _ in plan))
    rows(c, plan, chance=chance, pickup=pickup, pickup_percent=55)
    if i % 3 == 1:
        c.item(["magnet", "sneaker", "key", "mysteryBox"][i % 4], 1 if 1 in free_lanes(plan[0][0]) else 0, 25,
               percent=40)

c = chunk("water_03", "W03", 60, kind="city", menu=False, water=True, fog=True,
          note="Open water: buoys on the left and in the middle")
c.water(c.zmin, c.zmax)
c.scenery()
for lane in (-1, 0):
    o = c.barrier_root("Buoy", lane, 10 if lane else -10, WATER_TOP, 1, percent=70)
    o["children"].append(c.part("Box", [0, 1.0, 0], HURDLE_SIZE, HURDLE))
    c.content.append(o)
c.coin_line(1, -20, 8, y=WATER_TOP + COIN_Y)

c = chunk("water_04", "W04", 60, kind="city", menu=False, water=True, fog=True, note="Open water, coins down the middle")
c.water(c.zmin, c.zmax)
c.scenery()
c.coin_line(0, -25, 10, y=WATER_TOP + COIN_Y)

c = temple("temple_06", "T06", gaps=[(-5, 3)], note="A gap, then roots")
c.coin_arc(0, -1)
c.swap("hurdle", 1, 20, 70, "none")

c = temple("temple_07", "T07", note="Branches in the middle and on the right")
c.rollbar(0, 0)
c.swap("rollbar", 1, 0, 60, "none")
c.coin_line(-1, -15, 8)

c = temple("temple_08", "T08", gaps=[(10, 18)], note="A long stone road and a gap at its end")
c.coin_line(0, -20, 5)
c.coin_arc(0, 14)

c = temple("temple_09", "T09", note="Pillars left and right")
c.block(-1, 5)
c.block(1, 5)
c.coin_line(0, -10, 8)

c = bonus("bonus_05", "B05", note="Two coin lines and an arc")
c.coin_line(-1, -25, 10)
c.coin_line(1, -25, 10)
c.coin_arc(0, 0)

c = bonus("bonus_06", "B06", note="Coins swapping lanes")
for i in range(10):
    lane = [-1, 0, 1, 0][i % 4]
    c.coins.append({"name": c.uid("Zig"), "children": [c.coin("Coin1", lane_x(lane), COIN_Y, -25 + i * 5)]})

c = bonus("bonus_07", "B07", note="Arcs on every lane")
for lane in (-1, 0, 1):
    c.coin_arc(lane, -10 + 10 * (lane + 1))

# ==== scenes =========================================================================================

SCENES = {
    "track": {"numEditSpeed": 35, "pointBySpeed": 1, "timeChangeSpeed": 3, "stepSpeedMove": 0.004,
              "destanShowMore": 15, "maxShowTerrainFront": 4, "maxShowTerrainBack": 4,
              "distanEffect": 3, "speedEffect": 0.25},
    "scenes": [
        {"name": "city", "speedRange": [0.75, 2.0074],
         "chunks": ["C00", "C01", "C02", "C13", "C14", "C03", "C15", "C07", "C06", "C16", "C08", "C09",
                    "C05", "W00", "W01", "W02", "C17", "C10", "C18", "C11", "C04", "C19", "C12"]},
        {"name": "railyard", "speedRange": [0.75, 2.0074],
         "chunks": ["R00", "R01", "R02", "R11", "R03", "R04", "R12", "R05", "R13", "R06", "R07", "R14",
                    "R15", "R08", "R16", "R09", "R17", "R18", "R10", "R19"]},
        {"name": "temple", "speedRange": [1.1, 2.0074],
         "chunks": ["T00", "T01", "T02", "T06", "T03", "T07", "T04", "T08", "T09", "T05", "T10"]},
        {"name": "bonus", "speedRange": [0.75, 2.0074],
         "chunks": ["B00", "B01", "B05", "B02", "B06", "B03", "B07", "B01", "B02", "B04"]},
        {"name": "harbour", "speedRange": [0.75, 2.0074],
         "chunks": ["H00", "H01", "H02", "H03", "W00", "W01", "W03", "W02", "H04", "H05", "H06", "H07",
                    "W00", "W04", "W01", "W02", "H08", "H09", "H10", "H11", "H12"]},
    ],
    "listIndexScenesNormal": [0, 1, 4],
    "listIndexScenesBonus": [3],
    "listIndexScenesTemple": [2],
}


def add_alternatives(scene, keep=0):
    """Gives the slots of a normal scene that list none an alternative of the same length from the
    same scene, one the track's search can choose (not among the three slots laid before it nor the
    next four), taken on half of the passes. The first `keep` slots (the lesson's), water, crossroads
    and wide chunks neither get nor give one."""
    codes = scene["chunks"]
    by_code = {c.code: c for c in CHUNKS.values()}
    n, front = len(codes), SCENES["track"]["maxShowTerrainFront"]

    def plain(c):
        return c.lanes == 3 and not c.is_water and "objectRotate" not in c.roles

    for slot, code in enumerate(codes):
        c = by_code[code]
        if slot < keep or c.alts or not plain(c) or codes.count(code) > 1:
            continue
        for step in range(n // 2, n):
            j = (slot + step) % n
            other = by_code[codes[j]]
            behind = (slot - j) % n
            if j < keep or other is c or not plain(other) or other.length != c.length:
                continue
            if 1 <= behind <= front - 1 or not (j < slot or j >= slot + front):
                continue
            c.alts, c.percent = [other.code], 50
            break


def write(path, doc):
    text = json.dumps(doc, indent=1)
    # Lists of numbers and of short texts on one line: a position reads as [x, y, z].
    text = re.sub(r"\[\s+([^\[\]{}]*?)\s+\]", lambda m: "[" + re.sub(r"\s*\n\s*", " ", m.group(1)) + "]", text)
    with open(path, "w", encoding="utf-8") as f:
        f.write(text + "\n")


def main():
    out = os.path.join(CONTENT, "chunks")
    os.makedirs(out, exist_ok=True)
    for name in os.listdir(out):
        if name.endswith(".json"):
            os.remove(os.path.join(out, name))
    for i in SCENES["listIndexScenesNormal"]:
        add_alternatives(SCENES["scenes"][i], keep=4 if i == 0 else 0)
    for file, c in sorted(CHUNKS.items()):
        write(os.path.join(out, file + ".json"), c.document())
    write(os.path.join(CONTENT, "scenes.json"), SCENES)
    print(f"wrote {len(CHUNKS)} chunks and scenes.json", file=sys.stderr)


if __name__ == "__main__":
    main()
