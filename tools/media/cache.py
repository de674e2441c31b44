"""A store of finished work, keyed by everything that went into it and shared between build trees."""

import functools
import hashlib
import os
import tempfile
from pathlib import Path
from typing import Callable


def default_folder() -> Path:
    return Path(os.environ.get("XDG_CACHE_HOME") or Path.home() / ".cache") / "ruvid" / "media"


def digest(*inputs: object) -> str:
    """One key for texts, bytes, numbers and files (by content)."""
    total = hashlib.sha256()
    for item in inputs:
        if isinstance(item, Path):
            item = _file_digest(item)
        data = item if isinstance(item, bytes) else repr(item).encode()
        total.update(len(data).to_bytes(8, "big") + data)
    return total.hexdigest()


@functools.cache
def _file_digest(path: Path) -> bytes:
    return hashlib.sha256(path.read_bytes()).digest()


class Cache:
    def __init__(self, folder: Path):
        self._folder = folder

    def get(self, key: str, make: Callable[[], bytes]) -> bytes:
        """The bytes stored under `key`, made now if nobody has made them before."""
        path = self._folder / key[:2] / key[2:]
        if path.exists():
            return path.read_bytes()
        data = make()
        write_atomically(path, data)
        return data


def write_atomically(path: Path, data: bytes) -> None:
    """Another build, or a running game, sees the old file or the new one and never a part."""
    path.parent.mkdir(parents=True, exist_ok=True)
    with tempfile.NamedTemporaryFile(dir=path.parent, delete=False) as scratch:
        scratch.write(data)
    os.chmod(scratch.name, 0o644)
    os.replace(scratch.name, path)
