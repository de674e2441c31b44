"""The step that makes the bitmap faces of assets/fonts/faces.toml and places the outline fonts."""

import itertools
import string
import xml.etree.ElementTree as ET
from dataclasses import dataclass
from typing import Iterator

from PIL import Image

from .context import Context
from .glyphs import Font, Pen, system_font
from .packet import add_element, font_packet
from .packing import PAGE_SIZE, pack_rows
from .project import ASSETS, LANGUAGES, MediaError, read_toml
from .tables import read_tables
from .sources import encode_png

_FOLDER = ASSETS / "fonts"
_STEM = "fontLibrary"

FONT_PACKETS = "shared/font"
"""Where the font packets lie, one folder for each packet. A language's `font` folder is a link to one of them."""

_ASCII = frozenset(chr(code) for code in range(0x20, 0x7F))
_KERNED = string.ascii_letters + ".,'"
"""Digits are left out: an amount that counts up must not change its width."""

LINE_HEIGHT = 1.16
BASELINE = 0.94
GAP = 2
SHRINK_STEPS = (1.0, 0.875, 0.75, 0.625)


@dataclass
class Face:
    name: str
    size: int
    outline: float
    tracking: float
    pens: dict[str, Pen]

    @classmethod
    def of(cls, name: str, recipe: dict, fonts: dict[str, Font], characters: set[str], shrink: float) -> "Face":
        if only := recipe.get("only"):
            characters = _ASCII if only == "ascii" else set(only)
        size, outline = round(recipe["size"] * shrink), recipe.get("outline", 0.0)
        choice = [Pen(fonts[font], size, outline) for font in recipe["fonts"]]
        pens = {}
        for character in sorted(characters):
            pens[character] = next((pen for pen in choice if pen.font.has(character)), None)
            if pens[character] is None:
                raise MediaError(f"no font of the face {name} has a glyph for '{character}' (U+{ord(character):04X})")
        return cls(name, size, outline, recipe["tracking"], pens)

    def kernings(self) -> Iterator[tuple[str, str, int]]:
        for first, second in itertools.product([letter for letter in _KERNED if letter in self.pens], repeat=2):
            pen = self.pens[first]
            # The joiner keeps a pair such as "fi" from being measured as its ligature.
            amount = pen.advance(f"{first}\u200c{second}") - pen.advance(first) - pen.advance(second)
            # Outlines need room, so pairs close up only half as far as the font would have them.
            if pen == self.pens[second] and round(amount / 2):
                yield first, second, round(amount / 2)


def build_fonts(context: Context) -> None:
    recipes = read_toml(_FOLDER / "faces.toml")
    characters = _ASCII | set(recipes["extra_characters"]) | _shipped_characters()
    font_files = [system_font(font["file"]) for font in recipes["fonts"].values()]
    for folder, recipe in _packets(recipes).items():
        packet = context.remembered(
            lambda recipe=recipe: font_library(recipe, characters),
            recipe,
            sorted(characters),
            *font_files,
            code=("fonts", "glyphs", "packing", "packet", "sources"),
        )
        context.tree.write(f"{folder}/{_STEM}.atf", packet)

    context.tree.write("fonts/fonts.conf", (_FOLDER / "fonts.conf").read_bytes())
    for name, file in recipes["carried"].items():
        context.tree.write(f"fonts/{name}", system_font(file).read_bytes())


def font_folders() -> dict[str, str]:
    """The folder that holds the font packet of each language."""
    return _folders(read_toml(_FOLDER / "faces.toml"))


def _folders(recipes: dict) -> dict[str, str]:
    """Languages with the same fonts share the packet of the first of them."""
    by_language = _recipes_by_language(recipes)
    return {
        language: f"{FONT_PACKETS}/{next(first for first in LANGUAGES if by_language[first] == recipe)}"
        for language, recipe in by_language.items()
    }


