"""A drawing with a body that ezdxf makes of a mesh: a 2 by 3 by 4 box from (1, 1, 1).

    mesh_solid.py TARGET [KIND [VERSION]]    KIND 3DSOLID (the default) or BODY, VERSION R2000
                                             (the default) or a later one
"""

import sys

import ezdxf
from ezdxf.acis import api as acis
from ezdxf.render import forms


def main(target, kind="3DSOLID", version="R2000"):
    doc = ezdxf.new(version)
    box = forms.cube().scale(2, 3, 4).translate(2, 2.5, 3)
    space = doc.modelspace()
    body = space.add_body() if kind == "BODY" else space.add_3dsolid()
    acis.export_dxf(body, [acis.body_from_mesh(box)])
    doc.saveas(target)


if __name__ == "__main__":
    main(*sys.argv[1:])
