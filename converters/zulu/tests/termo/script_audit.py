"""Lists every text the heat kinds show (grid labels and choices, group captions, result
labels) that holds a Latin letter, once each, in sorted order, with each run of Latin letters
in braces: "Напо{p}, м". Every other letter of such a text must be Cyrillic."""

import pathlib
import sys
import unicodedata

# Which cells of a table line are shown texts; choices are "value=text" joined by ";".
SHOWN = {"kind": [3], "grid": [1, 4], "result": [1]}


def shown_texts(table):
    for line in table.read_text(encoding="utf-8").splitlines():
        if not line or line.startswith("#"):
            continue
        cells = line.split("\t")
        for index in SHOWN.get(cells[0], []):
            for choice in cells[index].split(";"):
                yield choice.split("=", 1)[-1] if cells[0] == "grid" and index == 4 else choice


def script(ch):
    return unicodedata.name(ch, "").split(" ")[0] if ch.isalpha() else None


def marked(text):
    """The text with its Latin runs in braces, or None when it holds no Latin letter; a letter
    of a third script is an error."""
    out, latin, any_latin = [], False, False
    for ch in text.replace("%d", "#"):
        kind = script(ch)
        if kind not in (None, "LATIN", "CYRILLIC"):
            raise SystemExit(f"{text!r}: {ch!r} is neither Latin nor Cyrillic")
        if (kind == "LATIN") != latin and (kind is not None or latin):
            out.append("{" if kind == "LATIN" else "}")
            latin = kind == "LATIN"
        any_latin = any_latin or kind == "LATIN"
        out.append(ch)
    if latin:
        out.append("}")
    return "".join(out).replace("#", "%d") if any_latin else None


def main(folder):
    found = set()
    for table in sorted(pathlib.Path(folder).glob("*.tsv")):
        for text in shown_texts(table):
            text = marked(text)
            if text is not None:
                found.add(text)
    for text in sorted(found):
        print(text)


if __name__ == "__main__":
    main(sys.argv[1])
