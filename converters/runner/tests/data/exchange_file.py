"""The hydraulic exchange file as an independent reader sees it.

copy SOURCE TARGET [KEY=VALUE | -KEY]...
    reads SOURCE and writes it to TARGET, with the system entries set or removed.
check FILE ERROR ID [results]
    exits 0 when the file's system entries "error" and "ID" are ERROR and ID and, with
    "results", every object carries the calculated values the Zulu test double gives:
    the element's id plus an eighth of the sum of the field name's characters, written
    with at most eight decimals and a decimal comma.
"""

import sys
import xml.etree.ElementTree as ET

# Calculated fields by network kind ("taskType") and object type.
RESULTS = {
    "2": {
        "1": ["Ht_pod", "Ht_obr", "Gsum_pod"],
        "2": ["H_pod", "H_obr"],
        "3": ["H_pod", "H_obr", "Gso", "Gsv", "Ggv"],
        "4": ["Hin_pod", "Hin_obr", "Hout_pod", "Hout_obr"],
        "6": ["dH_pod", "dH_obr", "Gpod", "Gobr"],
    },
    "1": {
        "6": ["H", "P", "Time", "Dist"],
    },
}


def number_text(value):
    text = f"{value:.8f}".rstrip("0")
    if text.endswith("."):
        text += "0"
    return text.replace(".", ",")


def expected(element_id, field):
    return number_text(element_id + sum(ord(c) for c in field) / 8.0)


def entries(element):
    return {child.tag: child.text or "" for child in element}


def copy(source, target, changes):
    tree = ET.parse(source)
    system = tree.getroot().find("system")
    for change in changes:
        if change.startswith("-"):
            for child in system.findall(change[1:]):
                system.remove(child)
            continue
        key, value = change.split("=", 1)
        child = system.find(key)
        if child is None:
            child = ET.SubElement(system, key)
        child.text = value
    tree.write(target, encoding="utf-8", xml_declaration=True)


def check(path, error, element_id, with_results):
    root = ET.parse(path).getroot()
    faults = []
    system = entries(root.find("system"))
    if system.get("error") != error:
        faults.append(f"error is {system.get('error')!r}, not {error!r}")
    if system.get("ID") != element_id:
        faults.append(f"ID is {system.get('ID')!r}, not {element_id!r}")
    objects = [entries(obj) for obj in root.findall("obj")]
    checked = 0
    for obj in objects if with_results else []:
        for field in RESULTS[system["taskType"].strip()[:1]].get(obj["ObjType"], []):
            want = expected(int(obj["ID"]), field)
            checked += 1
            if obj.get(field) != want:
                faults.append(f"object {obj['ID']} {field} is {obj.get(field)!r}, not {want!r}")
    if with_results and checked == 0:
        faults.append("no calculated value to check")
    for fault in faults:
        print(fault)
    return 1 if faults else 0


def main(arguments):
    if arguments[0] == "copy":
        copy(arguments[1], arguments[2], arguments[3:])
        return 0
    return check(arguments[1], arguments[2], arguments[3], arguments[4:] == ["results"])


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
