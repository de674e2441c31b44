"""Reads the notation of assets/sound, which music_background.toml explains, into timed notes."""

import re
from dataclasses import dataclass
from typing import Iterator

from .project import MediaError

BEATS_PER_BAR = 4
STRUM_BEATS = 0.022

_SEMITONES = dict(C=0, D=2, E=4, F=5, G=7, A=9, B=11)
_NOTE = re.compile(r"([A-G])(#?)(\d)")
_CHORD = re.compile(r"([A-G])(#?)(m?)")


@dataclass
class Note:
    track: str
    pitch: int
    """As in MIDI: 69 is the A of 440 Hz."""
    beat: float
    length: float


def read(score: dict) -> tuple[list[Note], int]:
    """The notes of the whole piece, and its length in beats."""
    notes, start = [], 0
    for name in score["form"]:
        parts = {track: _bars(text) for track, text in score["sections"][name].items()}
        chords = parts.pop("chords")
        for number, bar_chords in enumerate(chords):
            for track, bars in parts.items():
                notes += _bar_notes(track, score["tracks"][track], bars[number % len(bars)], bar_chords, start)
            start += BEATS_PER_BAR
    return notes, start


def _bars(text: str) -> list[list[str]]:
    return [bar.split() for bar in text.split("|")]


def _bar_notes(track: str, settings: dict, steps: list[str], chords: list[str], start: int) -> Iterator[Note]:
    step_beats = BEATS_PER_BAR / len(steps)
    for index, step in enumerate(steps):
        if step in ("-", "."):
            continue
        held = next((count for count, later in enumerate(steps[index + 1 :]) if later != "-"), len(steps) - index - 1)
        chord = chords[index * len(chords) // len(steps)]
        for order, pitch in enumerate(_pitches(step, chord, settings.get("octave", 4))):
            yield Note(track, pitch, start + index * step_beats + order * STRUM_BEATS, (held + 1) * step_beats)


def _pitches(step: str, chord: str, octave: int) -> list[int]:
    if note := _NOTE.fullmatch(step):
        return [_pitch(note[1], note[2], int(note[3]))]
    name = _CHORD.fullmatch(chord)
    if name is None or not (step == "x" or step.isdigit()):
        raise MediaError(f"cannot play '{step}' over the chord '{chord}'")
    root = _pitch(name[1], name[2], octave)
    triad = (0, 3 if name[3] else 4, 7)
    tones = [root + 12 * lift + interval for lift in range(3) for interval in triad]
    if step == "x":
        # Every chord is voiced within the same range, as a hand on a fretboard would.
        return [tone for tone in tones if tone >= _pitch("G", "", octave)][:4]
    return [tones[int(step) - 1]]


def _pitch(letter: str, sharp: str, octave: int) -> int:
    return 12 * (octave + 1) + _SEMITONES[letter] + len(sharp)
