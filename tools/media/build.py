#!/usr/bin/python3
"""Builds the game's media from assets/ into DIR/media."""

import argparse
import os
import sys
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path

sys.dont_write_bytecode = True
sys.path[0] = str(Path(__file__).resolve().parents[1])

from media import cache, pipeline
from media.context import Context
from media.project import MediaError
from media.sources import Studio
from media.tree import MediaTree


def main() -> None:
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--out", type=Path, required=True, metavar="DIR", help="the folder that is to hold media/")
    parser.add_argument("--cache", type=Path, default=cache.default_folder(), metavar="DIR", help="default: %(default)s")
    parser.add_argument("--jobs", type=int, default=os.cpu_count(), help="pictures rendered at once")
    options = parser.parse_args()

    store = cache.Cache(options.cache)
    with ThreadPoolExecutor(options.jobs) as workers:
        pipeline.build_all(Context(MediaTree(options.out / "media"), store, Studio(store, workers)))


if __name__ == "__main__":
    try:
        main()
    except MediaError as error:
        sys.exit(f"media: {error}")
