"""Writes a classifier file of one line entry, code Tk_7 named "Из файла", on its second line,
in the encoding given and without an XML declaration, as a text editor would save it.

    write_classifier.py FILE ENCODING"""

import sys

TEXT = '<classifier>\n<code name="Из файла" type="emtLine">Tk_7</code>\n</classifier>\n'


def main():
    with open(sys.argv[1], "w", encoding=sys.argv[2], newline="\n") as out:
        out.write(TEXT)


if __name__ == "__main__":
    main()
