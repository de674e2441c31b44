"""What every step of the build works with."""

import pickle
from dataclasses import dataclass
from pathlib import Path
from typing import Callable, TypeVar

from .cache import Cache, digest
from .sources import Studio
from .tree import MediaTree

TEXTURES = "shared/textures"
SOUNDS = "shared/sound"
"""The one real folder of each kind. Those of the languages and platforms are links to it."""

Result = TypeVar("Result")


@dataclass(frozen=True)
class Context:
    tree: MediaTree
    cache: Cache
    studio: Studio

    def remembered(self, make: Callable[[], Result], *inputs: object, code: tuple[str, ...]) -> Result:
        """What `make` gives, from the cache unless one of the `inputs` or of the modules named in `code` has changed."""
        modules = [Path(__file__).with_name(f"{module}.py") for module in code]
        return pickle.loads(self.cache.get(digest(*modules, *inputs), lambda: pickle.dumps(make())))
