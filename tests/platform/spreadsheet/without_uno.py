#!/usr/bin/env python3
"""Copies the LibreOffice module with the UNO libraries it needs renamed to names no system has
(of the same length, so nothing else in the file moves): loading the copy fails as it does on a
machine without LibreOffice.

    without_uno.py MODULE COPY
"""
import pathlib
import sys

module, copy = map(pathlib.Path, sys.argv[1:3])
data = module.read_bytes()
renamed = data.replace(b"libuno_", b"libnon_")
if renamed == data:
    sys.exit(f"{module} needs no UNO library")
copy.parent.mkdir(parents=True, exist_ok=True)
copy.write_bytes(renamed)
