"""Reads a drawing with ezdxf, audits it and compares its multiline texts, text styles,
dimension styles, blocks, layers and wipeout frame setting with the expected values of a
JSON file. Prints every difference; exits
1 when there is any."""

import json
import math
import sys

import ezdxf


def same(a, b):
    if isinstance(a, (list, tuple)) and isinstance(b, (list, tuple)):
        return len(a) == len(b) and all(same(x, y) for x, y in zip(a, b))
    if isinstance(a, (int, float)) and isinstance(b, (int, float)):
        return math.isclose(a, b, rel_tol=1e-9, abs_tol=1e-9)
    return a == b


def main():
    doc = ezdxf.readfile(sys.argv[1])
    with open(sys.argv[2], encoding="utf-8") as stream:
        checks = json.load(stream)
    failures = [f"audit error {e.code}: {e.message}" for e in doc.audit().errors]

    def expect(what, found, wanted):
        if not same(found, wanted):
            failures.append(f"{what}: found {found!r}, expected {wanted!r}")

    for item in checks.get("mtexts", []):
        mtext = doc.entitydb.get(item["handle"])
        if mtext is None or mtext.dxftype() != "MTEXT":
            failures.append(f"no multiline text {item['handle']}")
            continue
        expect("contents", mtext.text, item["text"])
        expect("plain text", mtext.plain_text(), item["plain"])
        expect("height", mtext.dxf.char_height, item["height"])
        expect("width", mtext.dxf.width, item["width"])
        expect("attachment", mtext.dxf.attachment_point, item["attachment"])
        expect("style", mtext.dxf.style, item["style"])
        expect("insert", list(mtext.dxf.insert), item["insert"])
        expect("direction", list(mtext.dxf.text_direction), item["direction"])
    for item in checks.get("styles", []):
        if not doc.styles.has_entry(item["name"]):
            failures.append(f"no text style {item['name']}")
            continue
        style = doc.styles.get(item["name"])
        for name in ("font", "width", "oblique", "height"):
            if name in item:
                expect(f"style {item['name']} {name}", style.dxf.get(name), item[name])
    for item in checks.get("dimstyles", []):
        # A name alone, or the name with the variables the style must hold.
        wanted = item if isinstance(item, dict) else {"name": item}
        name = wanted.pop("name")
        if not doc.dimstyles.has_entry(name):
            failures.append(f"no dimension style {name}")
            continue
        style = doc.dimstyles.get(name)
        for variable, value in wanted.items():
            expect(f"dimension style {name} {variable}", style.dxf.get(variable), value)
    for name in checks.get("blocks", []):
        if name not in doc.blocks:
            failures.append(f"no block {name}")
    for name in checks.get("layers", []):
        if not doc.layers.has_entry(name):
            failures.append(f"no layer {name}")
    if "wipeout_frame" in checks:
        variables = doc.rootdict.get("ACAD_WIPEOUT_VARS")
        if variables is None or variables.dxftype() != "WIPEOUTVARIABLES":
            failures.append("no wipeout settings")
        else:
            expect("wipeout frame", variables.dxf.frame, checks["wipeout_frame"])
    for failure in failures:
        print(failure)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
