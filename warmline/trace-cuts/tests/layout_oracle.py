"""Where the nets of a cross-section stand, worked out on its own terms.

Arguments: the distances file, the support width, then one net a word "marking:DN:D:si:pad"
(the support is "Опора"; pad is "-" when the pipe stands on nothing, else the level of the
lower edge of the 200 x 50 box it stands on). A net whose lowest point is at 0 or below is
lifted onto 0, one above it stays. Each net's
outer side takes half its width, an inner side the distance of the file's table for the net
(insulated nets by temperature 0, bare ones by pressure 0), the first diameter not below DN,
column b. The nets are packed outwards from the support, which spans the support width about
x = 0. Prints one line a pipe net: marking, axis x, height, the pipe's level.
"""

import sys
import xml.etree.ElementTree as ElementTree

PAD_WIDTH = 200.0
PAD_HEIGHT = 50.0
TOLERANCE = 1e-6


def distance(tables, insulated, dn):
    for table in tables.iter("pipe-param"):
        if (table.get("cover") == "true") != insulated:
            continue
        low = float(table.get("from").replace(",", "."))
        high = float(table.get("to").replace(",", "."))
        if not low <= 0.0 <= high:
            continue
        for row in sorted(table.iter("Dy"), key=lambda r: float(r.get("diam"))):
            if float(row.get("diam")) >= dn:
                return float(row.get("b"))
    return 0.0


def main(path, support_width, words):
    tables = ElementTree.parse(path).getroot()
    nets = []
    for word in words:
        marking, dn, d, si, pad = word.split(":")
        nets.append({"marking": marking, "dn": float(dn), "d": float(d), "si": float(si),
                     "pad": None if pad == "-" else float(pad)})
    count = len(nets)
    for number, net in enumerate(nets, start=1):
        pad = net["pad"]
        width = max(0.0 if pad is None else PAD_WIDTH, net["d"])
        inner = distance(tables, net["si"] > 0.0, net["dn"])
        net["left"] = width / 2 if number == 1 else inner
        net["right"] = width / 2 if number == count else inner
        centre = 0.0 if pad is None else pad + PAD_HEIGHT
        low = centre - net["d"] / 2 if pad is None else min(pad, centre - net["d"] / 2)
        lift = -low if low <= TOLERANCE else 0.0
        net["level"] = centre + lift
        net["height"] = centre + net["d"] / 2 - low
    support = next(i for i, net in enumerate(nets) if net["marking"] == "Опора")
    edge = -support_width / 2
    for net in reversed(nets[:support]):
        net["x"] = edge - net["right"]
        edge = net["x"] - net["left"]
    edge = support_width / 2
    for net in nets[support + 1:]:
        net["x"] = edge + net["left"]
        edge = net["x"] + net["right"]
    for i, net in enumerate(nets):
        if i != support:
            print(f'{net["marking"]} {net["x"]:.2f} {net["height"]:.2f} {net["level"]:.2f}')


if __name__ == "__main__":
    main(sys.argv[1], float(sys.argv[2]), sys.argv[3:])
