"""Places rectangles on pages, by the "maximal rectangles" method."""

from typing import Hashable, NamedTuple

from .project import MediaError

PAGE_SIZE = 2048


class Box(NamedTuple):
    left: int
    top: int
    right: int
    bottom: int

    def overlaps(self, other: "Box") -> bool:
        return self.left < other.right and other.left < self.right and self.top < other.bottom and other.top < self.bottom

    def contains(self, other: "Box") -> bool:
        return (
            self.left <= other.left and self.top <= other.top and self.right >= other.right and self.bottom >= other.bottom
        )

    def without(self, hole: "Box") -> list["Box"]:
        """The largest boxes that remain on each side of `hole`. They overlap one another."""
        sides = (
            self._replace(right=hole.left),
            self._replace(left=hole.right),
            self._replace(bottom=hole.top),
            self._replace(top=hole.bottom),
        )
        return [side for side in sides if side.left < side.right and side.top < side.bottom]


class Page:
    def __init__(self, width: int = PAGE_SIZE, height: int = PAGE_SIZE):
        self.boxes: dict[Hashable, Box] = {}
        self._free = [Box(0, 0, width, height)]

    @property
    def size(self) -> tuple[int, int]:
        return max(box.right for box in self.boxes.values()), max(box.bottom for box in self.boxes.values())

    def place(self, sizes: dict[Hashable, tuple[int, int]]) -> bool:
        """Places all of the rectangles, each as high up as it fits, or none of them."""
        free, placed = self._free, {}
        for name, (width, height) in sizes.items():
            fits = [room for room in free if room.right - room.left >= width and room.bottom - room.top >= height]
            if not fits:
                return False
            room = min(fits, key=lambda room: (room.top, room.left))
            placed[name] = Box(room.left, room.top, room.left + width, room.top + height)
            free = _carve(free, placed[name])
        self._free = free
        self.boxes |= placed
        return True


def _carve(free: list[Box], hole: Box) -> list[Box]:
    rooms = [room for room in free if not room.overlaps(hole)]
    pieces = {piece for room in free if room.overlaps(hole) for piece in room.without(hole)}
    others = rooms + list(pieces)
    return rooms + sorted(piece for piece in pieces if not any(o != piece and o.contains(piece) for o in others))


def pack(
    families: list[dict[Hashable, tuple[int, int]]], page_size: tuple[int, int] = (PAGE_SIZE, PAGE_SIZE)
) -> list[Page]:
    """Pages that hold every rectangle. A family shares a page, unless it is too large for any."""
    pages: list[Page] = []

    def place(sizes: dict) -> bool:
        if any(page.place(sizes) for page in pages):
            return True
        page = Page(*page_size)
        if page.place(sizes):
            pages.append(page)
        return bool(page.boxes)

    for family in sorted(families, key=lambda family: -max(max(size) for size in family.values())):
        tallest_first = dict(sorted(family.items(), key=lambda item: -item[1][1]))
        if not place(tallest_first):
            for name, size in tallest_first.items():
                if not place({name: size}):
                    raise MediaError(f"'{name}' is larger than a page of {page_size[0]} by {page_size[1]}")
    return pages


def pack_rows(sizes: dict[Hashable, tuple[int, int]]) -> dict[Hashable, Box]:
    """Thousands of small rectangles of much the same height need no search: rows of a page's width waste little."""
    boxes, x, y, bottom = {}, 0, 0, 0
    for name, (width, height) in sorted(sizes.items(), key=lambda item: -item[1][1]):
        if x + width > PAGE_SIZE:
            x, y = 0, bottom
        boxes[name] = Box(x, y, x + width, y + height)
        x, bottom = x + width, max(bottom, y + height)
    return boxes
