"""Tests of the rigs that pose figures into clips."""

import tempfile
import unittest
import xml.etree.ElementTree as ET
from pathlib import Path

from media import rig
from media.project import MediaError

FIGURE = '<svg width="20" height="20"><g data-part="arm" data-pivot="2 3" transform="scale(2)" opacity="0"/></svg>'


class Tracks(unittest.TestCase):
    def test_values_over_a_clip(self):
        cases = {
            "a list spans a clip that is played once": ([0, 30], False, "linear", [0, 10, 20, 30]),
            "a loop leads back to its first key": ([0, 30], True, "linear", [0, 15, 30, 15]),
            "a loop wraps before its first key": ({"1": 0, "3": 8}, True, "linear", [4, 0, 4, 8]),
            "the ends hold otherwise": ({"1": 0, "2": 8}, False, "smooth", [0, 0, 8, 8]),
            "steps hold until the next key": ({"0": 1, "2": 5}, True, "step", [1, 1, 5, 5]),
            "a number holds throughout": (7, True, "smooth", [7, 7, 7, 7]),
        }
        for name, (keys, loop, ease, expected) in cases.items():
            with self.subTest(name):
                track = rig.Track(keys, len(expected), loop, ease)
                self.assertEqual([track.at(frame) for frame in range(len(expected))], expected)

    def test_smooth_motion_never_overshoots_a_key(self):
        track = rig.Track({"0": 0, "2": 90, "10": 100, "15": 100}, 16, False, "smooth")
        values = [track.at(frame) for frame in range(16)]
        self.assertEqual(values, sorted(values))
        self.assertEqual(values[10:], [100] * 6)


class Frames(unittest.TestCase):
    def frames(self, pose: str) -> dict[str, ET.Element]:
        folder = Path(self.enterContext(tempfile.TemporaryDirectory()))
        (folder / "figure.svg").write_text(FIGURE)
        path = folder / "figure.rig.toml"
        path.write_text(f'[[clip]]\nname = "wave{{:02}}"\nframes = [1, 3]\n[clip.pose]\n{pose}')
        return {name: ET.fromstring(svg)[0] for name, svg in rig.frames(path)}

    def test_a_part_turns_about_its_pivot_inside_its_own_transform(self):
        frames = self.frames("arm = { rotate = [0, 90], x = 1, opacity = 1 }")
        self.assertEqual(list(frames), ["wave01", "wave03"])
        self.assertRegex(frames["wave03"].get("transform"), r"^scale\(2\) translate\(3.00 3.00\) rotate\(90.00\).*\(-2.00 -3.00\)$")
        self.assertEqual(float(frames["wave03"].get("opacity")), 1)

    def test_a_slip_is_reported_by_name(self):
        for pose, slip in (("leg = { x = 1 }", "leg"), ("arm = { turn = 1 }", "turn"), ('arm = { x = 1, ease = "wild" }', "wild")):
            with self.subTest(slip), self.assertRaisesRegex(MediaError, slip):
                self.frames(pose)
