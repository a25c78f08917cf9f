"""The peer of the DXF open and save benchmark.

  make OUT N      writes a drawing of N entities: lines, polylines with bulges, texts and
                  inserts with attributes on ten layers
  opensave IN OUT reads IN with ezdxf and saves it as OUT; prints the seconds that took and
                  the peak memory of the process in kilobytes
  compare A B     reads both drawings with ezdxf and prints what differs in their model
                  spaces (kind, layer, points, texts and attributes of each entity in order);
                  exits 1 when anything does"""

import resource
import sys
import time

import ezdxf


def make(out, count):
    doc = ezdxf.new("R2018")
    for i in range(10):
        doc.layers.add(f"Сеть_{i}", color=i + 1)
    block = doc.blocks.new("Опора")
    block.add_circle((0, 0), 0.5)
    block.add_attdef("НОМЕР", (0, 1), dxfattribs={"height": 0.25})
    msp = doc.modelspace()
    for i in range(count):
        layer = f"Сеть_{i % 10}"
        x, y = 4312345.5 + 1.25 * i, 6543210.125 - 0.5 * (i % 1000)
        kind = i % 4
        if kind == 0:
            msp.add_line((x, y), (x + 10, y + 5), dxfattribs={"layer": layer})
        elif kind == 1:
            msp.add_lwpolyline([(x, y, 0.4142), (x + 5, y, 0), (x + 5, y + 5, -0.25)],
                               format="xyb", dxfattribs={"layer": layer})
        elif kind == 2:
            msp.add_text(f"Ду {i}", dxfattribs={"layer": layer, "height": 2.5, "insert": (x, y)})
        else:
            ref = msp.add_blockref("Опора", (x, y), dxfattribs={"layer": layer})
            ref.add_attrib("НОМЕР", str(i), (x, y + 1), dxfattribs={"height": 0.25})
    doc.saveas(out)


def opensave(source, out):
    start = time.perf_counter()
    doc = ezdxf.readfile(source)
    doc.saveas(out)
    elapsed = time.perf_counter() - start
    print(elapsed, resource.getrusage(resource.RUSAGE_SELF).ru_maxrss)


def described(entity):
    """What the drawing holds of one entity, its numbers rounded to the file's precision."""
    kind = entity.dxftype()
    dxf = entity.dxf
    if kind == "LINE":
        shape = [dxf.start, dxf.end]
    elif kind == "LWPOLYLINE":
        shape = [tuple(point) for point in entity.get_points("xyb")]
    elif kind == "TEXT":
        shape = [dxf.insert, dxf.text, dxf.height]
    elif kind == "INSERT":
        shape = [dxf.name, dxf.insert,
                 [(a.dxf.tag, a.dxf.text, a.dxf.insert) for a in entity.attribs]]
    else:
        shape = []
    return kind, dxf.layer, repr(shape)


def compare(first, second):
    a = [described(e) for e in ezdxf.readfile(first).modelspace()]
    b = [described(e) for e in ezdxf.readfile(second).modelspace()]
    differences = [f"{x} != {y}" for x, y in zip(a, b) if x != y]
    if len(a) != len(b):
        differences.append(f"{len(a)} entities != {len(b)}")
    for difference in differences[:10]:
        print(difference)
    sys.exit(1 if differences else 0)


if __name__ == "__main__":
    if sys.argv[1] == "make":
        make(sys.argv[2], int(sys.argv[3]))
    elif sys.argv[1] == "compare":
        compare(sys.argv[2], sys.argv[3])
    else:
        opensave(sys.argv[2], sys.argv[3])
