"""Independent reading of the extended data of placed devices.

    xdata_oracle.py show DRAWING
        prints the extended data of every INSERT in model space, one line per application:
        the handle, the application name and its values, in order, separated by tabs.
    xdata_oracle.py places DRAWING
        prints every INSERT of model space, one line each: the handle, the block name, the
        insertion point's x and y, the rotation in degrees and the x scale, "%.4f", then per
        attribute "tag|text|invisible" (1 or 0), by tabs.
    xdata_oracle.py copy DRAWING OUT
        copies every INSERT of model space with its extended data, as the drawing program's
        COPY does (a new handle, the data as it was), and saves the drawing as OUT.
"""
import sys

import ezdxf


def inserts(doc):
    return [entity for entity in doc.modelspace() if entity.dxftype() == "INSERT"]


def show(path):
    doc = ezdxf.readfile(path)
    for insert in inserts(doc):
        names = list(insert.xdata.data) if insert.xdata is not None else []
        for name in names:
            values = [str(value) for _, value in insert.get_xdata(name)]
            print("\t".join([insert.dxf.handle, name] + values))


def places(path):
    doc = ezdxf.readfile(path)
    for insert in inserts(doc):
        numbers = [insert.dxf.insert.x, insert.dxf.insert.y, insert.dxf.rotation,
                   insert.dxf.xscale]
        attributes = ["%s|%s|%d" % (a.dxf.tag, a.dxf.text, a.dxf.flags & 1) for a in insert.attribs]
        print("\t".join([insert.dxf.handle, insert.dxf.name] + ["%.4f" % n for n in numbers] +
                        attributes))


def copy(path, out):
    doc = ezdxf.readfile(path)
    space = doc.modelspace()
    for insert in inserts(doc):
        space.add_entity(insert.copy())
    doc.saveas(out)


if __name__ == "__main__":
    if sys.argv[1] == "show":
        show(sys.argv[2])
    elif sys.argv[1] == "places":
        places(sys.argv[2])
    elif sys.argv[1] == "copy":
        copy(sys.argv[2], sys.argv[3])
    else:
        sys.exit("unknown command " + sys.argv[1])
