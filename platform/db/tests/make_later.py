"""Writes, with ezdxf, an R2018 drawing holding what R12 has no place for and a user made: a
multiline text, a hatch of a predefined pattern (ezdxf lays its lines) about a square with a
rounded corner and a solid hatch about a circle; ezdxf adds the standard objects of a later
drawing itself.

    make_later.py OUT.dxf"""

import sys

import ezdxf


def main():
    doc = ezdxf.new("R2018")
    model = doc.modelspace()
    model.add_mtext("Тепловая\\Pсеть", dxfattribs={"char_height": 2.5, "insert": (0, 30)})
    hatch = model.add_hatch(color=3)
    hatch.set_pattern_fill("ANSI31", scale=2.0)
    hatch.paths.add_polyline_path([(0, 0, 0), (20, 0, 0), (20, 10, 0.4), (0, 20, 0)],
                                  is_closed=True)
    solid = model.add_hatch(color=1)
    edges = solid.paths.add_edge_path()
    edges.add_arc((40, 10), 5, 0, 360)
    doc.saveas(sys.argv[1])


if __name__ == "__main__":
    main()
