#!/usr/bin/env python3
"""Checks every #include of the program's sources against the allowed layering.

A library's folder may include its own headers and those of the folders listed for it below (a
file's layer is its library's folder); only the folders in MAY_USE_QT may include Qt, and only the
LibreOffice module's folder includes UNO. Each include that breaks this is named with its file and
line, and the check fails.

    check_include_graph.py TREE            checks TREE/src and TREE/tools
    check_include_graph.py --fixture DIR   checks DIR and requires exactly the violations listed
                                           in DIR/expected.txt (the check must keep finding them)
"""
import re
import sys

import tree_check

PLATFORM = ["platform/base", "platform/services", "platform/spreadsheet", "platform/ui"]
WINDOWS = PLATFORM + ["calc"]
AUXILIARY = ["auxiliary/dane", "auxiliary/okna"]
OPTIM = ["optim/obliczenia", "optim/porownanie", "optim/okna"]
REPORTS = ["reports/arkusz", "reports/pliki", "reports/okna"]

# Library folder -> the other library folders it may include, lowest layers first. The libraries
# without windows never include platform/ui, print or a window's library.
ALLOWED = {
    "platform/base": [],
    "platform/services": ["platform/base", "platform/spreadsheet"],
    "platform/spreadsheet": ["platform/base"],
    # The LibreOffice module, loaded at run time: no folder includes it.
    "platform/libreoffice": ["platform/base", "platform/spreadsheet"],
    "platform/ui": ["platform/base", "platform/services"],
    "calc": ["platform/base"],
    "project": ["platform/base", "calc"],
    "print": ["platform/base", "platform/services", "platform/ui"],
    # The auxiliary programs' calculations and files, and the names of the calculators' controls
    # that the printouts read.
    "auxiliary/dane": ["platform/base", "platform/services"],
    "auxiliary/okna": WINDOWS + ["auxiliary/dane"],
    "optim/obliczenia": ["platform/base", "calc"],
    "optim/porownanie": ["platform/base", "calc"],
    "optim/okna": WINDOWS + ["project", "optim/obliczenia", "optim/porownanie"],
    "reports/arkusz": ["platform/base", "platform/spreadsheet", "calc"],
    "reports/pliki": ["platform/base"],
    "reports/okna": WINDOWS + ["print", "auxiliary/dane", "reports/arkusz", "reports/pliki"],
    "app": WINDOWS + ["project", "print"] + AUXILIARY + OPTIM + REPORTS,
    "main": WINDOWS + ["project", "print"] + AUXILIARY + OPTIM + REPORTS + ["app"],
    # The catalogue builders write the records of the units that read them (the station catalogue
    # of the project layer, the material groups and pressure table of the auxiliary programs).
    "tools/catalogues": ["platform/base", "project", "auxiliary/dane"],
    # The script driver clicks the print library's page navigator.
    "tools/orvik-script": PLATFORM + ["print", "main"],
    "tools/obrazy": [],
}
# tools/obrazy draws the shipped pictures with Qt's painter at build time.
MAY_USE_QT = {"platform/services", "platform/spreadsheet", "platform/ui", "print", "tools/orvik-script", "tools/obrazy"}

# The program reaches LibreOffice's libraries only through the module that loads them.
MAY_USE_UNO = {"platform/libreoffice"}

INCLUDE = re.compile(r'^\s*#\s*include\s*([<"])([^>"]+)[>"]')
QT_HEADER = re.compile(r"^Qt?[A-Z]?[A-Za-z]*(/|$)")
UNO_HEADER = re.compile(r"^(com/sun/star|cppu|cppuhelper|osl|rtl|sal|salhelper|typelib|uno)/")
SOURCE_SUFFIXES = {".h", ".hpp", ".cpp", ".cc"}


def folder_of(path):
    """The layer a file or an include path belongs to: the longest library folder of ALLOWED it
    lies in."""
    best = None
    for folder in ALLOWED:
        inside = path == folder or path.startswith(folder + "/")
        if inside and (best is None or len(folder) > len(best)):
            best = folder
    return best


def violations(tree):
    found = []
    for top in ("src", "tools"):
        base = tree / top
        if not base.is_dir():
            continue
        for file in sorted(base.rglob("*")):
            if file.suffix not in SOURCE_SUFFIXES or not file.is_file():
                continue
            relative = file.relative_to(tree).as_posix()
            own = folder_of(file.relative_to(tree / "src").as_posix() if top == "src" else relative)
            if own is None:
                found.append(f"{relative}: lies in no layer of the include graph")
                continue
            for number, line in enumerate(file.read_text(encoding="utf-8", errors="replace").splitlines(), 1):
                match = INCLUDE.match(line)
                if not match:
                    continue
                bracket, header = match.groups()
                where = f"{relative}:{number}"
                if bracket == "<" and QT_HEADER.match(header):
                    if own not in MAY_USE_QT:
                        found.append(f"{where}: {own} may not include Qt <{header}>")
                    continue
                if bracket == "<" and UNO_HEADER.match(header):
                    if own not in MAY_USE_UNO:
                        found.append(f"{where}: {own} may not include UNO <{header}>")
                    continue
                if "/" not in header:
                    continue  # a system header, or a header beside the file
                target = folder_of(header)
                if target is None:
                    if bracket == '"':
                        found.append(f'{where}: "{header}" is in no layer of the include graph')
                    continue
                if target != own and target not in ALLOWED[own]:
                    found.append(f'{where}: {own} may not include "{header}" ({target})')
    return found


def main(argv):
    return tree_check.run(argv, __doc__, violations, "the check names the {} deliberate violations of the fixture",
                          "{} includes break the layering", "every include keeps to the layering")


if __name__ == "__main__":
    sys.exit(main(sys.argv))
