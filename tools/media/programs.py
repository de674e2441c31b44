"""Runs the outside programs that the build relies on."""

import functools
import subprocess

from .project import MediaError


def run(*command: object, feed: bytes = b"") -> bytes:
    """The program's standard output, given `feed` as its input."""
    try:
        result = subprocess.run([str(word) for word in command], input=feed, capture_output=True)
    except FileNotFoundError:
        raise MediaError(f"{command[0]} is not installed: see scripts/packages.txt") from None
    if result.returncode != 0:
        raise MediaError(f"{command[0]} failed: {result.stderr.decode(errors='replace').strip()}")
    return result.stdout


@functools.cache
def version(program: str, option: str = "--version") -> bytes:
    """Belongs in the cache key of whatever the program makes."""
    return run(program, option).splitlines()[0]
