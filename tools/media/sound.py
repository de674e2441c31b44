"""The step that plays the scores of assets/sound into MP3 files."""

import functools
import tempfile
from pathlib import Path

import numpy as np

from . import programs, score
from .context import SOUNDS, Context
from .instruments import INSTRUMENTS, RATE
from .project import ASSETS, read_toml

CODE = ("sound", "score", "instruments")

REVERB_SECONDS = 1.6


def build_sounds(context: Context) -> None:
    for path in sorted((ASSETS / "sound").glob("*.toml")):
        mp3 = context.remembered(lambda: _encode(perform(read_toml(path))), path, programs.version("lame"), code=CODE)
        context.tree.write(f"{SOUNDS}/{path.stem}.mp3", mp3)


def perform(piece: dict) -> bytes:
    """The piece as 16-bit stereo samples. What still rings at the end of a loop sounds on at its start."""
    notes, beats = score.read(piece)
    beat_seconds = 60 / piece["tempo"]
    length = round(beats * beat_seconds * RATE)
    voice = functools.cache(lambda name, pitch, held: INSTRUMENTS[name](440 * 2 ** ((pitch - 69) / 12), held))
    touch = np.random.default_rng(1)

    mix = np.zeros((2, length + 4 * RATE))
    for note in notes:
        track = piece["tracks"][note.track]
        samples = voice(track["instrument"], note.pitch, note.length * beat_seconds)
        is_offbeat = note.beat % 1 >= 0.5
        start = round((note.beat + is_offbeat * piece.get("swing", 0)) * beat_seconds * RATE)
        level = track["level"] * (0.8 if is_offbeat else 1) * touch.uniform(0.9, 1)
        angle = (track.get("pan", 0) + 1) * np.pi / 4
        mix[:, start : start + len(samples)] += np.outer((np.cos(angle), np.sin(angle)), samples * level)

    if wetness := piece.get("reverb"):
        mix += wetness * _reverberation(mix)
    mix, tail = mix[:, :length], mix[:, length:]
    if piece.get("loop"):
        mix[:, : tail.shape[1]] += tail
    mix *= piece.get("peak", 0.7) / np.abs(mix).max()
    return (mix.T * 32767).astype("<i2").tobytes()


def _reverberation(mix: np.ndarray) -> np.ndarray:
    """The sound of a small, soft room: the mix convolved with dying noise that has lost its treble."""
    time = np.arange(round(REVERB_SECONDS * RATE)) / RATE
    noise = np.random.default_rng(2).normal(size=(2, len(time)))
    response = noise * np.exp(-7 * time / REVERB_SECONDS) * np.minimum(time / 0.03, 1)
    response /= np.sqrt((response**2).sum(axis=1, keepdims=True))
    size = 1 << (mix.shape[1] + len(time)).bit_length()
    dullness = 1 / (1 + (np.fft.rfftfreq(size, 1 / RATE) / 3500) ** 2)
    return np.fft.irfft(np.fft.rfft(mix, size) * np.fft.rfft(response, size) * dullness)[:, : mix.shape[1]]


def _encode(samples: bytes) -> bytes:
    # Only into a file can the encoder write the header that lets a player loop without a gap.
    with tempfile.TemporaryDirectory() as folder:
        path = Path(folder) / "sound.mp3"
        programs.run("lame", "--quiet", "-r", "-s", RATE / 1000, "--little-endian", "-b", 128, "-", path, feed=samples)
        return path.read_bytes()
