"""The content pipeline and the repository's own checks, one package: every tool and every check
runs as a module from the repository root, e.g. `python3 -m tools.art.build tools/art/sets/gallery.json`."""
