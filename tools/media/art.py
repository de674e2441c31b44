"""The steps that turn assets/art into atlases, single pictures and the boot view's PNG files."""

from pathlib import Path

from .atlas import Sprite, build_pages
from .context import TEXTURES, Context
from .packet import atlas_packet, picture_packet
from .packing import PAGE_SIZE
from .project import ART, MediaError
from .sources import encode_png

SPLIT_ATLASES = {"world"}
"""Atlases whose pages are all drawn at once when their view opens. A PNG is inflated by one thread, so these get pages
of half the area, which are decoded side by side."""


def atlas_folders() -> list[Path]:
    return sorted(folder for folder in (ART / "atlases").glob("*") if folder.is_dir())


def build_atlas(context: Context, folder: Path) -> list[str]:
    """Writes the pages of one atlas and gives their addresses within the texture folder."""
    pictures = context.studio.load(folder)
    for picture in pictures:
        if picture.scale != 1:
            raise MediaError(f"{folder}: '{picture.name}' has a data-scale, which only single pictures can have")

    def make() -> dict[str, bytes]:
        images = context.studio.images(pictures)
        sprites = [Sprite.of(picture.name, image, picture.trimmable) for picture, image in zip(pictures, images)]
        packets = {}
        page_size = (PAGE_SIZE, PAGE_SIZE // 2) if folder.name in SPLIT_ATLASES else (PAGE_SIZE, PAGE_SIZE)
        for number, (image, regions) in enumerate(build_pages(sprites, page_size)):
            stem = f"{folder.name}{number or ''}"
            packets[f"texture/{folder.name}/{stem}.atf"] = atlas_packet(stem, encode_png(image), regions)
        return packets

    inputs = [(picture.name, picture.key, picture.trimmable) for picture in pictures]
    packets = context.remembered(make, folder.name, inputs, code=("art", "atlas", "packing", "packet", "sources"))
    for address, packet in packets.items():
        context.tree.write(f"{TEXTURES}/{address}", packet)
    return list(packets)


def build_pictures(context: Context) -> None:
    root = ART / "pictures"
    for folder in sorted({path.parent for path in root.rglob("*.svg")}):
        pictures = context.studio.load(folder)
        for picture, png in zip(pictures, context.studio.pngs(pictures)):
            address = f"{TEXTURES}/image/{folder.relative_to(root).as_posix()}/{picture.name}.atf"
            context.tree.write(address, picture_packet(picture.name, png, picture.scale))


def build_builtin(context: Context) -> None:
    folder = ART / "builtin"
    pictures = context.studio.load(folder) if folder.is_dir() else []
    for picture, png in zip(pictures, context.studio.pngs(pictures)):
        context.tree.write(f"builtin/{picture.name}.png", png)
