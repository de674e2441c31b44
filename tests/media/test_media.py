"""Tests of the media build. Run them with `ctest -R media`."""

import os
import random
import re
import tempfile
import unittest
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path

import numpy as np
from PIL import Image

from media import fonts, sound, texts
from media.atlas import Sprite, build_pages
from media.cache import Cache
from media.packing import PAGE_SIZE
from media.project import ASSETS, MediaError, read_toml
from media.sources import Studio
from media.tree import MediaTree


class InFolder(unittest.TestCase):
    def setUp(self):
        self.folder = Path(self.enterContext(tempfile.TemporaryDirectory()))

    def put(self, name: str, text: str) -> Path:
        path = self.folder / name
        path.parent.mkdir(exist_ok=True)
        path.write_text(text)
        return path


class Sources(InFolder):
    def studio(self, unused_colour: str = "blue") -> Studio:
        self.put("palette.css", ":root { --leaf: #00ff00; }")
        self.put(
            "parts/parts.svg",
            f"""<svg><defs>
                  <linearGradient id="paint"><stop stop-color="var(--face, #ff0000)"/></linearGradient>
                  <rect id="square" width="4" height="4" fill="url(#paint)"/>
                  <rect id="unused" fill="{unused_colour}"/>
                </defs></svg>""",
        )
        return Studio(Cache(self.folder / "cache"), self.enterContext(ThreadPoolExecutor(1)), self.folder)

    def sheet(self, content: str) -> Path:
        return self.put("sheet.svg", f'<svg><svg id="region" x="50" width="8" height="4">{content}</svg></svg>')

    def test_each_use_of_a_part_gets_its_own_variables(self):
        studio = self.studio()
        sheet = self.sheet('<use href="#square"/><use href="#square" x="4" style="--face: var(--leaf)"/>')
        [image] = studio.images(studio.load(sheet))
        self.assertEqual([image.getpixel((x, 2)) for x in (2, 6)], [(255, 0, 0, 255), (0, 255, 0, 255)])

    def test_a_part_that_is_not_used_causes_no_new_render(self):
        sheet = self.sheet('<use href="#square"/>')
        self.assertEqual(self.studio("blue").load(sheet)[0].key, self.studio("pink").load(sheet)[0].key)

    def test_broken_references_are_named(self):
        for content, culprit in (('<use href="#circle"/>', "circle"), ('<g fill="var(--lead)"/>', "--lead")):
            with self.subTest(culprit), self.assertRaisesRegex(MediaError, f"sheet.svg.*{culprit}"):
                self.studio().load(self.sheet(content))


class Atlases(unittest.TestCase):
    def test_every_image_comes_back_whole_and_a_family_shares_a_page(self):
        for page_size in ((PAGE_SIZE, PAGE_SIZE), (PAGE_SIZE, PAGE_SIZE // 2)):
            with self.subTest(page_size):
                self.check_pages(page_size)

    def check_pages(self, page_size: tuple[int, int]):
        chance = random.Random(1)
        images = {}
        for name in [f"{family}{number}" for family in "abcdefghijklmnopqrst" for number in range(6)]:
            image = images[name] = Image.new("RGBA", (chance.randint(40, 480), chance.randint(40, 480)))
            left = chance.choice((0, 30))
            image.paste((*chance.randbytes(3), 255), (left, left, chance.choice((35, image.width)), image.height))
        images["a6"] = images["a0"]

        pages = build_pages([Sprite.of(name, image, trimmable=True) for name, image in images.items()], page_size)

        self.assertGreater(len(pages), 1)
        self.assertEqual(sum(len({region["name"][0] for region in regions}) for _, regions in pages), 20)
        for page, regions in pages:
            self.assertLessEqual(page.width, page_size[0])
            self.assertLessEqual(page.height, page_size[1])
            for region in regions:
                x, y, width, height = (region[key] for key in ("x", "y", "width", "height"))
                rebuilt = Image.new("RGBA", (region.get("frameWidth", width), region.get("frameHeight", height)))
                rebuilt.paste(page.crop((x, y, x + width, y + height)), (-region.get("frameX", 0), -region.get("frameY", 0)))
                self.assertTrue(rebuilt == images.pop(region["name"]), region)
        self.assertEqual(images, {})


class Tree(InFolder):
    def test_a_second_build_keeps_what_is_unchanged_and_drops_what_is_gone(self):
        def build(*names: str):
            tree = MediaTree(self.folder)
            for name in names:
                tree.write(f"shared/{name}", b"data")
            tree.link("en_US/textures", "shared")
            tree.sweep()

        build("kept", "old/gone")
        os.utime(self.folder / "shared/kept", (0, 0))
        build("kept")
        self.assertEqual([(path.name, path.stat().st_mtime) for path in (self.folder / "en_US/textures").iterdir()], [("kept", 0)])

    def test_a_folder_that_was_a_link_is_not_written_through(self):
        tree = MediaTree(self.folder)
        tree.write("shared/kept", b"data")
        tree.link("en_US/textures", "shared")
        tree.sweep()

        tree = MediaTree(self.folder)
        tree.write("shared/kept", b"data")
        tree.write("en_US/textures/own", b"other")
        tree.link("en_US/textures/kept", "shared/kept")
        tree.sweep()
        self.assertEqual(sorted(path.name for path in (self.folder / "shared").iterdir()), ["kept"])
        self.assertFalse((self.folder / "en_US/textures").is_symlink())
        self.assertEqual((self.folder / "en_US/textures/kept").read_bytes(), b"data")


class Texts(InFolder):
    def test_faulty_translations_fail_the_build(self):
        for translations in ('["a", "b"]', '["a", "", "c"]', '["{0}", "{0}", "{1}"]'):
            self.put("texts.toml", f"shop.buy = {translations}")
            with self.subTest(translations), self.assertRaisesRegex(MediaError, "shop.buy"):
                texts.load(self.folder)

    def test_a_character_that_no_font_has_fails_the_build(self):
        with self.assertRaisesRegex(MediaError, r"U\+0E01"):
            fonts.font_library(read_toml(ASSETS / "fonts/faces.toml"), {"a", "\u0e01"})

    def test_every_key_that_the_code_names_has_a_text(self):
        known = texts.load()
        code = "".join(path.read_text() for path in (ASSETS.parent / "src").rglob("*.[ch]pp"))
        code = re.sub(r"(?m)^\s*//.*", "", code)
        asked = set(re.findall(r'"(\w+)\.(\w+)\.@text"', code))
        self.assertEqual({(group, item) for group, item in asked if item not in known.get(group, {})}, set())


class Music(unittest.TestCase):
    def test_the_loop_lasts_a_minute_and_closes_without_a_click(self):
        samples = np.frombuffer(sound.perform(read_toml(ASSETS / "sound/music_background.toml")), "<i2").reshape(-1, 2)
        self.assertGreater(len(samples), 60 * sound.RATE)
        self.assertLess(np.abs(samples[0].astype(int) - samples[-1]).max(), 100)
