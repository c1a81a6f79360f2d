#!/usr/bin/env python3
"""Writes the per-language text files of the data folder from the UTF-8 tables in texts/.

Every output file is Windows-1252 with CR LF line ends. Item files hold one double-quoted item a
line, in entry order; the random-access help file holds 128-byte records. Run from anywhere:

    python3 tools/langfiles/generate_langfiles.py
"""
from pathlib import Path
import sys

LANGUAGES = ("GER", "ENG")
HERE = Path(__file__).resolve().parent
TEXTS = HERE / "texts"
DATA = HERE.parent.parent / "data"

# Table source, number of entries, output name for a language code.
TABLES = (
    ("Caption", 311, lambda lang: "Caption." + lang),
    ("DrawCap", 22, lambda lang: "DrawCap." + lang),
    ("SoleCapt", 28, lambda lang: "SoleCapt." + lang),
    ("VerbCapt", 24, lambda lang: "VerbCapt." + lang),
    ("HEATCAP", 57, lambda lang: "HEATCAP." + lang),
    ("HXCapt", 20, lambda lang: "HXCapt." + lang),
    ("AirCoCap", 119, lambda lang: "AirCoCap." + lang),
    ("PEDcap", 30, lambda lang: "PEDcap." + lang),
    ("TalvCap", 87, lambda lang: "TalvCap." + lang),
    ("infoTXT", 66, lambda lang: "infoTXT." + lang),
    ("Meldungen", 9, lambda lang: lang + ".dat"),
    ("Solebez", 1, lambda lang: "Solebez." + lang),
)
HELP_TEXTS = ("Simhelp", "Simhelp2")
HELP_LINES = "Helvarin"
RECORD_LENGTH = 128


class SourceError(Exception):
    pass


def encode(text, where):
    """The Windows-1252 bytes of a text that may stand inside a quoted item."""
    if '"' in text:
        raise SourceError(f"{where}: a double quote cannot stand inside an item")
    try:
        return text.encode("cp1252")
    except UnicodeEncodeError as err:
        raise SourceError(f"{where}: not representable in Windows-1252: {err}") from None


def source_lines(path):
    """(line number, text) of every line that is not a comment, trailing newline removed."""
    with path.open(encoding="utf-8") as handle:
        for number, line in enumerate(handle, 1):
            line = line.rstrip("\r\n")
            if not line.startswith("#"):
                yield number, line


def cell_text(cell):
    """A table cell: outer blanks dropped, unless the cell is wrapped in double quotes."""
    cell = cell.strip()
    if len(cell) >= 2 and cell.startswith('"') and cell.endswith('"'):
        return cell[1:-1]
    return cell


def read_table(name, count):
    """The texts of a table per language, in entry order; checks numbering and completeness."""
    path = TEXTS / (name + ".txt")
    texts = {lang: [] for lang in LANGUAGES}
    for number, line in source_lines(path):
        if not line.strip():
            continue
        where = f"{path.name}:{number}"
        cells = line.split("|")
        if len(cells) != 2 + len(LANGUAGES):
            raise SourceError(f"{where}: expected entry | variable | GER | ENG")
        expected = len(texts[LANGUAGES[0]]) + 1
        if cells[0].strip() != str(expected):
            raise SourceError(f"{where}: entry {expected} expected")
        for lang, cell in zip(LANGUAGES, cells[2:]):
            text = cell_text(cell)
            if not text.strip():
                raise SourceError(f"{where}: empty {lang} text would end readers early")
            encode(text, where)
            texts[lang].append(text)
    if len(texts[LANGUAGES[0]]) != count:
        raise SourceError(f"{path.name}: {count} entries expected, {len(texts[LANGUAGES[0]])} found")
    return texts


def help_items(lang, name):
    """The items of a help text: each source line, then "Z" for its line break."""
    path = TEXTS / f"{name}.{lang}.txt"
    items = []
    for number, line in source_lines(path):
        if line.strip():
            if line.strip().upper() == "Z":
                raise SourceError(f"{path.name}:{number}: a line reading Z would be a line break")
            encode(line, f"{path.name}:{number}")
            items.append(line)
        items.append("Z")
    return items


def item_file_bytes(items, where):
    return b"".join(b'"' + encode(item, where) + b'"\r\n' for item in items)


def record_file_bytes(lang):
    """The help-line records: "#" and the text, padded with blanks to the record length."""
    path = TEXTS / f"{HELP_LINES}.{lang}.txt"
    records = []
    for number, line in source_lines(path):
        data = b"#" + encode(line, f"{path.name}:{number}")
        if len(data) > RECORD_LENGTH:
            raise SourceError(f"{path.name}:{number}: longer than {RECORD_LENGTH - 1} bytes")
        records.append(data.ljust(RECORD_LENGTH, b" "))
    return b"".join(records)


def outputs():
    """Every output file name with its bytes."""
    for name, count, output_name in TABLES:
        texts = read_table(name, count)
        for lang in LANGUAGES:
            yield output_name(lang), item_file_bytes(texts[lang], name)
    for lang in LANGUAGES:
        for name in HELP_TEXTS:
            yield f"{name}.{lang}", item_file_bytes(help_items(lang, name), name)
        yield f"{HELP_LINES}.{lang}", record_file_bytes(lang)


def main():
    try:
        files = list(outputs())
    except SourceError as err:
        print(f"error: {err}", file=sys.stderr)
        return 1
    DATA.mkdir(exist_ok=True)
    for name, data in files:
        (DATA / name).write_bytes(data)
    print(f"wrote {len(files)} files to {DATA}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
