"""Poses a figure for every frame of its clips.

A rig is `NAME.svg`, whose movable elements carry `data-part` and `data-pivot`, and `NAME.rig.toml`,
which gives each clip's key poses. assets/README.md describes the format.
"""

import copy
import tomllib
import xml.etree.ElementTree as ET
from bisect import bisect_right
from pathlib import Path
from typing import Iterator

from .project import MediaError
from .svg import SourceFile

SUFFIX = ".rig.toml"
REST = {"x": 0, "y": 0, "rotate": 0, "scale": 1, "scale_x": 1, "scale_y": 1, "opacity": None}
EASINGS = ("smooth", "linear", "step")


class Track:
    """The value of one channel over a clip, interpolated between its keys."""

    def __init__(self, keys: float | list | dict, length: int, loop: bool, ease: str):
        if ease not in EASINGS:
            raise ValueError(f"unknown easing '{ease}'")
        self.ease = ease
        if isinstance(keys, dict):
            points = sorted((float(frame), value) for frame, value in keys.items())
        else:
            values = keys if isinstance(keys, list) else [keys]
            pitch = length / len(values) if loop else (length - 1) / max(len(values) - 1, 1)
            points = [(index * pitch, value) for index, value in enumerate(values)]
        if loop:
            points = [(time + turn * length, value) for turn in (-1, 0, 1) for time, value in points]
        self.times, self.values = zip(*points)

    def at(self, frame: int) -> float:
        key = bisect_right(self.times, frame) - 1
        if key < 0 or key == len(self.times) - 1 or self.ease == "step":
            return self.values[max(key, 0)]
        span = self.times[key + 1] - self.times[key]
        t = (frame - self.times[key]) / span
        start, end = self.values[key : key + 2]
        if self.ease == "linear":
            return start + (end - start) * t
        swing = (1 - t) * self._tangent(key) - t * self._tangent(key + 1)
        return start + (end - start) * t * t * (3 - 2 * t) + span * t * (1 - t) * swing

    def _slope(self, key: int) -> float:
        if not 0 <= key < len(self.times) - 1:
            return 0
        return (self.values[key + 1] - self.values[key]) / (self.times[key + 1] - self.times[key])

    def _tangent(self, key: int) -> float:
        # Flat at every turning point and hold, so that a motion never overshoots its keys.
        before, after = self._slope(key - 1), self._slope(key)
        return 2 * before * after / (before + after) if before * after > 0 else 0


def frames(rig_path: Path) -> Iterator[tuple[str, str]]:
    """The name and the SVG document of each frame of each clip of a rig."""
    figure = SourceFile.read(rig_path.with_name(rig_path.name.removesuffix(SUFFIX) + ".svg")).root
    try:
        for clip in tomllib.loads(rig_path.read_text(encoding="utf-8"))["clip"]:
            yield from _clip_frames(figure, clip)
    except KeyError as key:
        raise MediaError(f"{rig_path}: {key} is missing") from None
    except ValueError as error:
        raise MediaError(f"{rig_path}: {error}") from None


def _clip_frames(figure: ET.Element, clip: dict) -> Iterator[tuple[str, str]]:
    if unknown := clip["pose"].keys() - {element.get("data-part") for element in figure.iter()}:
        raise ValueError(f"clip '{clip['name']}' poses unknown parts: {', '.join(sorted(unknown))}")
    numbers = clip["frames"] if isinstance(clip["frames"], list) else range(1, clip["frames"] + 1)
    tracks = {part: _tracks(channels, clip, len(numbers)) for part, channels in clip["pose"].items()}
    for frame, number in enumerate(numbers):
        posed = copy.deepcopy(figure)
        for element in posed.iter():
            if channels := tracks.get(element.get("data-part")):
                _pose(element, REST | {name: track.at(frame) for name, track in channels.items()})
        yield clip["name"].format(number), ET.tostring(posed, encoding="unicode")


def _tracks(channels: dict, clip: dict, length: int) -> dict[str, Track]:
    channels = dict(channels)
    ease = channels.pop("ease", clip.get("ease", "smooth"))
    if unknown := channels.keys() - REST.keys():
        raise ValueError(f"clip '{clip['name']}' has unknown channels: {', '.join(sorted(unknown))}")
    return {name: Track(keys, length, clip.get("loop", True), ease) for name, keys in channels.items()}


def _pose(element: ET.Element, pose: dict) -> None:
    pivot_x, pivot_y = map(float, element.get("data-pivot", "0 0").split())
    scale_x, scale_y = pose["scale"] * pose["scale_x"], pose["scale"] * pose["scale_y"]
    motion = (
        f"translate({pivot_x + pose['x']:.2f} {pivot_y + pose['y']:.2f}) rotate({pose['rotate']:.2f}) "
        f"scale({scale_x:.3f} {scale_y:.3f}) translate({-pivot_x:.2f} {-pivot_y:.2f})"
    )
    element.set("transform", f"{element.get('transform', '')} {motion}".strip())
    if pose["opacity"] is not None:
        element.set("opacity", f"{pose['opacity']:.3f}")
    if abs(scale_x * scale_y) < 1e-4:
        # A matrix that cannot be inverted is an error in SVG, not an empty picture.
        element.attrib.pop("transform")
        element.set("display", "none")
