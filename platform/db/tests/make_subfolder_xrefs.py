"""Writes a host drawing whose external references name drawings in folders below it, as
drawings made on Windows and moved to another disk name them: "Plan" as
"подложки\\план.dxf", which names "Node" as "детали\\узел.dxf" below its own folder; "Sub"
as "sub/plan.dxf", with a decoy "plan.dxf" beside the host; "Shared" as "lib\\shared.dxf",
found below the support folder "support"; and "Gone" as "sub\\нет.dxf", which is nowhere.
Each found drawing defines a block named after it.

    make_subfolder_xrefs.py FOLDER"""

import pathlib
import sys

import ezdxf


def drawing(path, block, references):
    path.parent.mkdir(parents=True, exist_ok=True)
    doc = ezdxf.new("R2013")
    model = doc.modelspace()
    if block:
        doc.blocks.new(block).add_line((0, 0), (1, 1))
        model.add_blockref(block, (0, 0))
    for name, written in references:
        doc.add_xref_def(written, name, flags=20)
        model.add_blockref(name, (0, 0))
    doc.saveas(path)


def main():
    folder = pathlib.Path(sys.argv[1])
    drawing(folder / "подложки" / "детали" / "узел.dxf", "Узел", [])
    drawing(folder / "подложки" / "план.dxf", "Опора", [("Node", "детали\\узел.dxf")])
    drawing(folder / "sub" / "plan.dxf", "Valve", [])
    drawing(folder / "plan.dxf", "Decoy", [])
    drawing(folder / "support" / "lib" / "shared.dxf", "Shared", [])
    drawing(folder / "host.dxf", None, [
        ("Plan", "подложки\\план.dxf"),
        ("Sub", "sub/plan.dxf"),
        ("Shared", "lib\\shared.dxf"),
        ("Gone", "sub\\нет.dxf"),
    ])


main()
