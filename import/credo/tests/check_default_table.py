"""Reads the importer's built-in classifier with xml.etree and holds it to the table below,
written out from the classifier's definition: the groups in order, each entry's type, and
the Latin and Cyrillic letters of the codes. Prints each difference; exits 1 on any."""

import sys
import xml.etree.ElementTree as ET

GROUPS = [
    ("Авто- желдороги, трубы, мосты", [
        ("emtLine", [
            "T186", "T193_2", "T193\u0430", "T193\u0432", "T191", "T193\u0431", "T193_1",
            "T186\u0431", "T187\u0430", "T186\u0432", "T197\u0430", "T197\u0431", "T186\u0430",
            "T189_2", "T189_1", "T195", "T189_4", "T189_3", "T198\u0430", "T188", "T187", "T155",
            "T155\u0430", "T158_1", "T158_2", "T323_3", "T323_3a", "T314\u0431", "T314a",
            "T325_1\u0430", "T325_1\u0431", "T323_1", "T314\u0433",
        ]),
        ("emtArea", [
            "T189_a",
        ]),
    ]),
    ("Наземные и подземные коммуникации и их выходы", [
        ("emtLine", [
            "T135", "T135a", "T134", "T134a", "T115", "T115\u0431", "T115_5", "T115\u0430", "T114",
            "T114\u0431", "T114_4", "T114a", "T121_1", "T121_1a", "T123_1", "T121_1\u0431",
            "T121_1\u0432", "T121", "Tk_4", "Tk_1", "Tk_3", "Tk_2", "Tk_12", "Tk_11", "Tk_5",
            "Tk_8", "Tk_6", "Tk_7", "Tk_31", "Tk_13", "T123_2", "Tk_19a", "Tk_32", "Tk_16", "T131",
            "T122", "T133", "T132_2", "T120_3\u0431", "T120_3", "T119_1", "T119_3",
        ]),
        ("emtPoint", [
            "T121_2a", "T121_2\u0431", "T119_2", "T117_2\u0431", "T117_1", "T117_2\u043c",
            "T117_2a", "T117_2\u043a", "T117_2\u0434", "T117_2\u0433", "T117_2\u043d",
            "T117_2\u0438", "T117_2\u0432", "T117_2\u043b", "T117_2\u0435", "T117_2\u0436",
            "T117_2\u0437", "T118_2", "T118_1", "Tt117_2", "Tt117", "Tt10", "T128\u0431",
            "T128\u0430", "6411", "6541",
        ]),
    ]),
    ("Сельхозугодья и растительность", [
        ("emtArea", [
            "T382_1", "T382_2", "T384", "T370", "T383_1", "T368", "T372", "6406", "T369", "T373_1",
            "T373_2", "T416", "T417_2", "T409", "T410", "T404", "T396_2", "T396_1", "T395_2",
            "T395_1", "T400", "T402", "T407", "T403", "T401", "T406", "T426", "T417", "T435",
        ]),
        ("emtPoint", [
            "T426_a", "T435_\u0430",
        ]),
    ]),
    ("Здания", [
        ("emtLine", [
            "T13-20", "T23\u0430", "T22a", "T37a", "T45", "T24", "T47", "T43", "6470", "T42",
        ]),
        ("emtArea", [
            "T15", "T13", "T17", "T23", "T22", "T16", "T14", "T18", "T24a",
        ]),
        ("emtPoint", [
            "T39", "T38_2", "T36", "T35", "T37", "T38_1",
        ]),
    ]),
]

DESCRIPTIONS = {
    "Tk_7": "Канализация производств._ливневая",
    "T121_1a": "Газопровод наземн.",
    "T122": "Трубопроводы подземные",
    "T131": "Трубопроводы подводные_под дном",
    "Tk_13": "Газопровод",
    "T133": "Линии связи и техн. средств подз.",
    "T134": "Линии связи незастроен. терр.",
    "T114": "ЛЭП в.напряж. незастроен. терр.",
    "T121_1\u0432": "Тепло наземн.",
    "Tk_19a": "Канал (тепло, каб.)",
    "T117_2\u0436": "Колодцы на теплосетях",
    "T123_1": "Камеры на трубопроводах",
    "T123_2": "Камеры на трубопроводах",
}


def read(path):
    parser = ET.XMLParser(target=ET.TreeBuilder(insert_comments=True))
    root = ET.parse(path, parser).getroot()
    groups = [(None, [])]
    for node in root:
        if node.tag is ET.Comment:
            groups.append((node.text.strip(), []))
        else:
            groups[-1][1].append((node.text.strip(), node.get("type").strip(),
                                  node.get("name").strip()))
    return groups if groups[0][1] else groups[1:]


def main():
    found = read(sys.argv[1])
    faults = []
    if [name for name, _ in found] != [name for name, _ in GROUPS]:
        faults.append("groups %s" % [name for name, _ in found])
    for (name, entries), (_, wanted) in zip(found, GROUPS):
        expected = [(code, kind) for kind, codes in wanted for code in codes]
        got = sorted(((code, kind) for code, kind, _ in entries),
                     key=lambda entry: [kind for kind, _ in wanted].index(entry[1]))
        if got != expected:
            faults.append("%s: %s" % (name, [entry for entry in got if entry not in expected]))
    entries = [entry for _, group in found for entry in group]
    if len(entries) != 158:
        faults.append("%d entries" % len(entries))
    counts = {kind: sum(1 for _, k, _ in entries if k == kind)
              for kind in ("emtLine", "emtArea", "emtPoint")}
    if counts != {"emtLine": 85, "emtArea": 39, "emtPoint": 34}:
        faults.append("types %s" % counts)
    if len({code for code, _, _ in entries}) != len(entries):
        faults.append("a code repeats")
    descriptions = {code: name for code, _, name in entries}
    for code, name in DESCRIPTIONS.items():
        if descriptions.get(code) != name:
            faults.append("%s: %s" % (ascii(code), descriptions.get(code)))
    if any(not name for name in descriptions.values()):
        faults.append("an empty description")
    for fault in faults:
        print(fault)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
