"""The whole build: every step, side by side."""

from concurrent.futures import ThreadPoolExecutor

from . import ad, art, files, fonts, sound, tables, texts
from .context import SOUNDS, TEXTURES, Context
from .project import LANGUAGES

PLATFORMS = ("pc", "andriod", "andriod2", "ios")

STEPS = (
    ad.build_ad,
    art.build_pictures,
    art.build_builtin,
    files.build_files,
    fonts.build_fonts,
    sound.build_sounds,
    tables.build_tables,
    texts.build_texts,
)


def build_all(context: Context) -> None:
    with ThreadPoolExecutor() as pool:
        steps = [pool.submit(step, context) for step in STEPS]
        atlases = {folder.name: pool.submit(art.build_atlas, context, folder) for folder in art.atlas_folders()}
        files.build_game_config(context, {name: pages.result() for name, pages in atlases.items()})
        for step in steps:
            step.result()
    _link_languages(context)
    context.tree.sweep()


def _link_languages(context: Context) -> None:
    font_folders = fonts.font_folders()
    for language in LANGUAGES:
        context.tree.link(f"{language}/sound", SOUNDS)
        for platform in PLATFORMS:
            folder = f"{language}/atf-h/{platform}"
            for name in context.tree.names_in(TEXTURES):
                context.tree.link(f"{folder}/{name}", f"{TEXTURES}/{name}")
            context.tree.link(f"{folder}/font", font_folders[language])
