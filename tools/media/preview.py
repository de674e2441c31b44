#!/usr/bin/python3
"""Shows art without running the game: a contact sheet, the strip of a clip, or loose PNG files."""

import argparse
import os
import re
import sys
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path

sys.dont_write_bytecode = True
sys.path[0] = str(Path(__file__).resolve().parents[1])

from PIL import Image, ImageDraw, ImageFont

from media import cache
from media.project import ART, MediaError
from media.sources import Studio

GAP = 12
CAPTION_HEIGHT = 18


def parse_options() -> argparse.Namespace:
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("sources", nargs="+", type=Path, help="SVG files or folders, e.g. atlases/global or pictures/item")
    parser.add_argument("-o", "--out", type=Path, required=True, help="a .png for a sheet, or a folder for loose files")
    parser.add_argument("-m", "--match", default="", metavar="REGEX", help="only names that begin so, e.g. one clip")
    parser.add_argument("-z", "--zoom", type=float, default=1.0, help="0.5 is the size in the default window")
    parser.add_argument("-w", "--width", type=int, default=1800, help="where the sheet's rows wrap")
    parser.add_argument("-b", "--background", default="#56707c")
    return parser.parse_args()


def contact_sheet(images: dict[str, Image.Image], width: int, background: str) -> Image.Image:
    font = ImageFont.truetype("NotoSans-Regular.ttf", 13)
    places, x, y, bottom, right = {}, GAP, GAP, 0, 0
    for name, image in images.items():
        cell_width = max(image.width, round(font.getlength(name)))
        if x > GAP and x + cell_width > width:
            x, y = GAP, bottom
        places[name] = (x, y)
        x += cell_width + GAP
        right, bottom = max(right, x), max(bottom, y + CAPTION_HEIGHT + image.height + GAP)

    sheet = Image.new("RGBA", (right, bottom), background)
    for name, (x, y) in places.items():
        ImageDraw.Draw(sheet).text((x, y), name, font=font, fill="white")
        sheet.alpha_composite(images[name], (x, y + CAPTION_HEIGHT))
    return sheet


def resized(image: Image.Image, factor: float) -> Image.Image:
    return image.resize([max(1, round(side * factor)) for side in image.size], Image.Resampling.LANCZOS)


def main() -> None:
    options = parse_options()
    with ThreadPoolExecutor(os.cpu_count()) as workers:
        studio = Studio(cache.Cache(cache.default_folder()), workers)
        sources = [source if source.exists() else ART / source for source in options.sources]
        pictures = [picture for source in sources for picture in studio.load(source)]
        pictures = [picture for picture in pictures if re.match(options.match, picture.name)]
        images = {
            picture.name: resized(image, options.zoom / picture.scale)
            for picture, image in zip(pictures, studio.images(pictures))
        }
    if not images:
        raise MediaError("no picture matches")

    if options.out.suffix == ".png":
        options.out.parent.mkdir(parents=True, exist_ok=True)
        contact_sheet(images, options.width, options.background).save(options.out)
    else:
        options.out.mkdir(parents=True, exist_ok=True)
        for name, image in images.items():
            image.save(options.out / f"{name}.png")


if __name__ == "__main__":
    try:
        main()
    except (MediaError, FileNotFoundError) as error:
        sys.exit(f"preview: {error}")
