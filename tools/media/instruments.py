"""The synthesiser's voices. Each gives the samples of one note, from its frequency and how long it is held."""

import numpy as np

RATE = 44100


def _times(seconds: float) -> np.ndarray:
    return np.arange(round(seconds * RATE)) / RATE


def _gate(time: np.ndarray, attack: float, release: float) -> np.ndarray:
    """Fades a note in and out, so that it neither starts nor ends with a click."""
    return np.minimum(time / attack, 1) * np.minimum((time[-1] - time) / release, 1) ** 2


def _struck(frequency: float, seconds: float, partials: list[tuple[float, float, float]], attack=0.002) -> np.ndarray:
    """A sum of partials, each given as (multiple of the frequency, strength, seconds to fall to a third)."""
    time = _times(seconds)
    audible = [partial for partial in partials if partial[0] * frequency < RATE / 2]
    waves = (level * np.sin(2 * np.pi * frequency * ratio * time) * np.exp(-time / life) for ratio, level, life in audible)
    return sum(waves) * _gate(time, attack, min(0.12, seconds / 2))


def marimba(frequency: float, held: float) -> np.ndarray:
    return _struck(frequency, held + 0.6, [(1, 1, 0.3), (2, 0.06, 0.2), (4, 0.25, 0.06), (9.2, 0.05, 0.015)])


def bell(frequency: float, held: float) -> np.ndarray:
    return _struck(frequency, 1.6, [(1, 1, 0.55), (2.76, 0.2, 0.18), (5.4, 0.07, 0.07)])


def string(frequency: float, held: float) -> np.ndarray:
    plucked_near_the_bridge = [(n, np.sin(n * 0.7) / n**1.2, 0.5 / n**0.8) for n in range(1, 11)]
    return _struck(frequency, held + 0.2, plucked_near_the_bridge, attack=0.003)


def bass(frequency: float, held: float) -> np.ndarray:
    return _struck(frequency, held + 0.1, [(1, 0.8, 0.7), (2, 0.5, 0.4), (3, 0.22, 0.2), (4, 0.1, 0.1)], attack=0.008)


def block(frequency: float, held: float) -> np.ndarray:
    return _struck(frequency, 0.12, [(1, 1, 0.018), (2.57, 0.4, 0.008)], attack=0.0007)


def flute(frequency: float, held: float) -> np.ndarray:
    time = _times(held + 0.1)
    vibrato = 0.005 * np.sin(2 * np.pi * 5.2 * time) * np.clip(time / 0.5 - 0.3, 0, 1)
    phase = 2 * np.pi * frequency * np.cumsum(1 + vibrato) / RATE
    tone = np.sin(phase) + 0.22 * np.sin(2 * phase) + 0.08 * np.sin(3 * phase)
    return tone * (0.75 + 0.25 * np.exp(-time / 0.4)) * _gate(time, 0.05, 0.16)


def pad(frequency: float, held: float) -> np.ndarray:
    time = _times(held + 0.5)
    voices = (np.sin(2 * np.pi * frequency * n * detune * time) / n**1.6 for n in (1, 2, 3, 4) for detune in (0.998, 1.002))
    return sum(voices) * _gate(time, 0.5, 0.7)


def shaker(frequency: float, held: float) -> np.ndarray:
    """Has no pitch: a higher note is a harder shake."""
    time = _times(0.12)
    hiss = np.diff(np.random.default_rng(1).uniform(-1, 1, len(time) + 1))
    return hiss * np.exp(-time / 0.025) * _gate(time, 0.012, 0.03) * frequency / 260


def pop(frequency: float, held: float) -> np.ndarray:
    time = _times(0.11)
    phase = 2 * np.pi * frequency * np.cumsum(1.5 - 0.8 * np.exp(-time / 0.02)) / RATE
    return np.sin(phase) * np.exp(-time / 0.025) * _gate(time, 0.002, 0.03)


INSTRUMENTS = {voice.__name__: voice for voice in (marimba, bell, string, bass, block, flute, pad, shaker, pop)}