def _packets(recipes: dict) -> dict[str, dict]:
    """The recipes of the packets by their folders."""
    by_language = _recipes_by_language(recipes)
    return {folder: by_language[language] for language, folder in _folders(recipes).items()}


def _recipes_by_language(recipes: dict) -> dict[str, dict]:
    """The recipes of the faces with the fonts as each language changes them."""
    changes = recipes.get("languages", {})
    if unknown := sorted(set(changes) - set(LANGUAGES)):
        raise MediaError(f"faces.toml changes the fonts of {', '.join(unknown)}, which the game does not ship")
    common = {key: value for key, value in recipes.items() if key != "languages"}
    by_language = {}
    for language in LANGUAGES:
        fonts = changes.get(language, {}).get("fonts", {})
        if unknown := sorted(set(fonts) - set(recipes["fonts"])):
            raise MediaError(f"faces.toml changes the fonts {', '.join(unknown)} for {language}, which it does not list")
        changed = {name: font | fonts.get(name, {}) for name, font in recipes["fonts"].items()}
        by_language[language] = common | {"fonts": changed}
    return by_language


def _shipped_characters() -> set[str]:
    """Those of every text and every table."""

    def strings(value: object) -> Iterator[str]:
        if isinstance(value, str):
            yield value
        elif isinstance(value, (list, dict)):
            for inner in value.values() if isinstance(value, dict) else value:
                yield from strings(inner)

    documents = [read_toml(path) for path in (ASSETS / "texts").rglob("*.toml")]
    documents += [read_tables(language) for language in LANGUAGES]
    return {character for text in strings(documents) for character in text if character >= " "}


def font_library(recipes: dict, characters: set[str]) -> bytes:
    """The packet that holds every face on one page."""
    fonts = {name: Font(**font) for name, font in recipes["fonts"].items()}
    for shrink in SHRINK_STEPS:
        faces = [Face.of(name, recipe, fonts, characters, shrink) for name, recipe in recipes["faces"].items()]
        wanted = dict.fromkeys((pen, character) for face in faces for character, pen in face.pens.items())
        glyphs = {(pen, character): pen.draw(character) for pen, character in wanted}
        boxes = pack_rows({key: (image.width + GAP, image.height + GAP) for key, (image, _, _) in glyphs.items()})
        height = max(box.bottom for box in boxes.values())
        if height <= PAGE_SIZE:
            break
    else:
        raise MediaError(f"{len(glyphs)} glyphs do not fit on one page")

    page = Image.new("RGBA", (PAGE_SIZE, height))
    for key, box in boxes.items():
        page.paste(glyphs[key][0], (box.left, box.top))
    return font_packet(_STEM, encode_png(page), [_describe(face, page, glyphs, boxes) for face in faces])


def _describe(face: Face, page: Image.Image, glyphs: dict, boxes: dict) -> ET.Element:
    baseline = round(face.size * BASELINE)
    tracking = face.size * face.tracking
    font = ET.Element("Font")
    add_element(font, "info", face=face.name, size=face.size, bold=1, outline=round(face.size * face.outline), smooth=1)
    line_height = round(face.size * LINE_HEIGHT)
    add_element(font, "common", lineHeight=line_height, base=baseline, scaleW=page.width, scaleH=page.height, pages=1)
    add_element(add_element(font, "pages"), "page", id=0, file=f"{_STEM}.png")

    chars = add_element(font, "chars", count=len(face.pens))
    for character, pen in face.pens.items():
        image, left, top = glyphs[pen, character]
        box = boxes[pen, character]
        place = dict(x=box.left, y=box.top, width=image.width, height=image.height)
        offset = dict(xoffset=left + round(tracking / 2), yoffset=baseline + top)
        add_element(chars, "char", id=ord(character), **place, **offset, xadvance=round(pen.advance(character) + tracking))

    kernings = add_element(font, "kernings")
    for first, second, amount in face.kernings():
        add_element(kernings, "kerning", first=ord(first), second=ord(second), amount=amount)
    return font
