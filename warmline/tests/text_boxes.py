"""The texts of a drawing's model space by the boxes ezdxf gives them, and the pairs of them
that run over each other."""

from ezdxf import bbox


def text_boxes(msp):
    """(text, box) of every TEXT, MTEXT and block attribute that has extents."""
    boxes = []
    for entity in msp.query("TEXT MTEXT INSERT"):
        for text in entity.attribs if entity.dxftype() == "INSERT" else [entity]:
            box = bbox.extents([text])
            if box.has_data:
                boxes.append((text.plain_text() if text.dxftype() == "MTEXT" else text.dxf.text,
                              box))
    return boxes


def overlapping(boxes):
    """The pairs of texts whose boxes share more than a touch. Two equal texts on one box read
    as one: a drop's depths, equal on both sides, stand one on the other."""
    shown = {(text, round(box.extmin.x, 6), round(box.extmin.y, 6)): box for text, box in boxes}
    items = list(shown.items())
    pairs = []
    for i, ((a, *_), one) in enumerate(items):
        for (b, *_), other in items[i + 1:]:
            across = min(one.extmax.x, other.extmax.x) - max(one.extmin.x, other.extmin.x)
            up = min(one.extmax.y, other.extmax.y) - max(one.extmin.y, other.extmin.y)
            if across > 1e-6 and up > 1e-6:
                pairs.append((a, b))
    return pairs
