"""The step that places the files of assets/config."""

import xml.etree.ElementTree as ET

from .context import TEXTURES, Context
from .project import ASSETS, LANGUAGES, MediaError

_FOLDER = ASSETS / "config"

_ADDRESSES = {
    "settings.json": ["settings.json"],
    "application.xml": ["application.xml"],
    "Md5List.xml": [TEXTURES + "/Md5List.xml"],
    "field1.xml": ["{lang}/config/field/field1.xml"],
    "fish.xml": ["{lang}/config/world/fish.xml"],
    "service.xml": ["{lang}/config/service.xml", "{lang}/config/and_service.xml"],
    "message_mapping.xml": ["{lang}/metadata/message_mapping-CsScAll.xml"],
}


def serialize(root: ET.Element) -> bytes:
    ET.indent(root)
    return ET.tostring(root, encoding="utf-8", xml_declaration=True) + b"\n"


def _read(name: str) -> ET.Element:
    try:
        return ET.parse(_FOLDER / name).getroot()
    except ET.ParseError as error:
        raise MediaError(f"{_FOLDER / name}: {error}") from None


def build_files(context: Context) -> None:
    for name, templates in _ADDRESSES.items():
        data = serialize(_read(name)) if name.endswith(".xml") else (_FOLDER / name).read_bytes()
        for address in {template.format(lang=language) for template in templates for language in LANGUAGES}:
            context.tree.write(address, data)


def build_game_config(context: Context, pages_by_atlas: dict[str, list[str]]) -> None:
    config = _read("gameConfig.xml")
    for atlas, pages in pages_by_atlas.items():
        node = config.find(f"atfPath/{atlas}")
        if node is None:
            raise MediaError(f"gameConfig.xml does not list the atlas '{atlas}'")
        node.set("url", ",".join(pages))
    context.tree.write("gameConfig.xml", serialize(config))
