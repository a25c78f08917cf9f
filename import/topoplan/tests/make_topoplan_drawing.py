"""Writes a drawing of hatches, polylines, a text and a block reference that carry Topoplan's
extended data ("IGG_Topoplan"), and one polyline without it; prints the handle of each entity,
one a line, in the order they were added."""

import sys

import ezdxf


def tag(entity, *strings):
    entity.set_xdata("IGG_Topoplan", [(1000, text) for text in strings])
    return entity


def main():
    doc = ezdxf.new("R2018")
    doc.appids.new("IGG_Topoplan")
    msp = doc.modelspace()
    entities = [
        tag(msp.add_lwpolyline([(0, 0), (10, 0)], dxfattribs={"elevation": 2.5}),
            "не код", "5020100002", "5020100001"),
        tag(msp.add_lwpolyline([(0, 5), (10, 5)]), "просто текст"),
        tag(msp.add_lwpolyline([(0, 0), (4, 0), (4, 4), (0, 4)], close=True), "5020100001"),
    ]
    hatch = msp.add_hatch()
    edges = hatch.paths.add_edge_path(flags=1)
    edges.add_line((0, 0), (5, 0))
    edges.add_line((5, 0), (5, 5))
    edges.add_line((5, 5), (0, 0))
    hatch.paths.add_polyline_path([(20, 0), (30, 0), (30, 10)], is_closed=True, flags=1)
    entities.append(tag(hatch, "7010100001"))
    edge_only = msp.add_hatch()
    edges = edge_only.paths.add_edge_path(flags=1)
    edges.add_line((40, 0), (45, 0))
    edges.add_line((45, 0), (40, 5))
    edges.add_line((40, 5), (40, 0))
    entities.append(tag(edge_only, "7040000018"))
    entities.append(tag(msp.add_text("текст"), "5020100002"))
    doc.blocks.new("B").add_line((0, 0), (1, 1))
    entities.append(tag(msp.add_blockref("B", (0, 0)), "5020100002"))
    entities.append(msp.add_lwpolyline([(0, 0), (1, 1)]))
    doc.saveas(sys.argv[1])
    for entity in entities:
        print(entity.dxf.handle)


if __name__ == "__main__":
    main()
