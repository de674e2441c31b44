"""Packs named images into the pages of an atlas."""

import string
from collections import defaultdict
from dataclasses import dataclass

import numpy as np
from PIL import Image

from .packing import PAGE_SIZE, pack

PADDING = 2
"""Edge pixels repeated around a region, so that filtering never reaches a neighbour."""

TRIM_THRESHOLD = 0.75
"""A region is trimmed only if no more than this share of it is left. Skins that stretch fill their box and stay whole."""


@dataclass
class Sprite:
    name: str
    image: Image.Image
    frame: dict[str, int]

    @classmethod
    def of(cls, name: str, image: Image.Image, trimmable: bool) -> "Sprite":
        left, top, right, bottom = image.getchannel("A").getbbox() or (0, 0, 1, 1)
        # One clear pixel stays, or the padding would smear the outermost drawn ones.
        box = max(left - 1, 0), max(top - 1, 0), min(right + 1, image.width), min(bottom + 1, image.height)
        trimmed = image.crop(box)
        if not trimmable or trimmed.width * trimmed.height > TRIM_THRESHOLD * image.width * image.height:
            return cls(name, image, {})
        return cls(name, trimmed, dict(frameX=-box[0], frameY=-box[1], frameWidth=image.width, frameHeight=image.height))

    @property
    def family(self) -> str:
        """Names that differ only in a closing number: the frames of a clip, the five stones."""
        return self.name.rstrip(string.digits)

    def padded(self) -> Image.Image:
        margin = (PADDING, PADDING)
        return Image.fromarray(np.pad(np.asarray(self.image), (margin, margin, (0, 0)), mode="edge"))


def build_pages(
    sprites: list[Sprite], page_size: tuple[int, int] = (PAGE_SIZE, PAGE_SIZE)
) -> list[tuple[Image.Image, list[dict]]]:
    """Each page's image with its regions. Sprites with the same pixels share one place."""
    first_with_pixels: dict[tuple, Sprite] = {}
    twins: dict[str, list[Sprite]] = defaultdict(list)
    families: dict[str, dict] = defaultdict(dict)
    for sprite in sprites:
        first = first_with_pixels.setdefault((sprite.family, sprite.image.size, sprite.image.tobytes()), sprite)
        twins[first.name].append(sprite)
        families[first.family][first.name] = (first.image.width + 2 * PADDING, first.image.height + 2 * PADDING)

    pages = []
    for page in pack(list(families.values()), page_size):
        image, regions = Image.new("RGBA", page.size), []
        for name, box in page.boxes.items():
            first = twins[name][0]
            image.paste(first.padded(), (box.left, box.top))
            place = dict(x=box.left + PADDING, y=box.top + PADDING, width=first.image.width, height=first.image.height)
            regions += [dict(name=twin.name) | place | twin.frame for twin in twins[name]]
        pages.append((image, sorted(regions, key=lambda region: region["name"])))
    return pages
