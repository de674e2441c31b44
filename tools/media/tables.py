"""The step that compiles assets/tables into each language's library file."""

import functools
import json
import re
import zlib
from collections import defaultdict
from pathlib import Path

from . import programs, table_rules
from .context import Context
from .project import ART, ASSETS, LANGUAGES, MediaError
from .table_rules import Tables

TABLES = ASSETS / "tables"
LAYOUT = TABLES / "library.proto"


def build_tables(context: Context) -> None:
    @functools.cache
    def pictures_in(folder: str) -> set[str]:
        return {picture.name for picture in context.studio.load(ART / folder)}

    for language in LANGUAGES:
        tables = read_tables(language)
        if faults := list(table_rules.faults(tables, pictures_in)):
            raise MediaError("\n  ".join(["the game tables are unsound:", *faults]))
        context.tree.write(f"{language}/metadata/tqConfigLibrary_client.bin", zlib.compress(_encode(tables), 9))


def read_tables(language: str) -> Tables:
    tables: Tables = defaultdict(list)
    for path in sorted(TABLES.glob("*.md")):
        for section in re.split(r"^## ", path.read_text(encoding="utf-8"), flags=re.MULTILINE)[1:]:
            name, *lines = section.splitlines()
            tables[name.strip()] += _rows(path, lines, language)
    return tables


def _rows(path: Path, lines: list[str], language: str) -> list[dict[str, str]]:
    shared = {}
    grid = []
    for line in lines:
        if line.startswith("Every row:"):
            shared.update(re.findall(r"`(\w+) = (.*?)`", line))
        elif line.startswith("|") and not line.startswith("|-"):
            grid.append([cell.strip() for cell in line.strip()[1:-1].split("|")])

    header, *body = grid
    fields = [column.removesuffix(f".{language}") for column in header]
    for field in fields:
        if field.partition(".")[0] not in fields:
            raise MediaError(f"{path}: there is a column {field}, but none for {language}")
    for cells in body:
        if len(cells) != len(header):
            raise MediaError(f"{path}: row {cells[0]} has {len(cells)} cells for {len(header)} columns")
    return [shared | {field: cell for field, cell in zip(fields, cells) if cell and "." not in field} for cells in body]


def _encode(tables: Tables) -> bytes:
    """Leaves the encoding to protoc, which also refuses unknown fields and values of the wrong type."""
    layout = LAYOUT.read_text()
    row_types = {table: row for row, table in re.findall(r"repeated (\w+) (\w+)", layout)}
    lines = []
    for table, rows in tables.items():
        declaration = re.search(rf"message {row_types.get(table)} {{.*?}}", layout, re.DOTALL)
        if not declaration:
            raise MediaError(f"{LAYOUT.name} has no table {table}")
        text_fields = re.findall(r"string (\w+)", declaration[0])
        for row in rows:
            quoted = {field: json.dumps(row[field], ensure_ascii=False) for field in text_fields if field in row}
            lines.append(f"{table} {{ {' '.join(f'{field}: {value}' for field, value in (row | quoted).items())} }}")
    command = ("protoc", f"--proto_path={TABLES}", "--encode=ruvid.tables.PsCfgMetadataLibrary", LAYOUT.name)
    return programs.run(*command, feed="\n".join(lines).encode())
