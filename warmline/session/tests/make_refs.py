"""Writes a plan with external references, and the drawings they name, with ezdxf, and
prints, one line for each inserted reference, its file and where its first insertion puts
the points (0,0,0), (1,0,0), (0,1,0) and (0,0,1) of the referenced drawing (twelve numbers).

"Плита" (metres, metric) inserted twice, turned and scaled the first time, and naming
"Вложенная" in turn; "Сети" (millimetres, imperial) inserted once; "Отложенная" unloaded
though its file is there; "Призрак" defined but inserted nowhere; "Пропавшая", whose file is
nowhere.

    make_refs.py FOLDER"""

import pathlib
import sys

import ezdxf

UNLOADED = 128


def drawing(path, units, measurement, references=()):
    doc = ezdxf.new("R2013")
    doc.header["$INSUNITS"] = units
    doc.header["$MEASUREMENT"] = measurement
    model = doc.modelspace()
    model.add_line((0, 0), (10, 0))
    for name, written, flags in references:
        doc.add_xref_def(written, name, flags=4 | flags)
    return doc, model


def main():
    folder = pathlib.Path(sys.argv[1])
    nested, nested_model = drawing(folder / "nested.dxf", 1, 0)
    nested.saveas(folder / "nested.dxf")
    plate, plate_model = drawing(folder / "plate.dxf", 6, 1, [("Вложенная", "nested.dxf", 0)])
    plate_model.add_blockref("Вложенная", (5, 5))
    plate.saveas(folder / "plate.dxf")
    nets, _ = drawing(folder / "nets.dxf", 4, 0)
    nets.saveas(folder / "nets.dxf")
    parked, _ = drawing(folder / "parked.dxf", 6, 1)
    parked.saveas(folder / "parked.dxf")

    host, model = drawing(folder / "host.dxf", 6, 1, [
        ("Плита", "plate.dxf", 0),
        ("Призрак", "nets.dxf", 0),
        ("Пропавшая", "missing.dxf", 0),
        ("Сети", "nets.dxf", 0),
        ("Отложенная", "parked.dxf", UNLOADED),
    ])
    first = model.add_blockref("Плита", (100, 50, 2),
                               dxfattribs={"xscale": 2, "yscale": 2, "zscale": 2,
                                           "rotation": 30})
    model.add_blockref("Плита", (-500, 0))
    nets_insert = model.add_blockref("Сети", (7, -3), dxfattribs={"xscale": 0.5,
                                                                  "yscale": 0.25})
    model.add_blockref("Пропавшая", (0, 0))
    model.add_blockref("Отложенная", (0, 0))
    host.saveas(folder / "host.dxf")

    for file, insert in (("plate.dxf", first), ("nets.dxf", nets_insert)):
        m = insert.matrix44()
        images = [m.transform(p) for p in ((0, 0, 0), (1, 0, 0), (0, 1, 0), (0, 0, 1))]
        print(folder / file, " ".join(repr(c) for image in images for c in image))


main()
