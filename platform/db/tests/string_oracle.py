"""Reads a drawing with ezdxf and compares its texts, layer names, extended data strings and
extended record strings with the expected values of a JSON file. Files before AC1021 are read
as the CAD program reads them, with their \\U+ escapes; later ones as UTF-8, as they stand.
Prints every difference; exits 1 when there is any."""

import json
import re
import sys

import ezdxf
from ezdxf import recover
from ezdxf.tools.text import caret_decode


def read(path):
    with open(path, "rb") as stream:
        head = stream.read(4096)
    version = re.search(rb"\$ACADVER\s+1\s+(AC\d{4})", head)
    if version is not None and version.group(1) < b"AC1021":
        doc, _ = recover.readfile(path)
        return doc
    return ezdxf.readfile(path)


def main():
    doc = read(sys.argv[1])
    with open(sys.argv[2], encoding="utf-8") as stream:
        checks = json.load(stream)
    failures = []

    def expect(what, found, wanted):
        if found != wanted:
            failures.append(f"{what}: found {found!r}, expected {wanted!r}")

    for handle, text in checks.get("texts", {}).items():
        expect(f"text {handle}", caret_decode(doc.entitydb[handle].dxf.text), text)
    layers = {caret_decode(layer.dxf.name) for layer in doc.layers}
    for name in checks.get("layers", []):
        if name not in layers:
            failures.append(f"no layer {name!r}")
    for handle, item in checks.get("xdata", {}).items():
        tags = doc.entitydb[handle].get_xdata(item["app"])
        expect(f"xdata {handle}", [caret_decode(t.value) for t in tags if t.code == 1000],
               item["strings"])
    for key, strings in checks.get("xrecords", {}).items():
        tags = doc.rootdict[key].tags
        expect(f"xrecord {key}", [caret_decode(t.value) for t in tags if t.code == 1], strings)
    for failure in failures:
        print(failure)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
