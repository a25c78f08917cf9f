"""Oracle of the water kinds' exchange records.

    water_exchange_oracle.py generate SPEC OUT SEED   writes an exchange file of random records
    water_exchange_oracle.py check SPEC IN OUT        compares what the program wrote back

SPEC holds one "object type<TAB>key<TAB>form" line per key (i integer, r real, t text, n an
integer written as a real). The program reads every record of IN into an object and writes the
object back into the same record: reals must come back as round(v, 8) with a decimal comma,
integers as the digits before any separator (followed by ",0" for n), texts exactly, the keys of
no kind untouched.
"""
import random
import re
import sys
import xml.etree.ElementTree as ET

LETTERS = "абвгдеёжзийклмнопрстуфхцчшщъыьэюяАБВЯabcxyzXYZ0123456789 ,.;:-<>&\"'"


def read_spec(path):
    kinds = {}
    for line in open(path, encoding="utf-8"):
        object_type, key, form = line.rstrip("\n").split("\t")
        kinds.setdefault(object_type, []).append((key, form))
    return kinds


def random_real(rng):
    digits = rng.randint(0, 12)
    whole = rng.randint(0, 10 ** rng.randint(0, 7))
    text = str(whole)
    if digits:
        text += rng.choice(",.") + "".join(rng.choice("0123456789") for _ in range(digits))
    return ("-" if rng.random() < 0.4 else "") + text


def random_integer(rng):
    text = str(rng.randint(-10 ** 6, 10 ** 6))
    if rng.random() < 0.25:
        text += rng.choice(",.") + str(rng.randint(0, 999))
    return text


def random_text(rng):
    inner = "".join(rng.choice(LETTERS) for _ in range(rng.randint(0, 30)))
    return inner.strip()


def generate(spec, out, seed):
    rng = random.Random(int(seed))
    root = ET.Element("zuluBridge")
    ident = 0
    for object_type, keys in read_spec(spec).items():
        for _ in range(25):
            ident += 1
            obj = ET.SubElement(root, "obj")
            ET.SubElement(obj, "ObjType").text = object_type
            ET.SubElement(obj, "ID").text = str(ident)
            ET.SubElement(obj, "Чужой").text = "1,5"
            for key, form in keys:
                make = {"r": random_real, "i": random_integer, "n": random_integer,
                        "t": random_text}[form]
                ET.SubElement(obj, key).text = make(rng)
    system = ET.SubElement(root, "system")
    ET.SubElement(system, "taskType").text = "1"
    ET.ElementTree(root).write(out, encoding="utf-8", xml_declaration=True)


def records(path):
    return [{child.tag: child.text or "" for child in obj}
            for obj in ET.parse(path).getroot().iter("obj")]


def expected(form, text):
    if form == "t":
        return text
    if form in "in":
        whole = str(int(re.match(r"\s*([+-]?\d+)", text).group(1)))
        return whole + ",0" if form == "n" else whole
    written = format(round(float(text.replace(",", ".")), 8), ".8f").rstrip("0")
    if written.endswith("."):
        written += "0"
    return written.replace(".", ",")


def check(spec, given, written):
    kinds = read_spec(spec)
    before, after = records(given), records(written)
    faults = []
    if len(before) != len(after):
        faults.append("%d records written for %d" % (len(after), len(before)))
    for index, (old, new) in enumerate(zip(before, after)):
        forms = dict(kinds[old["ObjType"]])
        for key in sorted(set(old) | set(new)):
            want = expected(forms[key], old[key]) if key in forms else old.get(key)
            if new.get(key) != want:
                faults.append("record %d key %s: %r for %r" % (index, key, new.get(key), want))
    print("\n".join(faults[:20]))
    return 1 if faults else 0


if __name__ == "__main__":
    if sys.argv[1] == "generate":
        generate(*sys.argv[2:5])
    else:
        sys.exit(check(*sys.argv[2:5]))
