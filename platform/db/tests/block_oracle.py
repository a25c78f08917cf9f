"""Reads a drawing with ezdxf, audits it and compares its blocks, attribute definitions,
references and their attributes with the expected values of a JSON file. Prints every
difference; exits 1 when there is any."""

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
    failures = [f"audit error {e.code}: {e.message}" for e in doc.audit().errors]
    with open(sys.argv[2], encoding="utf-8") as stream:
        checks = json.load(stream)

    def expect(what, found, wanted):
        if not same(found, wanted):
            failures.append(f"{what}: found {found!r}, expected {wanted!r}")

    for item in checks.get("blocks", []):
        block = doc.blocks.get(item["name"])
        if block is None:
            failures.append(f"no block {item['name']}")
            continue
        expect(f"{item['name']} base point", list(block.block.dxf.base_point), item["base_point"])
        expect(f"{item['name']} entities", [e.dxftype() for e in block], item["types"])
        expect(f"{item['name']} anonymous", block.block.is_anonymous, item["anonymous"])
        for attdef in item.get("attdefs", []):
            found = [a for a in block.query("ATTDEF") if a.dxf.tag == attdef["tag"]]
            if len(found) != 1:
                failures.append(f"{item['name']} has {len(found)} ATTDEF {attdef['tag']}")
                continue
            a = found[0]
            expect(f"ATTDEF {attdef['tag']} prompt", a.dxf.prompt, attdef["prompt"])
            expect(f"ATTDEF {attdef['tag']} text", a.dxf.text, attdef["text"])
            expect(f"ATTDEF {attdef['tag']} invisible", a.is_invisible, attdef["invisible"])
            expect(f"ATTDEF {attdef['tag']} style", a.dxf.style, attdef["style"])
            expect(f"ATTDEF {attdef['tag']} height", a.dxf.height, attdef["height"])

    for item in checks.get("inserts", []):
        insert = doc.entitydb.get(item["handle"])
        if insert is None or insert.dxftype() != "INSERT":
            failures.append(f"no INSERT {item['handle']}")
            continue
        expect(f"{item['handle']} block", insert.dxf.name, item["name"])
        expect(f"{item['handle']} position", list(insert.dxf.insert), item["insert"])
        expect(f"{item['handle']} rotation", insert.dxf.rotation, item["rotation"])
        expect(f"{item['handle']} scale", [insert.dxf.xscale, insert.dxf.yscale, insert.dxf.zscale],
               item["scale"])
        attribs = [[a.dxf.tag, a.dxf.text, a.is_invisible] for a in insert.attribs]
        expect(f"{item['handle']} attributes", attribs, item["attribs"])
        for a in insert.attribs:
            if a.dxf.tag in item.get("mtext", {}):
                expect(f"{a.dxf.tag} multi-line", a.has_embedded_mtext_entity, True)
                if a.has_embedded_mtext_entity:
                    expect(f"{a.dxf.tag} contents", a.virtual_mtext_entity().text,
                           item["mtext"][a.dxf.tag])

    for failure in failures:
        print(failure)
    sys.exit(1 if failures else 0)


if __name__ == "__main__":
    main()
