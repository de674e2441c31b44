"""Where the sources lie, and the error that every step raises for a fault in them."""

from pathlib import Path

ASSETS = Path(__file__).resolve().parents[2] / "assets"
ART = ASSETS / "art"

LANGUAGES = ("en_US", "zh_CN", "zh_TW")


class MediaError(Exception):
    """A fault in the sources, worded for the person who has to mend it."""
