"""Writes, in the folder "Чертежи" of FOLDER, the drawing "План.dxf" whose external
reference "Подоснова" names "Подоснова.dxf" beside it, and that drawing.

    make_named_xref.py FOLDER"""

import pathlib
import sys

import ezdxf


def main():
    folder = pathlib.Path(sys.argv[1]) / "Чертежи"
    folder.mkdir(exist_ok=True)
    ezdxf.new("R2013").saveas(folder / "Подоснова.dxf")
    host = ezdxf.new("R2013")
    host.add_xref_def("Подоснова.dxf", "Подоснова", flags=20)
    host.modelspace().add_blockref("Подоснова", (0, 0))
    host.saveas(folder / "План.dxf")


if __name__ == "__main__":
    main()
