"""Reads a drawing with ezdxf and prints each hatch's associative flag and its paths: for a
path of edges, each edge's kind with its numbers rounded to four places, then the handles of
the path's source boundary objects.

  HATCH associative | flags edges: line x,y x,y ; ellipse cx,cy mx,my ratio start end | sources h ..."""

import sys

import ezdxf


def number(value):
    text = f"{value:.4f}".rstrip("0").rstrip(".")
    return "0" if text in ("-0", "") else text


def point(p):
    return f"{number(p[0])},{number(p[1])}"


def edge_text(edge):
    kind = edge.type.name
    if kind == "LINE":
        return f"line {point(edge.start)} {point(edge.end)}"
    if kind == "ARC":
        return (f"arc {point(edge.center)} {number(edge.radius)} "
                f"{number(edge.start_angle)} {number(edge.end_angle)}")
    if kind == "ELLIPSE":
        return (f"ellipse {point(edge.center)} {point(edge.major_axis)} {number(edge.ratio)} "
                f"{number(edge.start_angle)} {number(edge.end_angle)}")
    return kind.lower()


def main(path):
    doc = ezdxf.readfile(path)
    for hatch in doc.modelspace().query("HATCH"):
        paths = []
        for boundary in hatch.paths:
            edges = " ; ".join(edge_text(e) for e in getattr(boundary, "edges", []))
            sources = " ".join(boundary.source_boundary_objects)
            paths.append(f"{boundary.path_type_flags} edges: {edges} | sources {sources}")
        print(f"HATCH {hatch.dxf.associative} | " + " | ".join(paths))


if __name__ == "__main__":
    main(sys.argv[1])
