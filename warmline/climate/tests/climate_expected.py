"""The climate file the plug-in must save for the sample list, made with ElementTree.

    climate_expected.py SAVED        compares SAVED with it: the declaration line, the same
                                     elements in the same order, the same attributes and texts
    climate_expected.py --write OUT  writes it
"""
import sys
import xml.etree.ElementTree as ET

PROVISION_KEYS = {"max-cold-day-t", "max-cold-5-day-t", "cold-day-t", "max-hot-day-t"}
MONTHS = ["янв", "фев", "март", "апр", "май", "июнь", "июль", "авг", "сен", "окт", "ноя", "дек"]


def number(value):
    text = "%.3f" % value
    if float(text) == 0:
        text = text.lstrip("-")
    return text.replace(".", ",")


# The sample place of the tests, key by key in file order.
MOSCOW = [
    ("max-cold-day-t", [(0.98, -35), (0.92, -32)]),
    ("max-cold-5-day-t", [(0.98, -30), (0.92, -28)]),
    ("cold-day-t", [(0.94, -14)]),
    ("min-t", -42),
    ("mid-cold-t-amp", 6.5),
    ("cold-humidity", 84),
    ("at15-cold-humidity", 83),
    ("cold-rain", 223),
    ("cold-wind", "Ю"),
    ("max-cold-wind-speed", 4.9),
    ("mid-cold-wind-speed", 3.8),
    ("cold-temp", [(0, 145, -6.5), (8, 214, -3.1), (10, 231, -2.2)]),
    ("bp", 995),
    ("max-hot-day-t", [(0.98, 26), (0.95, 23)]),
    ("mid-hot-t", 23.6),
    ("max-t", 37),
    ("mid-hot-t-amp", 10.5),
    ("hot-humidity", 74),
    ("at15-hot-humidity", 55),
    ("hot-rain", 464),
    ("max-rain", 66),
    ("hot-wind", "С"),
    ("max-hot-wind-speed", 0.0),
    ("mid-t", 5.4),
    ("mid-p", 7.9),
    ("mouth-climat", [(-10.2, 2.6), (-9.2, 2.7), (-4.3, 3.6), (4.4, 5.7), (11.9, 8.6),
                      (16.0, 11.8), (18.1, 14.2), (16.3, 13.6), (10.7, 10.4), (4.3, 7.4),
                      (-1.9, 5.1), (-7.3, 3.5)]),
]


def climat(parent, fields):
    element = ET.SubElement(parent, "climat")
    for key, value in fields:
        child = ET.SubElement(element, key)
        if key in PROVISION_KEYS:
            for prov, item in value:
                ET.SubElement(child, "mcd-item", prov=number(prov)).text = number(item)
        elif key == "cold-temp":
            for threshold, duration, mid in value:
                period = ET.SubElement(child, "period", {"t-less": str(threshold)})
                ET.SubElement(period, "mid-t", duration=str(duration)).text = number(mid)
        elif key == "mouth-climat":
            for index, (t, p) in enumerate(value):
                month = ET.SubElement(child, "month", name=MONTHS[index])
                ET.SubElement(month, "t").text = number(t)
                ET.SubElement(month, "p").text = number(p)
        elif isinstance(value, str):
            child.text = value
        else:
            child.text = number(value)


def expected():
    root = ET.Element("root")
    document = ET.SubElement(root, "n-doc", name="СНиП 23-01-99")
    country = ET.SubElement(document, "country", name="Россия")
    region = ET.SubElement(country, "region", name="Московская область")
    climat(ET.SubElement(region, "city", name="Москва"), MOSCOW)
    return root


def same(a, b, path="root"):
    if a.tag != b.tag or a.attrib != b.attrib or (a.text or "").strip() != (b.text or "").strip():
        return "%s: %s %s %r against %s %s %r" % (path, a.tag, a.attrib, a.text, b.tag, b.attrib,
                                                   b.text)
    if len(a) != len(b):
        return "%s: %d children against %d" % (path, len(a), len(b))
    for x, y in zip(a, b):
        problem = same(x, y, path + "/" + y.tag)
        if problem:
            return problem
    return None


if __name__ == "__main__":
    want = expected()
    if sys.argv[1] == "--write":
        ET.indent(want)
        ET.ElementTree(want).write(sys.argv[2], encoding="utf-8", xml_declaration=True)
        sys.exit(0)
    raw = open(sys.argv[1], "rb").read()
    if not raw.startswith(b'<?xml version="1.0" encoding="utf-8" ?>\n'):
        sys.exit("no declaration line: %r" % raw[:60])
    problem = same(ET.parse(sys.argv[1]).getroot(), want)
    if problem:
        sys.exit(problem)
    print("ok")
