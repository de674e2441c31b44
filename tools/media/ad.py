"""The step that films assets/ad/storyboard.toml into the house ad. Its last frame is the ad's end picture."""

import dataclasses
import io
import math
import re
import tempfile
from pathlib import Path

from PIL import Image

from . import programs, sound
from .context import Context
from .project import ASSETS, MediaError, read_toml
from .rig import Track
from .sources import Picture, encode_png

_FOLDER = ASSETS / "ad"

LAYOUT = (1080, 1920)
PIXELS_PER_UNIT = 2 / 3
FRAME_SIZE = tuple(round(side * PIXELS_PER_UNIT) for side in LAYOUT)
FRAME_RATE = 30
CLIP_RATE = 12

_REST = dict(x=LAYOUT[0] / 2, y=LAYOUT[1] / 2, scale=1, rotate=0, opacity=1)


class Layer:
    """A picture or a clip, moved about its centre by key frames."""

    def __init__(self, recipe: dict, pictures: list[Picture], length: int):
        self._first, self._last = recipe.get("frames", (0, length))
        self._tracks = {name: Track(recipe.get(name, rest), length, False, "smooth") for name, rest in _REST.items()}
        self._largest = max(self._tracks["scale"].values)
        # Drawn anew for the largest size at which it is shown, so that a close-up stays sharp.
        self.pictures = [dataclasses.replace(picture, scale=self._largest * PIXELS_PER_UNIT) for picture in pictures]

    def draw(self, canvas: Image.Image, images: list[Image.Image], frame: int) -> None:
        pose = {name: track.at(frame) for name, track in self._tracks.items()}
        zoom = pose["scale"] / self._largest
        if not self._first <= frame < self._last or zoom <= 0 or pose["opacity"] <= 0:
            return
        image = images[(frame - self._first) * CLIP_RATE // FRAME_RATE % len(images)]
        x, y = pose["x"] * PIXELS_PER_UNIT, pose["y"] * PIXELS_PER_UNIT

        reach = math.hypot(*image.size) * zoom / 2
        left, top = max(int(x - reach), 0), max(int(y - reach), 0)
        size = min(int(x + reach) + 1, canvas.width) - left, min(int(y + reach) + 1, canvas.height) - top
        if min(size) <= 0:
            return
        cos, sin = (function(math.radians(pose["rotate"])) / zoom for function in (math.cos, math.sin))
        across = cos, sin, image.width / 2 + cos * (left - x) + sin * (top - y)
        down = -sin, cos, image.height / 2 - sin * (left - x) + cos * (top - y)
        posed = image.transform(size, Image.Transform.AFFINE, across + down, Image.Resampling.BILINEAR).convert("RGBA")
        canvas.paste(posed, (left, top), posed.getchannel("A").point(lambda alpha: alpha * min(pose["opacity"], 1)))


def build_ad(context: Context) -> None:
    storyboard = read_toml(_FOLDER / "storyboard.toml")
    jingle = read_toml(_FOLDER / "jingle.toml")
    length = storyboard["frames"]
    sources = {source: context.studio.load(ASSETS / source) for source in {layer["source"] for layer in storyboard["layers"]}}
    layers = [Layer(recipe, _select(sources[recipe["source"]], recipe["name"]), length) for recipe in storyboard["layers"]]

    def make() -> tuple[bytes, bytes]:
        # Premultiplied, so that filtering does not darken the edges.
        images = [[image.convert("RGBa") for image in context.studio.images(layer.pictures)] for layer in layers]

        def shoot(frame: int) -> Image.Image:
            canvas = Image.new("RGB", FRAME_SIZE)
            for layer, its_images in zip(layers, images):
                layer.draw(canvas, its_images, frame)
            return canvas

        film = b"".join(context.studio.workers.map(lambda frame: _jpeg(shoot(frame)), range(length)))
        return _encode(film, sound.perform(jingle)), encode_png(shoot(length - 1))

    keys = [picture.key for layer in layers for picture in layer.pictures]
    encoder = programs.version("ffmpeg", "-version")
    video, picture = context.remembered(make, storyboard, jingle, keys, encoder, code=("ad", "rig", *sound.CODE))
    context.tree.write("ads/house.mp4", video)
    context.tree.write("ads/house.png", picture)


def _select(pictures: list[Picture], pattern: str) -> list[Picture]:
    chosen = [picture for picture in pictures if re.fullmatch(pattern, picture.name)]
    if not chosen:
        raise MediaError(f"the storyboard asks for '{pattern}', which its source does not have")
    return chosen


def _jpeg(frame: Image.Image) -> bytes:
    """Uncompressed, the frames would take 400 MB while they wait for the encoder."""
    output = io.BytesIO()
    frame.save(output, "JPEG", quality=96, subsampling=0)
    return output.getvalue()


def _encode(film: bytes, samples: bytes) -> bytes:
    with tempfile.TemporaryDirectory() as folder:
        audio, video = Path(folder) / "audio.raw", Path(folder) / "house.mp4"
        audio.write_bytes(samples)
        programs.run(
            *("ffmpeg", "-v", "error"),
            *("-f", "image2pipe", "-c:v", "mjpeg", "-framerate", FRAME_RATE, "-i", "-"),
            *("-f", "s16le", "-ar", sound.RATE, "-ac", 2, "-i", audio),
            # The encoder's output depends on its number of threads, so that is fixed.
            *("-c:v", "libx264", "-preset", "veryfast", "-crf", 21, "-pix_fmt", "yuv420p", "-threads", 2),
            *("-c:a", "aac", "-b:a", "128k", "-movflags", "+faststart", "-fflags", "+bitexact", video),
            feed=film,
        )
        return video.read_bytes()
