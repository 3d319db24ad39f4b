#!/usr/bin/env python3
"""Checks that the program's code names its controls and menu items only by typed names.

A window lists the names of its controls once, ORVIK_KONTROLKA(Edycja, Edit114) in a names
header, and code everywhere else says Edit114: a misspelt name does not compile, and no text makes
a name (the compiler refuses NazwaEdycji{"Edit114"}). So a string literal naming a control stands
nowhere in the code, slot table and window tables included. This check names, by file and line:
  - a literal that is the name of a declared control ("Dokladna", "Edit114"), or that looks like
    a control's name ("Label12", "QmGrid4a"), wherever it stands, in a row of a table too;
  - a literal naming a control built by hand (new TLabel(this, "Label1"));
  - a name built at run time from a literal ("CheckBox" + std::to_string(i));
  - a name made past the declaring macro: the machinery ORVIK_KONTROLKA expands to
    (detail::Deklaracja, detail::zadeklarowana) used anywhere but platform/base/NazwaKontrolki.h.
Comments, and captions (a row's .podpis, SetCaption, a menu item's caption), are not looked at.

    check_control_names.py TREE            checks TREE/src and TREE/tools
    check_control_names.py --fixture DIR   checks DIR and requires exactly the findings listed in
                                           DIR/expected.txt (the check must keep finding them)
"""
import re
import sys

import tree_check

SOURCE_SUFFIXES = {".h", ".hpp", ".cpp", ".cc"}

# The one header that may use what the declaring macro expands to.
MACRO_FILE = "src/platform/base/NazwaKontrolki.h"
MACRO_MACHINERY = re.compile(r"\b(Deklaracja|zadeklarowana)\b")

PREFIXES = (r"Edit|Label|ComboBox|CheckBox|CB|SG|BitBtn|Button|Panel|GroupBox|TabSheet|PageControl|MaskEdit|"
            r"RadioGroup|Image|Shape|StringGrid|QmGrid|ScrollBox|Memo|ListBox|Splitter|G")
LOOKS_LIKE_A_NAME = re.compile(rf"^({PREFIXES})[0-9]+[a-z]?$")
BARE_PREFIX = re.compile(rf"^({PREFIXES})$")
DECLARATION = re.compile(r"ORVIK_KONTROLKA\(\s*\w+\s*,\s*(\w+)\s*\)")
# What may stand right before a caption, which is text shown, whatever it reads: a row's own
# caption, a caption set, a menu item's caption after its name.
A_CAPTION = re.compile(r"(\.podpis\s*=|SetCaption\(|new\s+TMenuItem\s*\([^,()]*,[^,()]*,)\s*$")
# A control of a class that typed names name, made by hand: new TLabel(parent, "name"...; the
# literal is its name. (A status bar, a main menu or a preview are no such controls.)
CONTROL_CLASSES = (r"TLabel|TEdit|TMaskEdit|TComboBox|TListBox|TCheckBox|TBitBtn|TStringGrid|TImage|TShape|TGroupBox|"
                   r"TRadioGroup|TPanel|TStosGrup|TScrollBox|TPageControl|TTabSheet|TSplitter|TMenuItem")
BUILT_BY_HAND = re.compile(rf"new\s+({CONTROL_CLASSES})\s*\((?:[^(),]|\([^()]*\))*,\s*$")


def code_and_literals(text):
    """The text with comments blanked out, and each string literal as (start, end, content);
    positions are those of the text."""
    code = list(text)
    literals = []
    i, n = 0, len(text)
    while i < n:
        c = text[i]
        if text.startswith("//", i):
            end = text.find("\n", i)
            end = n if end < 0 else end
            code[i:end] = " " * (end - i)
            i = end
        elif text.startswith("/*", i):
            end = text.find("*/", i + 2)
            end = n if end < 0 else end + 2
            code[i:end] = [ch if ch == "\n" else " " for ch in text[i:end]]
            i = end
        elif c == "R" and text.startswith('R"', i) and (i == 0 or not (text[i - 1].isalnum() or text[i - 1] == "_")):
            opening = text.find("(", i + 2)
            delimiter = text[i + 2 : opening]
            end = text.find(")" + delimiter + '"', opening)
            literals.append((i, end + len(delimiter) + 2, text[opening + 1 : end]))
            i = end + len(delimiter) + 2
        elif c == '"':
            j = i + 1
            while j < n and text[j] != '"':
                j += 2 if text[j] == "\\" else 1
            literals.append((i, j + 1, text[i + 1 : j]))
            i = j + 1
        elif c == "'":
            j = i + 1
            while j < n and text[j] != "'":
                j += 2 if text[j] == "\\" else 1
            i = j + 1
        else:
            i += 1
    return "".join(code), literals


def sources(tree):
    for top in ("src", "tools"):
        base = tree / top
        if base.is_dir():
            for file in sorted(base.rglob("*")):
                if file.suffix in SOURCE_SUFFIXES and file.is_file():
                    yield file.relative_to(tree).as_posix(), file.read_text(encoding="utf-8", errors="replace")


def findings(tree):
    files = [(relative, *code_and_literals(text)) for relative, text in sources(tree)]
    declared = {name for _, code, _ in files for name in DECLARATION.findall(code)}
    found = []
    for relative, code, literals in files:
        if relative != MACRO_FILE:
            for match in MACRO_MACHINERY.finditer(code):
                where = f"{relative}:{code.count(chr(10), 0, match.start()) + 1}"
                found.append(f"{where}: a name made past ORVIK_KONTROLKA: declare it in its window's names")
        for start, end, content in literals:
            # The code's own text before the literal, on its line, and what follows it.
            line_start = code.rfind("\n", 0, start) + 1
            before = code[line_start:start]
            after = code[end:].lstrip().lstrip(")").lstrip()  # std::string("Edit") + ...
            where = f"{relative}:{code.count(chr(10), 0, start) + 1}"
            if content and BARE_PREFIX.match(content) and (after.startswith("+") or before.rstrip().endswith("+")):
                found.append(f'{where}: a name built at run time from "{content}"')
            elif BUILT_BY_HAND.search(before) and content:
                found.append(f'{where}: "{content}" names a control made by hand: give it a typed name')
            elif A_CAPTION.search(before):
                continue
            elif content in declared or LOOKS_LIKE_A_NAME.match(content):
                found.append(f'{where}: "{content}" names a control: use its typed name')
    return found


def main(argv):
    return tree_check.run(argv, __doc__, findings,
                          "the check names the {} deliberate control-name literals of the fixture",
                          "{} control names are written as text outside the tables that define them",
                          "every control is named by its typed name")


if __name__ == "__main__":
    sys.exit(main(sys.argv))
