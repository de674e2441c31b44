"""The whole build: every step, side by side."""

from concurrent.futures import ThreadPoolExecutor

from . import art
from .context import TEXTURES, Context
from .project import LANGUAGES

PLATFORMS = ("pc", "andriod", "andriod2", "ios")

STEPS = (art.build_pictures, art.build_builtin)


def build_all(context: Context) -> None:
    with ThreadPoolExecutor() as pool:
        steps = [pool.submit(step, context) for step in STEPS]
        steps += [pool.submit(art.build_atlas, context, folder) for folder in art.atlas_folders()]
        for step in steps:
            step.result()
    _link_languages(context)
    context.tree.sweep()


def _link_languages(context: Context) -> None:
    for language in LANGUAGES:
        for platform in PLATFORMS:
            context.tree.link(f"{language}/atf-h/{platform}", TEXTURES)
