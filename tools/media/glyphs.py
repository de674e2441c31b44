"""Draws single glyphs from outline fonts: white, thickened and outlined as a bitmap face wants them."""

import functools
import math
from dataclasses import dataclass
from pathlib import Path

from fontTools.ttLib import TTFont
from PIL import Image, ImageDraw, ImageFont

from .project import MediaError

SYSTEM_FONTS = Path("/usr/share/fonts")

INK = (0x2B, 0x1A, 0x14)
OVERSAMPLING = 4
OUTLINE_DROP = 0.4
"""The outline is drawn a second time, lower by this share of its width, which makes the letters stand out like the art."""


def system_font(file: str) -> Path:
    path = SYSTEM_FONTS / file
    if not path.exists():
        raise MediaError(f"the font {path} is not installed: see scripts/packages.txt")
    return path


@dataclass(frozen=True)
class Font:
    file: str
    index: int = 0
    zoom: float = 1.0
    weight: float = 0.0

    def has(self, character: str) -> bool:
        return ord(character) in _character_map(self.file, self.index)


@dataclass(frozen=True)
class Pen:
    """A font at a size. Faces that draw a character with the same pen share its pixels."""

    font: Font
    size: int
    outline: float

    def advance(self, text: str) -> float:
        return self._typeface().getlength(text) / OVERSAMPLING

    def draw(self, character: str) -> tuple[Image.Image, int, int]:
        """The glyph with a clear border, and the place of its top left corner from the start of the baseline."""
        typeface = self._typeface()
        weight = round(self.font.weight * self.size * OVERSAMPLING)
        outline = round(self.outline * self.size * OVERSAMPLING)
        drop = round(outline * OUTLINE_DROP)

        box = typeface.getbbox(character, anchor="ls", stroke_width=weight + outline)
        left, top = (math.floor(edge / OVERSAMPLING) - 1 for edge in box[:2])
        right, bottom = math.ceil(box[2] / OVERSAMPLING) + 1, math.ceil((box[3] + drop) / OVERSAMPLING) + 1
        size = ((right - left) * OVERSAMPLING, (bottom - top) * OVERSAMPLING)

        def coverage(stroke: int, drops: tuple[int, ...]) -> Image.Image:
            mask = Image.new("L", size)
            for lower in drops:
                origin = (-left * OVERSAMPLING, lower - top * OVERSAMPLING)
                ImageDraw.Draw(mask).text(origin, character, 255, typeface, "ls", stroke_width=stroke)
            return mask.reduce(OVERSAMPLING)

        body = coverage(weight, (0,))
        image = Image.new("RGB", body.size, INK if outline else "white")
        image.paste("white", mask=body)
        image.putalpha(coverage(weight + outline, (0, drop)) if outline else body)
        return image, left, top

    def _typeface(self) -> ImageFont.FreeTypeFont:
        return _typeface(self.font.file, self.font.index, round(self.size * self.font.zoom * OVERSAMPLING))


@functools.cache
def _character_map(file: str, index: int) -> frozenset[int]:
    with TTFont(system_font(file), fontNumber=index, lazy=True) as font:
        return frozenset(font.getBestCmap())


@functools.cache
def _typeface(file: str, index: int, size: int) -> ImageFont.FreeTypeFont:
    return ImageFont.truetype(str(system_font(file)), size, index)
