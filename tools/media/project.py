"""Where the sources lie, and the error that every step raises for a fault in them."""

import tomllib
from pathlib import Path

ASSETS = Path(__file__).resolve().parents[2] / "assets"
ART = ASSETS / "art"

LANGUAGES = ("en_US", "zh_CN", "zh_TW")


class MediaError(Exception):
    """A fault in the sources, worded for the person who has to mend it."""


def read_toml(path: Path) -> dict:
    try:
        return tomllib.loads(path.read_text(encoding="utf-8"))
    except tomllib.TOMLDecodeError as error:
        raise MediaError(f"{path}: {error}") from None
