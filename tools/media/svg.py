"""Makes a self-contained SVG document out of one picture of a source file.

Sources lean on three things that the renderer does not offer: colours named in palette.css, parts defined in other
files, and variables handed to a part (`<use href="#button" style="--face: var(--green)"/>`).
"""

import copy
import re
import xml.etree.ElementTree as ET
from pathlib import Path

from .project import MediaError

SVG_NAMESPACE = "http://www.w3.org/2000/svg"

_COMMENT = re.compile(r"/\*.*?\*/", re.DOTALL)
_ROOT_RULE = re.compile(r":root\s*\{(.*?)\}", re.DOTALL)
_DECLARATION = re.compile(r"(--[\w-]+)\s*:\s*([^;]+);?")
_VARIABLE = re.compile(r"var\(\s*(--[\w-]+)\s*(?:,\s*([^()]*))?\)")
_URL = re.compile(r"url\(\s*['\"]?#([^)'\"]+)['\"]?\)")
_PLACEMENT = {"id", "x", "y", "width", "height", "viewBox"}

Variables = dict[str, str]


def parse(text: str, origin: object) -> ET.Element:
    """The document with its namespaces dropped, so that `xlink:href` and `href` are one thing."""
    try:
        root = ET.fromstring(text)
    except ET.ParseError as error:
        raise MediaError(f"{origin}: {error}") from None
    for element in root.iter():
        element.tag = element.tag.rpartition("}")[2]
        element.attrib = {name.rpartition("}")[2]: value for name, value in element.attrib.items()}
    return root


class SourceFile:
    """A parsed SVG file: its elements by id and its style rules."""

    def __init__(self, text: str, origin: object):
        self.origin = origin
        self.root = parse(text, origin)
        self.elements = {element.get("id"): element for element in self.root.iter() if "id" in element.attrib}
        self.style = "".join(element.text or "" for element in self.root.iter("style"))

    @classmethod
    def read(cls, path: Path) -> "SourceFile":
        return cls(path.read_text(encoding="utf-8"), path)


class Library:
    """The palette and the shared parts."""

    def __init__(self, art: Path):
        self.palette = (art / "palette.css").read_text(encoding="utf-8")
        self.parts = [SourceFile.read(path) for path in sorted((art / "parts").glob("*.svg"))]
        self._files: dict[Path, SourceFile] = {}

    def file(self, path: Path) -> SourceFile:
        """A source that another one refers to by its path."""
        if not path.exists():
            raise MediaError(f"{path} does not exist")
        return self._files.get(path) or self._files.setdefault(path, SourceFile.read(path))

    def compose(self, picture: ET.Element, *files: SourceFile) -> str:
        """`picture` as a document of its own. It lies in the first of `files`; ids are sought in all, then in the parts."""
        return _Composition(self, list(files)).document(picture)


class _Composition:
    def __init__(self, library: Library, files: list[SourceFile]):
        self._files = files
        self._library = library
        self._variables: Variables = {}
        self._rules: dict[object, str] = {}
        self._borrowed: dict[tuple, str] = {}
        self._defs = ET.Element("defs")
        self._adopt_style("palette", library.palette)
        for file in reversed(files):
            self._adopt_style(file.origin, file.style)

    def document(self, picture: ET.Element) -> str:
        home = self._files[0]
        root = ET.Element("svg", {"stroke-linejoin": "round", "stroke-linecap": "round"})
        root.attrib |= {name: value for name, value in home.root.attrib.items() if name not in _PLACEMENT}
        root.attrib |= {name: value for name, value in picture.attrib.items() if name not in ("id", "x", "y")}
        root.extend(child for child in picture if child.tag != "defs")
        root = self._resolve(root, home, {})
        root.set("xmlns", SVG_NAMESPACE)
        rules = self._substitute("".join(self._rules.values()), {})
        ET.SubElement(self._defs, "style").text = self._redirect_urls(rules, home, {})
        root.insert(0, self._defs)
        return ET.tostring(root, encoding="unicode")

    def _adopt_style(self, origin: object, css: str) -> None:
        if origin not in self._rules:
            css = _COMMENT.sub("", css)
            for block in _ROOT_RULE.findall(css):
                self._variables |= dict(_DECLARATION.findall(block))
            self._rules[origin] = " ".join(_ROOT_RULE.sub("", css).split())

    def _resolve(self, source: ET.Element, file: SourceFile, scope: Variables) -> ET.Element:
        """A copy of `source` with variables replaced and references pointing at borrowed copies."""
        element = ET.Element(source.tag, source.attrib)
        element.text, element.tail = source.text, source.tail
        element.attrib.pop("id", None)
        if declared := _DECLARATION.findall(source.get("style", "")):
            scope = scope | {name: self._substitute(value.strip(), scope) for name, value in declared}
            element.set("style", _DECLARATION.sub("", source.get("style")))
        for name, value in element.attrib.items():
            value = self._substitute(value, scope)
            if name == "href" and "#" in value:
                path, _, target = value.partition("#")
                lender = self._library.file(Path(file.origin).parent / path) if path else file
                value = "#" + self._borrow(target, lender, scope)
            element.set(name, self._redirect_urls(value, file, scope))
        element.extend([self._resolve(child, file, scope) for child in source if child.tag not in ("style", "defs")])
        return element

    def _redirect_urls(self, text: str, file: SourceFile, scope: Variables) -> str:
        return _URL.sub(lambda url: f"url(#{self._borrow(url[1], file, scope)})", text)

    def _borrow(self, name: str, user: SourceFile, scope: Variables) -> str:
        """Copies the element into the document, once for each set of variables, and gives the copy's id."""
        file = self._owner(name, user)
        source = file.elements[name]
        key = (source, tuple(sorted(scope.items())))
        if key not in self._borrowed:
            self._borrowed[key] = f"{name}-{len(self._borrowed)}"
            self._adopt_style(file.origin, file.style)
            if source.tag == "svg" and source in file.root:
                source = copy.copy(source)
                source.attrib = source.attrib | {"x": "0", "y": "0"}
            element = self._resolve(source, file, scope)
            element.set("id", self._borrowed[key])
            element.tail = None
            self._defs.append(element)
        return self._borrowed[key]

    def _owner(self, name: str, user: SourceFile) -> SourceFile:
        near = [file for file in (user, *self._files) if name in file.elements]
        owners = near[:1] or [file for file in self._library.parts if name in file.elements]
        if len(owners) != 1:
            raise MediaError(f"{user.origin}: {len(owners) or 'no'} parts have the id '{name}'")
        return owners[0]

    def _substitute(self, text: str, scope: Variables) -> str:
        def value_of(use: re.Match) -> str:
            value = scope.get(use[1]) or self._variables.get(use[1]) or use[2]
            if value is None:
                raise MediaError(f"{self._files[0].origin}: {use[1]} is not in the palette")
            return value.strip()

        while "var(" in text:
            text, count = _VARIABLE.subn(value_of, text)
            if count == 0:
                raise MediaError(f"{self._files[0].origin}: cannot read '{text}'")
        return text
