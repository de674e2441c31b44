"""Reads a folder of SVG sources into pictures, and renders them."""

import io
import struct
import xml.etree.ElementTree as ET
import zlib
from collections import Counter
from concurrent.futures import Executor
from dataclasses import dataclass
from pathlib import Path
from typing import Iterable, Iterator

import numpy as np
from PIL import Image

from . import programs
from .cache import Cache, digest
from .project import ART, MediaError
from .svg import Library, SourceFile


@dataclass(frozen=True)
class Picture:
    name: str
    svg: str
    scale: float = 1.0
    """Pixels to a unit of the drawing."""
    trimmable: bool = True

    @property
    def key(self) -> str:
        return digest(self.svg, self.scale, programs.version("rsvg-convert"), PNG_FORM)


class Studio:
    """Loads pictures with the shared palette and parts at hand, and renders them in parallel through the cache."""

    def __init__(self, cache: Cache, workers: Executor, art: Path = ART):
        self._cache = cache
        self.workers = workers
        self._library = Library(art)

    def load(self, source: Path) -> list[Picture]:
        """The pictures of one SVG file, or of all the files of a folder."""
        paths = sorted(source.glob("*.svg")) if source.is_dir() else [source]
        pictures = [picture for path in paths for picture in self._pictures_of(path)]
        for name, count in Counter(picture.name for picture in pictures).items():
            if count > 1:
                raise MediaError(f"{source}: {count} pictures are named '{name}'")
        return pictures

    def pngs(self, pictures: Iterable[Picture]) -> list[bytes]:
        return list(self.workers.map(self._render, pictures))

    def images(self, pictures: Iterable[Picture]) -> list[Image.Image]:
        return [decode_png(png) for png in self.pngs(pictures)]

    def _pictures_of(self, path: Path) -> Iterator[Picture]:
        file = SourceFile.read(path)
        regions = [child for child in file.root.findall("svg") if "id" in child.attrib]
        yield from (self._picture(region.get("id"), region, file) for region in regions)
        rig_path = path.with_suffix(".rig.toml")
        if rig_path.exists():
            from . import rig

            for name, svg in rig.frames(rig_path):
                frame = SourceFile(svg, f"{rig_path} ({name})")
                yield self._picture(name, frame.root, frame, file)
        elif not regions and any(child.tag not in ("defs", "style") for child in file.root):
            yield self._picture(path.stem, file.root, file)

    def _picture(self, name: str, element: ET.Element, *files: SourceFile) -> Picture:
        if not {"width", "height"} <= element.attrib.keys():
            raise MediaError(f"{files[0].origin}: '{name}' needs a width and a height")
        options = files[0].root.attrib | element.attrib
        svg = self._library.compose(element, *files)
        return Picture(name, svg, float(options.get("data-scale", 1)), options.get("data-trim") != "no")

    def _render(self, picture: Picture) -> bytes:
        def render() -> bytes:
            try:
                png = programs.run("rsvg-convert", "--zoom", picture.scale, feed=picture.svg.encode())
                return encode_png(decode_png(png))
            except MediaError as error:
                raise MediaError(f"picture '{picture.name}': {error}") from None

        return self._cache.get(picture.key, render)


def decode_png(png: bytes) -> Image.Image:
    return Image.open(io.BytesIO(png)).convert("RGBA")


PNG_FORM = "RGBA, rows unfiltered, zlib level 9"
"""How the game's pictures are written. Flat art compresses better with its rows left unfiltered than with the
filters that an encoder picks, and it inflates in half the time, as nothing is left to undo."""


def encode_png(image: Image.Image) -> bytes:
    if image.mode != "RGBA":
        image = image.convert("RGBA")
    width, height = image.size
    rows = np.zeros((height, 1 + 4 * width), np.uint8)  # each row opens with its filter, 0 for none
    rows[:, 1:] = np.frombuffer(image.tobytes(), np.uint8).reshape(height, 4 * width)

    def chunk(kind: bytes, data: bytes) -> bytes:
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))

    header = struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0)  # 8 bits, RGBA, not interlaced
    return (
        b"\x89PNG\r\n\x1a\n"
        + chunk(b"IHDR", header)
        + chunk(b"IDAT", zlib.compress(rows.tobytes(), 9))
        + chunk(b"IEND", b"")
    )
