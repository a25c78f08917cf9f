"""Writes the template drawings of the style and insertion tests with ezdxf, so that they
come from another program than the drawing layer's own writer:
  full:  the frame block МАСКА, the dimension style Трубы (text style Подписи,
         architectural ticks, other values not the defaults), and a model space with a
         line, a circle on layer Колодцы, a text of style Подписи and a line whose
         extension dictionary holds an xrecord;
  empty: nothing in model space."""

import sys

import ezdxf


def full(path):
    doc = ezdxf.new("R2010")
    doc.styles.new("Подписи", dxfattribs={"font": "DejaVuSans.ttf", "width": 0.8})
    pipes = doc.dimstyles.new("Трубы", dxfattribs={
        "dimtxt": 3.5, "dimasz": 2.0, "dimscale": 100.0, "dimexo": 1.25, "dimgap": 0.625,
        "dimdec": 2, "dimtad": 1, "dimtol": 1, "dimclrd": 3, "dimclrt": 5,
        "dimtxsty": "Подписи"})
    pipes.set_arrows(blk="ARCHTICK")
    doc.layers.new("Колодцы", dxfattribs={"color": 3})
    frame = doc.blocks.new("МАСКА")
    frame.add_lwpolyline([(-0.5, -0.5), (0.5, -0.5), (0.5, 0.5), (-0.5, 0.5)], close=True)
    space = doc.modelspace()
    space.add_line((0, 0), (10, 0))
    space.add_circle((5, 5), 2, dxfattribs={"layer": "Колодцы"})
    space.add_text("Т1", dxfattribs={"style": "Подписи", "height": 2.5, "insert": (1, 1)})
    marked = space.add_line((0, 10), (10, 10))
    extension = marked.new_extension_dict()
    extension.add_xrecord("KEST_MARK").extend([(1, "метка"), (70, 7)])
    doc.saveas(path)


def empty(path):
    ezdxf.new("R2010").saveas(path)


if __name__ == "__main__":
    full(sys.argv[1])
    empty(sys.argv[2])
