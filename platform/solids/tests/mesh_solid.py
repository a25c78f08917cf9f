"""A drawing with a 3DSOLID that ezdxf makes of a mesh: a 2 by 3 by 4 box from (1, 1, 1).

    mesh_solid.py TARGET
"""

import sys

import ezdxf
from ezdxf.acis import api as acis
from ezdxf.render import forms


def main(target):
    doc = ezdxf.new("R2000")
    box = forms.cube().scale(2, 3, 4).translate(2, 2.5, 3)
    solid = doc.modelspace().add_3dsolid()
    acis.export_dxf(solid, [acis.body_from_mesh(box)])
    doc.saveas(target)


if __name__ == "__main__":
    main(sys.argv[1])
