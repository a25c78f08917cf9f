"""The independent side of the heat kinds' exchange test.

    exchange_oracle.py write TABLES FOLDER SEED   writes FOLDER/in.xml, records of every kind
                                                  with random values, and FOLDER/values.json
    exchange_oracle.py check TABLES FOLDER        checks FOLDER/out.xml, the records read and
                                                  written again, against the values

Reals are written with a comma or a point, negative or not, with up to 12 decimals; read back
they must be round(v, 8) in the record's form (a decimal comma, trailing zeros gone but one).
Integers and texts must come back exactly."""

import json
import pathlib
import random
import re
import sys
import xml.etree.ElementTree as ET

LETTERS = "абвгдежзийклмнопрстуфхцчшщъыьэюяАБВГДЕЁЖЗИЙabcxyzXYZ0123456789 .,-_<>&\"'°№"


def tables(folder):
    kinds = []
    for path in sorted(pathlib.Path(folder).glob("*.tsv")):
        kind = {"keys": []}
        for line in path.read_text(encoding="utf-8").splitlines():
            cells = line.split("\t")
            if cells[0] == "kind":
                kind["type"] = int(cells[2])
            elif cells[0] == "record":
                kind["keys"].append((cells[1], cells[2]))
        kinds.append(kind)
    return kinds


def real_text(rng):
    magnitude = rng.choice([1, 10, 1000, 1e6, 1e9])
    value = rng.uniform(-magnitude, magnitude)
    text = f"{value:.{rng.randint(0, 12)}f}"
    return text.replace(".", ",") if rng.random() < 0.5 else text


def text_value(rng):
    text = "".join(rng.choice(LETTERS) for _ in range(rng.randint(0, 20)))
    return text.strip()


def write(table_folder, folder, seed):
    rng = random.Random(int(seed))
    root = ET.Element("zuluBridge")
    records = []
    for kind in tables(table_folder):
        for number in range(20):
            record = {"ObjType": str(kind["type"]), "ID": str(len(records) + 1)}
            for key, form in kind["keys"]:
                if form == "integer":
                    record[key] = str(rng.randint(-2**31, 2**31 - 1))
                elif form == "real":
                    record[key] = real_text(rng)
                else:
                    record[key] = text_value(rng)
            obj = ET.SubElement(root, "obj")
            for key, value in record.items():
                ET.SubElement(obj, key).text = value
            records.append({"record": record, "forms": dict(kind["keys"])})
    ET.SubElement(ET.SubElement(root, "system"), "taskType").text = "2"
    ET.ElementTree(root).write(pathlib.Path(folder) / "in.xml", encoding="utf-8",
                               xml_declaration=True)
    (pathlib.Path(folder) / "values.json").write_text(json.dumps(records), encoding="utf-8")


def record_real(value):
    text = f"{round(value, 8):.8f}".rstrip("0")
    return (text + "0" if text.endswith(".") else text).replace(".", ",")


def check(folder):
    written = json.loads((pathlib.Path(folder) / "values.json").read_text(encoding="utf-8"))
    objects = ET.parse(pathlib.Path(folder) / "out.xml").getroot().findall("obj")
    faults = []
    if len(objects) != len(written):
        faults.append(f"{len(objects)} records, {len(written)} written")
    for obj, given in zip(objects, written):
        got = {child.tag: child.text or "" for child in obj}
        where = f"record {given['record']['ID']}"
        if set(got) != set(given["record"]):
            faults.append(f"{where}: keys {sorted(set(got) ^ set(given['record']))}")
            continue
        for key, text in given["record"].items():
            form = given["forms"].get(key, "integer")
            if form == "real":
                value = float(text.replace(",", "."))
                ok = (re.fullmatch(r"-?\d+,\d{1,8}", got[key]) is not None
                      and float(got[key].replace(",", ".")) == round(value, 8)
                      and got[key] == record_real(value))
            else:
                ok = got[key] == text
            if not ok:
                faults.append(f"{where} {key}: {text!r} came back as {got[key]!r}")
    for fault in faults[:40]:
        print(fault)
    return 1 if faults else 0


if __name__ == "__main__":
    if sys.argv[1] == "write":
        write(sys.argv[2], sys.argv[3], sys.argv[4])
    else:
        sys.exit(check(sys.argv[3]))
