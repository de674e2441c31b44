"""The texture packet: a compressed texture, its XML description, the description's length and a closing mark."""

import struct
import xml.etree.ElementTree as ET

_TEXTURE_MARK = b"ATF"
_TEXTURE_VERSION = 1
_PACKET_MARK = b"PKT-tavrinoke"


def _packet(png: bytes, description: ET.Element) -> bytes:
    xml = ET.tostring(description, encoding="unicode").encode()
    texture = _TEXTURE_MARK + struct.pack(">Bi", _TEXTURE_VERSION, len(png)) + png
    return texture + xml + struct.pack(">i", len(xml)) + _PACKET_MARK


def _sheet(stem: str, scale: float) -> ET.Element:
    return ET.Element("SheetPacket", imagePath=f"{stem}.png", scaleFactor=f"{scale:g}")


def add_element(parent: ET.Element, tag: str, **attributes: object) -> ET.Element:
    return ET.SubElement(parent, tag, {name: str(value) for name, value in attributes.items()})


def atlas_packet(stem: str, png: bytes, regions: list[dict], scale: float = 1.0) -> bytes:
    """`regions` holds the attributes of each SubTexture, in pixels."""
    sheet = _sheet(stem, scale)
    atlas = add_element(sheet, "TextureAtlas", imagePath=f"{stem}.png")
    for region in regions:
        add_element(atlas, "SubTexture", **region)
    return _packet(png, sheet)


def picture_packet(stem: str, png: bytes, scale: float = 1.0) -> bytes:
    width, height = struct.unpack_from(">II", png, 16)
    return atlas_packet(stem, png, [dict(name=stem, x=0, y=0, width=width, height=height)], scale)


def font_packet(stem: str, png: bytes, fonts: list[ET.Element]) -> bytes:
    sheet = _sheet(stem, 1.0)
    ET.SubElement(sheet, "Fonts").extend(fonts)
    return _packet(png, sheet)
