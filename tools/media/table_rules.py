"""What the game takes for granted about its tables. Each rule yields a sentence for every fault it finds."""

import re
from collections import Counter
from itertools import groupby, pairwise
from typing import Callable, Iterator

Row = dict[str, str]
Tables = dict[str, list[Row]]
Faults = Iterator[str]

SHAFT, WAREHOUSE, ELEVATOR = "1", "2", "3"
LEVEL_CAPS = {SHAFT: 800, WAREHOUSE: 2400, ELEVATOR: 2400}
GIFT_PACK = "7"
DECIMAL = re.compile(r"\d+(\.\d+)?(e\d+)?")

KEYS = {
    "minePrestigeList": [("id",), ("mineId", "level")],
    "mineShaftList": [("id",), ("continentId", "floor")],
    "socialPaymentProductList": [("productId",), ("providerProductId",)],
}
"""The keys of the tables that have others than their id."""

REQUIRED = {
    "mineList": "name unlockPropNumber mineralType posX posY prodPropId",
    "minePrestigeList": "incomeFactor unlockPropId unlockPropNumber bonusPropNumber",
    "mineShaftList": "upgradePropNumberFactor ruvidCapacityFactor floorDistance newPropId newPropNumber",
    "workplaceBoostList": "type beginLevel bonusPropNumber workers walkingSpeed",
    "directorList": "directorType qualityLevel effectTips effectType effectNumber durationTimeSeconds cdTimeSeconds",
    "directorNameList": "name",
    "propList": "name funcType iconRes",
    "propPackList": "name pictureRes1",
    "shopGoodsList": "goodsPropId pricePropId",
    "paymentProductList": "priceUSD",
    "dailyReward": "days bonusPropId bonusPropNumber",
}

EXPECTED_IDS = {
    "mineList": [101],
    "directorNameList": range(1, 256),
    "propList": [3000],
    "shopGoodsList": [10101, 10102],
    "paymentProductList": range(8101, 8107),
}
"""The rows that the code names."""

REFERENCES = [
    ("minePrestigeList", "mineId", "mineList"),
    ("mineList", "prodPropId", "propList"),
    ("shopGoodsList", "goodsPropId", "propList"),
    ("socialPaymentProductList", "productId", "paymentProductList"),
    ("dailyReward", "bonusPropId", "propList"),
    *[("propPackList", f"item{slot}Id", "propList") for slot in range(1, 8)],
]

PICTURES = [
    ("mineList", "id", "atlases/world", "{}"),
    ("mineList", "mineralType", "atlases/world", "stone{}"),
    *[("mineList", "mineralType", "atlases/scene1", f"{ore}{{}}") for ore in ("stone", "fall", "CoalElevator", "transportCoal")],
    ("mineList", "prodPropId", "atlases/global", "capital_{}"),
    ("minePrestigeList", "unlockPropId", "atlases/global", "capital_{}"),
    ("workplaceBoostList", "shaftLightRes", "atlases/scene1", "light{}"),
    ("workplaceBoostList", "shaftStorageBoxRes", "atlases/scene1", "box{}"),
    ("workplaceBoostList", "shaftBgRes", "atlases/scene1", "CorridorBackground{}"),
    ("directorList", "avatarRes", "pictures/hero/head", "{}"),
    ("directorList", "skillIconRes", "atlases/global", "buff{}"),
    ("propList", "iconRes", "pictures/item", "{}"),
    ("propList", "icon2Res", "pictures/item", "{}"),
    ("propPackList", "pictureRes1", "pictures/shop", "shop_banner_{}"),
]


def faults(tables: Tables, pictures_in: Callable[[str], set[str]]) -> Faults:
    # The later rules read fields that the first has seen to be there.
    if incomplete := list(_fields(tables)):
        yield from incomplete
        return
    for rule in (_keys, _references, _shafts, _prestige, _bands, _managers, _gift_packs):
        yield from rule(tables)
    for table, field, folder, pattern in PICTURES:
        for name in sorted({pattern.format(value) for value in _column(tables[table], field)} - pictures_in(folder)):
            yield f"{table}.{field} needs the picture '{name}' in {folder}"


def _column(rows: list[Row], field: str) -> list[str]:
    return [row[field] for row in rows if field in row]


def _counts_from_one(numbers: list[str]) -> bool:
    return bool(numbers) and sorted(map(int, numbers)) == list(range(1, len(numbers) + 1))


