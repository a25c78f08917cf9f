"""A plan whose document records are damaged, for the script tests of the plug-in's load.

    document_records_plan.py dangling OUT.dxf
        the document dictionary's entry in the named-objects dictionary points to a handle
        no object has, so the records of scale 1:2000 it held cannot be reached
    document_records_plan.py zero-scale OUT.dxf
        the document record holds a scale of 0
    document_records_plan.py inspect DRAWING.dxf
        the number of errors ezdxf's audit finds, then the scale record ("none" without one)
"""

import sys

import ezdxf

DICTIONARY = "KEST_DOCUMENT_PARAMS"
RECORD = "KEST_DOCUMENT_DATA"
SCALE_TAG = 21004
# A handle above every one ezdxf gives a drawing this small.
NOWHERE = "FFFF1"


def plan_with_scale(scale):
    doc = ezdxf.new("R2018")
    doc.modelspace().add_line((0, 0), (100, 0))
    doc.appids.new(RECORD)
    params = doc.rootdict.add_new_dict(DICTIONARY)
    params.set_xdata(RECORD, [(1070, SCALE_TAG), (1071, scale)])
    return doc, params.dxf.handle


def dangling(out):
    doc, handle = plan_with_scale(2000)
    doc.saveas(out)
    with open(out, encoding="utf-8") as f:
        lines = f.read().split("\n")
    # The entry's pointer follows its key: group 350, then the handle.
    at = lines.index(DICTIONARY)
    assert lines[at + 1].strip() == "350" and lines[at + 2].strip() == handle
    lines[at + 2] = NOWHERE
    with open(out, "w", encoding="utf-8") as f:
        f.write("\n".join(lines))


def zero_scale(out):
    plan_with_scale(0)[0].saveas(out)


def inspect(path):
    doc = ezdxf.readfile(path)
    errors = len(doc.audit().errors)
    params = doc.rootdict.get(DICTIONARY)
    scale = "none"
    if params is not None and params.has_xdata(RECORD):
        tags = list(params.get_xdata(RECORD))
        for tag, value in zip(tags, tags[1:]):
            if tag == (1070, SCALE_TAG):
                scale = str(value.value)
    print(errors, scale)


if __name__ == "__main__":
    {"dangling": dangling, "zero-scale": zero_scale, "inspect": inspect}[sys.argv[1]](sys.argv[2])
