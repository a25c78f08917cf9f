"""Lists the tracing-graph test drawing as ezdxf reads it: one row per LINE and TEXT on the
graph layers, and the layers' colour-free facts (plotting)."""
import sys

import ezdxf


def main():
    doc = ezdxf.readfile(sys.argv[1])
    for name in ("ВЛ_ТЕСТ_СЕТИ_ГРАФ", "ВЛ_ТЕСТ_СЕТИ_ГРАФ_ТЕКСТ"):
        layer = doc.layers.get(name)
        print("LAYER", name, int(layer.dxf.plot))
    for entity in doc.modelspace():
        if entity.dxftype() == "LINE":
            s, e = entity.dxf.start, entity.dxf.end
            print("LINE", entity.dxf.layer, entity.dxf.color,
                  f"{s.x:.6f} {s.y:.6f} {s.z:.6f} {e.x:.6f} {e.y:.6f} {e.z:.6f}")
        elif entity.dxftype() == "TEXT":
            a = entity.dxf.align_point
            print("TEXT", entity.dxf.layer, entity.dxf.color, entity.dxf.text,
                  f"{a.x:.6f} {a.y:.6f} {a.z:.6f}", f"{entity.dxf.height:.3f}",
                  entity.dxf.style, entity.dxf.halign, entity.dxf.valign)


if __name__ == "__main__":
    main()