def _fields(tables: Tables) -> Faults:
    for table, rows in tables.items():
        keys = [field for key in KEYS.get(table, [("id",)]) for field in key]
        for number, row in enumerate(rows, 1):
            for field in keys + REQUIRED.get(table, "").split():
                if field not in row:
                    yield f"row {number} of {table} lacks {field}"
            for field, value in row.items():
                if field.endswith(("PropNumber", "Factor")) and not DECIMAL.fullmatch(value):
                    yield f"row {number} of {table}: {field} is not an amount"


def _keys(tables: Tables) -> Faults:
    for table, rows in tables.items():
        for key in KEYS.get(table, [("id",)]):
            for value, count in Counter(", ".join(row[field] for field in key) for row in rows).items():
                if count > 1:
                    yield f"{count} rows of {table} have the {', '.join(key)} {value}"


def _references(tables: Tables) -> Faults:
    wanted = [(table, map(str, ids), "the game") for table, ids in EXPECTED_IDS.items()]
    wanted += [(target, _column(tables[table], field), f"{table}.{field}") for table, field, target in REFERENCES]
    for table, ids, user in wanted:
        for missing in sorted(set(ids) - set(_column(tables[table], "id"))):
            yield f"{user} needs row {missing} of {table}"


def _shafts(tables: Tables) -> Faults:
    shafts = [row for row in tables["mineShaftList"] if row["continentId"] == "1"]
    if not _counts_from_one(_column(shafts, "floor")):
        yield "the floors must count from 1 without gaps"
    count_down = {"unlockPropNumber", "unlockTimeSeconds", "unlockInstantlySuperPropNumber"}
    for row in shafts:
        if row["newPropId"] == "0":
            yield f"floor {row['floor']} needs a newPropId other than 0"
        if row.get("unlockPropId", "0") != "0" and not count_down <= row.keys():
            yield f"floor {row['floor']} has a count-down, so it needs {', '.join(sorted(count_down))}"


def _prestige(tables: Tables) -> Faults:
    for mine in _column(tables["mineList"], "id"):
        if not _counts_from_one([row["level"] for row in tables["minePrestigeList"] if row["mineId"] == mine]):
            yield f"the prestige levels of mine {mine} must count from 1 without gaps"


def _bands(tables: Tables) -> Faults:
    runs = [(kind, list(rows)) for kind, rows in groupby(tables["workplaceBoostList"], lambda row: row["type"])]
    if sorted(kind for kind, _ in runs) != sorted(LEVEL_CAPS):
        yield "the bands of each of the three station kinds must stand together"
        return
    for kind, rows in runs:
        levels = [int(row["beginLevel"]) for row in rows]
        if levels != sorted(set(levels)) or (levels[0], levels[-1]) != (1, LEVEL_CAPS[kind]):
            yield f"the bands of kind {kind} must rise from level 1 to {LEVEL_CAPS[kind]}"
        if any(int(below["workers"]) > int(above["workers"]) for below, above in pairwise(rows)):
            yield f"the crew of kind {kind} shrinks"
        for row in rows:
            if float(row["walkingSpeed"]) < 1 or (kind != ELEVATOR and "walkingDistance" not in row):
                yield f"band {row['id']} needs a walkingDistance, and a walkingSpeed of at least 1"


def _managers(tables: Tables) -> Faults:
    for kind in LEVEL_CAPS:
        effects = {row["effectType"] for row in tables["directorList"] if row["directorType"] == kind}
        if not effects:
            yield f"station kind {kind} has no manager"
        for effect in sorted(effects - set("123" if kind == SHAFT else "1234")):
            yield f"station kind {kind} has no effect {effect}"


def _gift_packs(tables: Tables) -> Faults:
    goods = tables["shopGoodsList"]
    store_names = {row["productId"]: row["providerProductId"] for row in tables["socialPaymentProductList"]}
    packs = {row["id"] for row in tables["propList"] if row["funcType"] == GIFT_PACK}
    for pack in sorted(packs ^ set(_column(tables["propPackList"], "id"))):
        yield f"gift pack {pack} needs both an item of kind {GIFT_PACK} and a row of propPackList"
    for pack in sorted(packs - set(_column(goods, "goodsPropId"))):
        yield f"no goods sell gift pack {pack}"
    for row in goods:
        price = row["pricePropId"]
        if row["goodsPropId"] not in packs:
            if price not in _column(tables["propList"], "id"):
                yield f"goods {row['id']} are priced in the unknown item {price}"
        elif _column(goods, "pricePropId").count(price) > 1:
            yield f"goods {row['id']} share their payment product"
        elif store_names.get(price, "0").rpartition(".")[2].isdigit():
            yield f"payment product {price} needs a store name that does not end in a number"
