"""The step that makes each language's lang.xml from assets/texts."""

import re
import xml.etree.ElementTree as ET
from pathlib import Path

from .context import Context
from .files import serialize
from .project import ASSETS, LANGUAGES, MediaError, read_toml

Texts = dict[str, dict[str, list[str]]]
"""By group and item, the text in each of LANGUAGES."""

_PLACEHOLDER = re.compile(r"\{\d+\}")


def load(folder: Path = ASSETS / "texts") -> Texts:
    texts: Texts = {}
    for path in sorted(folder.glob("*.toml")):
        for group, items in read_toml(path).items():
            for item, translations in items.items():
                where = f"{path}: {group}.{item}"
                if item in texts.setdefault(group, {}):
                    raise MediaError(f"{where} is also defined in another file")
                _check(where, translations)
                texts[group][item] = translations
    return texts


def _check(where: str, translations: object) -> None:
    if not isinstance(translations, list) or len(translations) != len(LANGUAGES) or not all(translations):
        raise MediaError(f"{where} needs a text for each of {', '.join(LANGUAGES)}")
    if len({frozenset(_PLACEHOLDER.findall(text)) for text in translations}) > 1:
        raise MediaError(f"{where} has different placeholders in different languages")


def build_texts(context: Context) -> None:
    texts = load()
    for column, language in enumerate(LANGUAGES):
        root = ET.Element("lang")
        for group, items in texts.items():
            element = ET.SubElement(root, group)
            for item, translations in items.items():
                ET.SubElement(element, item, text=translations[column])
        context.tree.write(f"{language}/config/lang.xml", serialize(root))
