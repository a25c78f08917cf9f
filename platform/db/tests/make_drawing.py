"""Writes a drawing of the given DXF version with ezdxf, so that the layer reads a file of
another program: Cyrillic layer, style and block names (in cp1251 up to R2004, in UTF-8 from
R2007), a dimension style (with its arrow block in R12), a block with an attribute, lines,
texts, a polyline, a grid of references and (from R2000) a region in model space, and a line
in paper space, whose layout (from R2000) has margins, scales and a plot style of its own.

    make_drawing.py VERSION OUT.dxf"""

import sys

import ezdxf


def new_document(version):
    """A new drawing of the version, in cp1251 up to R2004."""
    doc = ezdxf.new(version)
    if version in ("R12", "R2000", "R2004"):
        doc.encoding = "cp1251"
    return doc


def main():
    version, target = sys.argv[1], sys.argv[2]
    doc = new_document(version)
    doc.linetypes.add("DASHED", pattern=[0.75, 0.5, -0.25], description="Dashed __ __")
    doc.layers.add("Сети", color=3, linetype="DASHED")
    doc.styles.add("Подписи", font="txt.shx")
    style = doc.dimstyles.new("Размеры")
    style.dxf.dimtxt = 3.5
    style.dxf.dimasz = 2.5
    style.dxf.dimdec = 2
    if version == "R12":
        # R12 names the arrow block in group 5, where later versions keep the handle.
        style.dxf.dimblk = "ARCHTICK"
    well = doc.blocks.new("Колодец", base_point=(1, 2, 0))
    well.add_circle((1, 2), 1.5, dxfattribs={"layer": "Сети"})
    well.add_attdef("НОМЕР", (3, 2), "7", dxfattribs={"style": "Подписи", "height": 2.5})
    model = doc.modelspace()
    model.add_line((0, 0), (100, 50), dxfattribs={"layer": "Сети"})
    model.add_text("Тепловая сеть", dxfattribs={"style": "Подписи", "height": 2.5})
    model.add_polyline2d([(0, 0), (10, 0), (10, 10)], dxfattribs={"layer": "Сети"})
    reference = model.add_blockref("Колодец", (10, 10))
    reference.add_attrib("НОМЕР", "12", (12, 10))
    model.add_blockref("Колодец", (50, 50)).grid(size=(2, 3), spacing=(10, 5))
    if version != "R12":
        model.add_region().sat = ["400 26 1 0", "8 ezdxf 12 ACIS 218.0 NT 24 Sat Dec 19 2026",
                                  "1 9.9999999999999995e-07 1e-10", "body $-1 -1 $-1 $-1 #",
                                  "End-of-ACIS-data"]
    sheet = doc.layout("Layout1")
    sheet.add_line((0, 0), (20, 10))
    if version != "R12":
        plot = sheet.dxf_layout.dxf
        plot.left_margin, plot.bottom_margin, plot.right_margin, plot.top_margin = 7.5, 5, 10, 12
        plot.plot_origin_x_offset, plot.plot_origin_y_offset = 3, 4
        plot.plot_window_x1, plot.plot_window_y1 = 1, 2
        plot.plot_window_x2, plot.plot_window_y2 = 300, 200
        plot.scale_numerator, plot.scale_denominator = 1, 50
        plot.standard_scale_type = 16
        plot.unit_factor = 2.5
        plot.paper_image_origin_x, plot.paper_image_origin_y = 6, 8
        plot.current_style_sheet = "monochrome.ctb"
        plot.plot_view_name = "Схема"
        plot.shade_plot_custom_dpi = 150
        plot.elevation = 1.25
        plot.ucs_origin = (10, 20, 0)
    doc.saveas(target)


if __name__ == "__main__":
    main()
