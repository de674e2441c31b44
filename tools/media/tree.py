"""The media folder being written."""

import os
from pathlib import Path

from .cache import write_atomically
from .project import MediaError


class MediaTree:
    """Touches only what has changed, and remembers what it was given so that leftovers can be swept away."""

    def __init__(self, root: Path):
        self._root = root
        self._wanted: set[Path] = set()

    def write(self, address: str, data: bytes) -> None:
        path = self._claim(address)
        if not path.is_file() or path.read_bytes() != data:
            write_atomically(path, data)

    def link(self, address: str, target: str) -> None:
        """Makes `address` a second name of `target`. The link is relative, so the tree can be moved."""
        path = self._claim(address)
        relative = os.path.relpath(self._root / target, path.parent)
        if path.is_symlink() and os.readlink(path) == relative:
            return
        path.parent.mkdir(parents=True, exist_ok=True)
        path.unlink(missing_ok=True)
        path.symlink_to(relative)

    def names_in(self, address: str) -> list[str]:
        """The names of what this build has put straight into the folder `address`."""
        folder = self._root / address
        return sorted({path.relative_to(folder).parts[0] for path in self._wanted if folder in path.parents})

    def sweep(self) -> None:
        """Removes the files of earlier builds that this one did not ask for."""
        for path in sorted(self._root.rglob("*"), reverse=True):
            if path.is_dir() and not path.is_symlink():
                if not any(path.iterdir()):
                    path.rmdir()
            elif path not in self._wanted:
                path.unlink()

    def _claim(self, address: str) -> Path:
        path = self._root / address
        if path in self._wanted:
            raise MediaError(f"two sources make media/{address}")
        self._wanted.add(path)
        # An earlier build may have made a folder on the way a link to another, which must not be written through.
        for folder in reversed(path.relative_to(self._root).parents[:-1]):
            if (self._root / folder).is_symlink():
                (self._root / folder).unlink()
        return path
