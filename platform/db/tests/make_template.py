"""Writes a template drawing of blocks with ezdxf, so that the layer reads a file its own
writer did not make: a well block with a circle on its own layer, a dashed line, a nested
block and two attribute definitions of their own text style."""

import sys

import ezdxf


def main():
    doc = ezdxf.new("R2010")
    doc.linetypes.add("DASHED_T", pattern=[0.75, 0.5, -0.25], description="Dashed __ __")
    doc.layers.add("Сети", color=3, linetype="DASHED_T")
    doc.styles.add("Подписи", font="txt.shx")
    inner = doc.blocks.new("INNER")
    inner.add_line((0, 0), (1, 0))
    well = doc.blocks.new("KW", base_point=(1, 2, 0))
    well.add_circle((1, 2), 1.5, dxfattribs={"layer": "Сети"})
    well.add_line((0, 2), (2, 2), dxfattribs={"linetype": "DASHED_T"})
    well.add_blockref("INNER", (1, 3))
    well.add_attdef("НОМЕР", (3, 2), "7", dxfattribs={"style": "Подписи", "height": 2.5,
                                                     "prompt": "Номер"})
    hidden = well.add_attdef("ТИП", (3, 0), "КТ", dxfattribs={"style": "Подписи", "height": 2.5})
    hidden.is_invisible = True
    doc.blocks.new("EMPTY")
    reference = doc.modelspace().add_blockref("KW", (10, 10))
    reference.add_attrib("НОМЕР", "12", (12, 10))
    doc.saveas(sys.argv[1])


if __name__ == "__main__":
    main()
