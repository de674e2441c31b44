"""Turns the sources under assets/ into the media folder that the game loads. See assets/README.md."""
