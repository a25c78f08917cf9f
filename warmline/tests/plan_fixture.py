"""Plan objects written with ezdxf as the plug-in stores them, and read back from saved
drawings, for the tests' scripts: imported (a script of another folder puts this file's
folder, KEST_PLAN_FIXTURE's, on sys.path first) or run by a C++ test:

    plan_fixture.py write OUT.dxf DRAWING.json  the drawing the description gives
                                                (write_drawing), its objects' handles
    plan_fixture.py dump DRAWING                the scale, objects and label links as JSON
    plan_fixture.py labels DRAWING              the label links, one JSON object a line
    plan_fixture.py items DRAWING HANDLE APP    an entity's raw data of the application

What an object carries:
- its object code at item 7500 of the application "KEST_WL";
- its map under the kind's own application: the piece count at item tag - 1, the pieces of the
  map's text from item tag on (tag 0 for trace segments, 7000 for the other kinds). The text is
  one element per key in code-point order, `<key type="T">value</key>` and CR LF (an empty
  value as `<key type="T"/>`), "&", "<" and ">" escaped; it is cut into pieces of 128
  characters, their number the length // 128 + 1, so the last piece may be empty;
- a label's link to its object, under the label key: the object's handle at item 1005, the
  label type at 20002, a real at 20003, an integer at 20004 and a point at 20005.

Map values are typed by their Python type: str a string (0), bool or int an integer (1),
float a real (2), a pair a 2D point (3), a triple a 3D point (4). Reals and coordinates are
written with 14 decimals. The drawing format writes control characters as "^" and a letter
and a caret as "^ ", which this module does on writing and undoes on reading.
"""

import json
import math
import os
import sys
import xml.etree.ElementTree as ET

import ezdxf

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..",
                                "platform", "db", "tests"))
from dxf_oracle import caret_decoded  # noqa: E402

OBJECT_MARK = "KEST_WL"
CODE_ITEM = 7500
PIECE_LENGTH = 128
DOCUMENT_DICTIONARY = "KEST_DOCUMENT_PARAMS"
DOCUMENT_RECORD = "KEST_DOCUMENT_DATA"
SCALE_ITEM = 21004

STRING, INTEGER, REAL, POINT2D, POINT3D = range(5)

# The plan kinds: object code to the application of the map and its first item.
KINDS = {
    100: ("WL_TRACE", 0), 101: ("WL_CPNT", 7000), 110: ("WL_MARK", 7000),
    111: ("WL_FIXEDSUPPORT", 7000), 112: ("WL_INTERSECTION", 7000),
    113: ("WL_PCOMPENSATOR", 7000), 114: ("WL_THERMAL_UNIT", 7000),
    115: ("WL_SLSUPPORT", 7000), 116: ("WL_ConsumerPoint", 7000),
    117: ("WL_PUMP_PLANT", 7000), 118: ("WL_SourcePoint", 7000), 119: ("WL_OVERFALL", 7000),
    135: ("WL_CANAL", 7000), 136: ("WL_DRAINAGE", 7000),
}
# The kinds on a profile: a plan drawing registers none of their applications, each is
# registered as its first object is marked.
PROFILE_KINDS = {
    103: ("WL_ProfCharPnt", 2000), 104: ("WL_PROFILE_CONNECTION", 7000),
    108: ("WL_ProfTrace", 2000), 120: ("WL_ProfHouse", 2000),
}
KINDS.update(PROFILE_KINDS)
TRACE, CHAR_POINT, CANAL, DRAINAGE = 100, 101, 135, 136
FIXED_SUPPORT = 111
MARK = 110
CONSUMER_POINT = 116
SOURCE_POINT = 118
INTERSECTION = 112
PUMP_PLANT, OVERFALL = 117, 119
THERMAL_UNIT = 114
COMPENSATOR = 113
SL_SUPPORT = 115
PROF_CONNECT = 104
PROF_TRACE = 108
PROF_HOUSE = 120
# The applications under which labels keep their links to their objects.
LABEL_KEYS = ("WL_TRACE_SEC", "WL_CPNT_NOTE", "WL_BEARING_NOTE", "WL_PCOMPENSATOR_NOTE",
              "WL_TERMALUNIT_NOTE")

LINK_OBJECT_ITEM = 1005
LINK_TYPE_ITEM = 20002
LINK_REAL_ITEM = 20003
LINK_INT_ITEM = 20004
LINK_POINT_ITEM = 20005


def caret_encoded(text):
    out = []
    for ch in text:
        if ch == "^":
            out.append("^ ")
        elif ord(ch) < 32:
            out.append("^" + chr(ord(ch) + 64))
        else:
            out.append(ch)
    return "".join(out)


def _fixed(number):
    return f"{number:.14f}"


def typed(value):
    """The type number and stored text of a map value."""
    if isinstance(value, str):
        return STRING, value
    if isinstance(value, bool):
        return INTEGER, str(int(value))
    if isinstance(value, int):
        return INTEGER, str(value)
    if isinstance(value, float):
        return REAL, _fixed(value)
    if isinstance(value, (tuple, list)) and len(value) == 2:
        return POINT2D, f"{_fixed(value[0])}, {_fixed(value[1])}"
    if isinstance(value, (tuple, list)) and len(value) == 3:
        return POINT3D, " ".join(_fixed(c) for c in value)
    raise TypeError(f"no stored type for {value!r}")


def _escaped(text):
    return text.replace("&", "&amp;").replace("<", "&lt;").replace(">", "&gt;")


def map_text(mapping):
    """The map as the parameter text the core writes."""
    lines = []
    for key in sorted(mapping):
        kind, content = typed(mapping[key])
        if content:
            lines.append(f'<{key} type="{kind}">{_escaped(content)}</{key}>\r\n')
        else:
            lines.append(f'<{key} type="{kind}"/>\r\n')
    return "".join(lines)


def pieces(text):
    count = len(text) // PIECE_LENGTH + 1
    return [text[i * PIECE_LENGTH:(i + 1) * PIECE_LENGTH] for i in range(count)]


def _register(entity, *applications):
    doc = entity.doc
    for application in applications:
        if application not in doc.appids:
            doc.appids.new(application)


def stamp(entity, code):
    """The object code under "KEST_WL"."""
    _register(entity, OBJECT_MARK)
    entity.set_xdata(OBJECT_MARK, [(1070, CODE_ITEM), (1070, code)])


def store_map(entity, key, tag, mapping):
    """The map under the application `key` from item `tag` on, replacing its data."""
    _register(entity, key)
    parts = pieces(map_text(mapping))
    items = [(1070, tag - 1), (1070, len(parts))]
    for number, piece in enumerate(parts):
        items += [(1070, tag + number), (1000, caret_encoded(piece))]
    entity.set_xdata(key, items)


def mark_object(entity, code, key, tag, mapping):
    stamp(entity, code)
    store_map(entity, key, tag, mapping)
    return entity


def mark_kind(entity, code, mapping):
    """The object of a plan kind: its code and its map where the kind keeps it."""
    key, tag = KINDS[code]
    return mark_object(entity, code, key, tag, mapping)


def _items(entity, application):
    """Item number to (group code, value) of an application's data of item pairs."""
    if not entity.has_xdata(application):
        return None
    tags = [(t.code, t.value) for t in entity.get_xdata(application)]
    if len(tags) % 2 or any(code != 1070 for code, _ in tags[0::2]):
        raise ValueError(f"{application}: not pairs of an item number and a value: {tags}")
    return {number: item for (_, number), item in zip(tags[0::2], tags[1::2])}


def object_code(entity):
    items = _items(entity, OBJECT_MARK)
    if items is None or CODE_ITEM not in items:
        return None
    return items[CODE_ITEM][1]


def read_text(entity, key, tag):
    """The joined pieces of the stored map text, or None without the count item."""
    items = _items(entity, key)
    if items is None or tag - 1 not in items:
        return None
    count = items[tag - 1][1]
    parts = []
    for number in range(tag, tag + count):
        if number not in items:
            raise ValueError(f"{key}: piece {number} of {count} is missing")
        code, piece = items[number]
        if code != 1000 or len(caret_decoded(piece)) > PIECE_LENGTH:
            raise ValueError(f"{key}: item {number} is not a piece: {(code, piece)!r}")
        parts.append(caret_decoded(piece))
    return "".join(parts)


def _value(kind, text):
    if kind == STRING:
        return text
    if kind == INTEGER:
        return int(text)
    if kind == REAL:
        return float(text)
    return tuple(float(part.rstrip(",")) for part in text.split())


def parse_map_text(text):
    """The map of a parameter text, values typed as `typed` writes them."""
    root = ET.fromstring("<root>" + text + "</root>")
    return {element.tag: _value(int(element.get("type")), element.text or "") for element in root}


def read_map(entity, key, tag):
    """The stored map of an entity, or None when it has none."""
    text = read_text(entity, key, tag)
    return None if text is None else parse_map_text(text)


def set_scale(doc, denominator):
    """The drawing's scale 1 : denominator in the session's document record."""
    if DOCUMENT_DICTIONARY in doc.rootdict:
        params = doc.rootdict[DOCUMENT_DICTIONARY]
    else:
        params = doc.rootdict.add_new_dict(DOCUMENT_DICTIONARY)
    if DOCUMENT_RECORD not in doc.appids:
        doc.appids.new(DOCUMENT_RECORD)
    params.set_xdata(DOCUMENT_RECORD, [(1070, SCALE_ITEM), (1071, denominator)])


def read_scale(doc):
    if DOCUMENT_DICTIONARY not in doc.rootdict:
        return None
    items = _items(doc.rootdict[DOCUMENT_DICTIONARY], DOCUMENT_RECORD)
    return None if items is None or SCALE_ITEM not in items else items[SCALE_ITEM][1]


def trace_map(laying=0, section="", confirm=0, drainage=0, side=0, step=5.0, offset=150.0,
              wall_side=0, prof_ident="", direction=1):
    return {
        "hm_layout": laying, "hm_sec": section, "hm_sec-dir": direction, "hm_confirm": confirm,
        "hm_isDrainage": drainage, "hm_drainageSide": side, "hm_supsOffset": float(offset),
        "hm_supsStep": float(step), "hm_wallSupsSide": wall_side, "hm_profIdent": prof_ident,
    }


def trace_segment(msp, start, end, laying=0, section="", confirm=0, drainage=0, side=0,
                  step=5.0, offset=150.0, wall_side=0, prof_ident="", direction=1):
    """A trace segment: a line from start to end with the segment's map."""
    line = msp.add_line(tuple(start), tuple(end))
    return mark_kind(line, TRACE,
                     trace_map(laying, section, confirm, drainage, side, step, offset,
                               wall_side, prof_ident, direction))


def ensure_block(doc, name):
    """A block of the name, a small circle with a cross through its centre when the drawing
    lacks it: a pick at its insertion point meets the cross, as a user's click on it would."""
    if name not in doc.blocks:
        block = doc.blocks.new(name)
        block.add_circle((0, 0), 1)
        block.add_line((-1, 0), (1, 0))
        block.add_line((0, -1), (0, 1))
    return doc.blocks.get(name)


def char_point(msp, pos, angle=0.0, block="ВЛ_ХТ", ordinate="", ins_type=0, name=None):
    """A characteristic point: a reference of the block at pos turned by angle (radians), with
    the point's map. The name lives in the point's note, which this writer does not draw: a
    point without a note reads an empty name, so `name` must stay None."""
    if name is not None:
        raise ValueError("the note of a characteristic point is not written here")
    ensure_block(msp.doc, block)
    reference = msp.add_blockref(block, tuple(pos), dxfattribs={"rotation": math.degrees(angle)})
    return mark_kind(reference, CHAR_POINT, {"ordinate": ordinate, "ins-type": ins_type})


def pack_text_map(mapping):
    """A map of texts in one text, "[key][value]..." in key order, an empty text as a blank."""
    return "".join(f"[{key or ' '}][{value or ' '}]" for key, value in sorted(mapping.items()))


def fixed_support(msp, pos, angle=0.0, block="ВЛ_НЕПОДВИЖНАЯ_ОПОРА", ordinate="",
                  support_map=None):
    """A fixed support: a reference of the block at pos turned by angle (radians), with the
    support's map; `support_map` (network to device key) packed, left out when None. Its
    marking lives in its note, which this writer does not draw: it reads back empty."""
    ensure_block(msp.doc, block)
    reference = msp.add_blockref(block, tuple(pos), dxfattribs={"rotation": math.degrees(angle)})
    mapping = {"Ordinate": ordinate}
    if support_map is not None:
        mapping["support_map"] = pack_text_map(support_map)
    return mark_kind(reference, FIXED_SUPPORT, mapping)


def sliding_support(msp, pos, angle=0.0, block="ВЛ_НИЗКАЯ_ОПОРА", ordinate="", height=0.0,
                    name=None):
    """A sliding support: a reference of the block at pos turned by angle (radians), with the
    support's map; its marking under "name" when given (supports stored before it was kept
    there have none)."""
    ensure_block(msp.doc, block)
    reference = msp.add_blockref(block, tuple(pos), dxfattribs={"rotation": math.degrees(angle)})
    mapping = {"ord": ordinate, "height": float(height)}
    if name is not None:
        mapping["name"] = name
    return mark_kind(reference, SL_SUPPORT, mapping)


# The blocks of the two kinds of elevation mark: natural (0) and project (1) levels.
MARK_BLOCKS = {0: "ВЛ_ОТМЕТКА_ЧЕРНАЯ", 1: "ВЛ_ОТМЕТКА_КРАСНАЯ"}


def elevation_mark(msp, pos, level, angle=0.0, group="", mark_type=1, block=None):
    """An elevation mark: a reference of its type's block at (x, y, level) turned by angle
    (radians), with the group and the type in its map; `block` names another block."""
    name = block if block is not None else MARK_BLOCKS[mark_type]
    ensure_block(msp.doc, name)
    reference = msp.add_blockref(name, (pos[0], pos[1], level),
                                 dxfattribs={"rotation": math.degrees(angle)})
    return mark_kind(reference, MARK, {"group": group, "type": mark_type})


def consumer_map(name="", descr="", depth=0.0, height=0.0, sea_mark=0.0, prof_type=1,
                 location=0, construct_height=0.0, construct_depth=0.0, connection_id=-1):
    """The stored map of a consumer connection; the id is kept as signed decimal text."""
    return {
        "name": name, "descr": descr, "dep": float(depth), "h": float(height),
        "sea-mark": float(sea_mark), "prof-type": prof_type, "mark": location,
        "const-h": float(construct_height), "const-d": float(construct_depth),
        "id": str(connection_id),
    }


def consumer_point(msp, pos, angle=0.0, block="ВЛ_ПОДКЛЮЧЕНИЕ_ПОТРЕБИТЕЛЯ", **values):
    """A consumer connection: a reference of the block at pos turned by angle (radians), with
    the map `consumer_map` makes of the values."""
    ensure_block(msp.doc, block)
    reference = msp.add_blockref(block, tuple(pos), dxfattribs={"rotation": math.degrees(angle)})
    return mark_kind(reference, CONSUMER_POINT, consumer_map(**values))


def source_point(msp, pos, angle=0.0, block="ВЛ_ПОДКЛЮЧЕНИЕ_ИСТОЧНИКА", **values):
    """A source connection: the consumer connection's map (`consumer_map`'s keywords) on a
    reference of the source's block, under the source's application."""
    ensure_block(msp.doc, block)
    reference = msp.add_blockref(block, tuple(pos), dxfattribs={"rotation": math.degrees(angle)})
    return mark_kind(reference, SOURCE_POINT, consumer_map(**values))


def intersect_map(kind="Газопровод", name="", diameter=200.0, case_diameter=0.0,
                  distance=2.0, depth=1.5, mark=0.0, profile=1, position=0, in_channel=False):
    """An intersection's stored values, the types as the plug-in keeps them."""
    return {
        "IntersectTypeMapKey": kind, "NameMapKey": name, "DiameterMapKey": float(diameter),
        "DiameterCaseMapKey": float(case_diameter), "MinDistInLightMapKey": float(distance),
        "DepthMapKey": float(depth), "SeaLevelMarkMapKey": float(mark),
        "ProfileTypeMapKey": profile, "DepthHeightMarkMapKey": position,
        "TraceIsInCanal": in_channel,
    }


def intersection(msp, pos, angle=0.0, block="ВЛ_ПЕРЕСЕЧЕНИЕ", **values):
    """An intersection: a reference of the block at pos turned by angle (radians), with the
    intersection's map (intersect_map's keywords)."""
    ensure_block(msp.doc, block)
    reference = msp.add_blockref(block, tuple(pos), dxfattribs={"rotation": math.degrees(angle)})
    return mark_kind(reference, INTERSECTION, intersect_map(**values))


def pump_plant_map(name="", ordinate="", supply=0.0, back=0.0):
    """A pump station's stored values: its name, ordinate text and heads."""
    return {"name": name, "Ordinate": ordinate, "PodPress": float(supply),
            "ObrPress": float(back)}


def overfall_map(height=1.0, up=True):
    """A drop's stored values: its height and whether the pipes go up."""
    return {"Height": float(height), "Dir": bool(up)}


def _point_block(msp, code, block, pos, angle, scale, mapping):
    ensure_block(msp.doc, block)
    reference = msp.add_blockref(block, tuple(pos), dxfattribs={
        "rotation": math.degrees(angle), "xscale": scale, "yscale": scale, "zscale": scale})
    return mark_kind(reference, code, mapping)


def pump_plant(msp, pos, angle=0.0, scale=1.0, block="ВЛ_НАСОСНАЯ_СТАНЦИЯ", without=(),
               **values):
    """A pump station: a reference of the block at pos turned by angle (radians), with the
    station's map (pump_plant_map's keywords) less the keys named in without."""
    mapping = {k: v for k, v in pump_plant_map(**values).items() if k not in without}
    return _point_block(msp, PUMP_PLANT, block, pos, angle, scale, mapping)


def overfall(msp, pos, angle=0.0, scale=1.0, block="ВЛ_ПЕРЕПАД", **values):
    """A drop: a reference of the block at pos turned by angle (radians), with the drop's map
    (overfall_map's keywords)."""
    return _point_block(msp, OVERFALL, block, pos, angle, scale, overfall_map(**values))


def thermal_unit_map(ordinate="", unit_type=2, construction=0, state=1, series="", form=0,
                     placement=0, manhole=""):
    """The extended data of a thermal unit: type 1 pavilion, 2 chamber; form 0 round, 1
    rectangular; state 0 existing, 1 projected."""
    return {"Ordinate": ordinate, "Type": unit_type, "Constr": construction, "State": state,
            "Serija": series, "Form": form, "Place": placement, "ManHole": manhole}


def thermal_unit(msp, pos, angle=0.0, scale=(1.0, 1.0), block="ВЛ_КАМЕРА_КРУГЛАЯ", **fields):
    """A thermal unit: a reference of its block at pos, turned by angle (radians) and scaled to
    its size in drawing units, with the unit's map; its marking lives in its label, which this
    writer does not draw."""
    ensure_block(msp.doc, block)
    reference = msp.add_blockref(block, tuple(pos), dxfattribs={
        "rotation": math.degrees(angle), "xscale": scale[0], "yscale": scale[1]})
    return mark_kind(reference, THERMAL_UNIT, thermal_unit_map(**fields))


# Where the platform keeps a dynamic block's real properties: an xrecord of the block record's
# extension dictionary, per property its name, read-only flag, default, no allowed values and
# no moved entities.
DYNAMIC_PROPERTIES = "KEST_DYNAMIC_PROPERTIES"

# The compensator blocks by type (0 U-shaped, 1 bellows) and, for a loop, side.
COMPENSATOR_BLOCKS = {0: "ВЛ_ПКОМПЕНСАТОР_ВЛЕВО", 1: "ВЛ_ПКОМПЕНСАТОР_ВВЕРХ",
                      2: "ВЛ_ПКОМПЕНСАТОР_ВПРАВО", 3: "ВЛ_ПКОМПЕНСАТОР_ВНИЗ"}
BELLOWS_BLOCK = "ВЛ_СКОМПЕНСАТОР"


def dynamic_block(doc, name, properties):
    """A block of the name (a small circle) whose real properties have the defaults given
    ({name: value}); a block already there keeps what it has."""
    if name in doc.blocks:
        return doc.blocks.get(name)
    block = ensure_block(doc, name)
    groups = []
    for key, default in properties.items():
        groups += [(1, key), (290, 0), (40, float(default)), (92, 0), (93, 0), (14, (0, 0, 0))]
    record = block.block_record
    dictionary = record.new_extension_dict()
    dictionary.add_xrecord(DYNAMIC_PROPERTIES).reset(groups)
    return block


def compensator_map(ordinate="", ins_type=0, side=0, height=0.0, add_data=None, length=None):
    """A compensator's extended data: type 0 U-shaped, 1 bellows; side 0 left, 1 up, 2 right,
    3 down; the reach in metres; `add_data` packed, left out when None; a bellows' `length`
    in metres, left out when None."""
    mapping = {"Ordinate": ordinate, "InsType": ins_type, "JackSide": side,
               "Высота": float(height)}
    if add_data is not None:
        mapping["AddData"] = pack_text_map(add_data)
    if length is not None:
        mapping["Длина"] = float(length)
    return mapping


def compensator(msp, pos, angle=0.0, sizes=None, **values):
    """A compensator: a reference at pos turned by angle (radians) of its type's and side's
    dynamic block, whose defaults are the sizes in drawing units ({"Ширина": w, "Высота": h}
    for a loop; the bellows' "bugFix" of its own), with the map compensator_map makes of the
    values. Its marking lives in its note, which this writer does not draw."""
    bellows = values.get("ins_type", 0) == 1
    name = BELLOWS_BLOCK if bellows else COMPENSATOR_BLOCKS[values.get("side", 0)]
    dynamic_block(msp.doc, name, {"bugFix": 1.0} if bellows else (sizes or {"Ширина": 2.0}))
    reference = msp.add_blockref(name, tuple(pos), dxfattribs={"rotation": math.degrees(angle)})
    return mark_kind(reference, COMPENSATOR, compensator_map(**values))


def _owned_outline(msp, kind, trace, points):
    outline = msp.add_lwpolyline([tuple(p) for p in points])
    owner = trace.dxf.handle.upper() if trace is not None else ""
    return mark_kind(outline, kind, {"trace": owner})


def canal(msp, trace, points):
    """A channel outline of the trace segment's line (None for no owner)."""
    return _owned_outline(msp, CANAL, trace, points)


def drainage(msp, trace, points):
    """A drainage line of the trace segment's line (None for no owner)."""
    return _owned_outline(msp, DRAINAGE, trace, points)


def label_link(label, key):
    """The link a label keeps under the label key: object handle, type, real, integer, point;
    None when the label has none."""
    items = _items(label, key)
    if items is None or LINK_OBJECT_ITEM not in items:
        return None

    def value(number, default):
        return items[number][1] if number in items else default

    point = value(LINK_POINT_ITEM, (0.0, 0.0, 0.0))
    return {
        "object": items[LINK_OBJECT_ITEM][1].upper(), "type": value(LINK_TYPE_ITEM, None),
        "real": value(LINK_REAL_ITEM, 0.0), "int": value(LINK_INT_ITEM, 0),
        "point": tuple(point),
    }


def link_label(label, key, target, label_type, real=0.0, integer=0, point=(0.0, 0.0, 0.0)):
    """Links the label entity to its object's entity under the label key."""
    _register(label, key)
    label.set_xdata(key, [
        (1070, LINK_OBJECT_ITEM), (1005, target.dxf.handle), (1070, LINK_TYPE_ITEM),
        (1070, label_type), (1070, LINK_REAL_ITEM), (1040, float(real)),
        (1070, LINK_INT_ITEM), (1070, integer), (1070, LINK_POINT_ITEM),
        (1010, tuple(float(c) for c in point)),
    ])
    return label


def labels_of(msp, key, handle):
    """The entities of model space whose link under the key names the object's handle."""
    return [e for e in msp if (label_link(e, key) or {}).get("object") == handle.upper()]


def label_text(label):
    """What a label reads: a text's or multiline text's plain text, else the texts (group 1)
    of a note entity of the plug-in's own, joined by "|"."""
    if label.dxftype() == "MTEXT":
        return label.plain_text()
    if label.dxftype() == "TEXT":
        return label.dxf.text
    return "|".join(tag.value for sub in label.xtags.subclasses for tag in sub if tag.code == 1)


def objects(msp, code):
    """The entities of model space that carry the object code, in drawing order."""
    return [e for e in msp if object_code(e) == code]


def placement(block):
    """A block reference's insertion point, rotation and scale, rounded for a printout."""
    return {"x": round(block.dxf.insert.x, 9), "y": round(block.dxf.insert.y, 9),
            "rotation": round(block.dxf.rotation, 9),
            "scale": [round(block.dxf.xscale, 9), round(block.dxf.yscale, 9)]}


def first_segment_ends(msp):
    """The start and end, in the plane, of the drawing's first trace segment."""
    segment = objects(msp, TRACE)[0]
    return tuple(segment.dxf.start)[:2], tuple(segment.dxf.end)[:2]


def angle_difference(a, b):
    """How far apart two directions in degrees are, at most half a turn."""
    return abs((a - b + 180.0) % 360.0 - 180.0)


def new_plan(version="R2013"):
    doc = ezdxf.new(version)
    plan_kinds = (key for code, (key, _) in KINDS.items() if code not in PROFILE_KINDS)
    for application in (OBJECT_MARK, *plan_kinds):
        doc.appids.new(application)
    return doc


def write_drawing(out, description):
    """Writes the drawing a description gives and returns the handles of its objects.

    description: {"scale": N (optional), "objects": [{"entity": "line" | "polyline" | "insert" |
    "text" | "circle", "points": [[x, y], ...], "block": name and "angle": radians for an
    insert, "text" for a text, "radius" for a circle; for a plan object "code": object code, "map": {key: value}, and "key" and "tag"
    for a kind of no plan kind's; for a label "label": {"key": label key, "of": the index of
    its object among the objects before it, "type", and optionally "real", "int", "point"}}]}.
    """
    doc = new_plan()
    msp = doc.modelspace()
    if "scale" in description:
        set_scale(doc, description["scale"])
    entities = []
    for item in description["objects"]:
        points = [tuple(p) for p in item["points"]]
        if item["entity"] == "line":
            entity = msp.add_line(points[0], points[1])
        elif item["entity"] == "polyline":
            entity = msp.add_lwpolyline(points)
        elif item["entity"] == "text":
            entity = msp.add_text(item["text"], dxfattribs={"insert": points[0]})
        elif item["entity"] == "circle":
            entity = msp.add_circle(points[0], item["radius"])
        else:
            ensure_block(doc, item["block"])
            entity = msp.add_blockref(
                item["block"], points[0],
                dxfattribs={"rotation": math.degrees(item.get("angle", 0.0))})
        if "code" in item:
            key, tag = KINDS.get(item["code"], (None, None))
            mark_object(entity, item["code"], item.get("key", key), item.get("tag", tag),
                        item["map"])
        if "label" in item:
            link = item["label"]
            link_label(entity, link["key"], entities[link["of"]], link["type"],
                       link.get("real", 0.0), link.get("int", 0),
                       link.get("point", (0.0, 0.0, 0.0)))
        entities.append(entity)
    doc.saveas(out)
    return [entity.dxf.handle for entity in entities]


def dump(path):
    """What a drawing holds of the plan kinds: the scale, each object (handle, code, entity
    type, map) and each label link, in drawing order."""
    doc = ezdxf.readfile(path)
    found = {"scale": read_scale(doc), "objects": [], "labels": []}
    for entity in doc.modelspace():
        code = object_code(entity)
        if code is not None:
            key, tag = KINDS.get(code, (None, None))
            found["objects"].append({
                "handle": entity.dxf.handle, "code": code, "entity": entity.dxftype(),
                "map": read_map(entity, key, tag) if key else None})
        for key in LABEL_KEYS:
            link = label_link(entity, key)
            if link is not None:
                found["labels"].append({"handle": entity.dxf.handle, "key": key, **link})
    return found


def main(arguments):
    if arguments[:1] == ["write"] and len(arguments) == 3:
        with open(arguments[2], encoding="utf-8") as f:
            for handle in write_drawing(arguments[1], json.load(f)):
                print(handle)
        return 0
    if arguments[:1] == ["dump"] and len(arguments) == 2:
        print(json.dumps(dump(arguments[1]), ensure_ascii=False, sort_keys=True, indent=1))
        return 0
    if arguments[:1] == ["labels"] and len(arguments) == 2:
        for link in dump(arguments[1])["labels"]:
            print(json.dumps(link, ensure_ascii=False, sort_keys=True))
        return 0
    if arguments[:1] == ["items"] and len(arguments) == 4:
        entity = ezdxf.readfile(arguments[1]).entitydb[arguments[2]]
        tags = [[t.code, t.value] for t in entity.get_xdata(arguments[3])]
        print(json.dumps(tags, ensure_ascii=False))
        return 0
    print("usage: plan_fixture.py write OUT.dxf DRAWING.json | dump DRAWING | labels DRAWING"
          " | items DRAWING HANDLE APPLICATION", file=sys.stderr)
    return 2


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))


# The profile trace's segment map; the trace is a two-vertex polyline on a profile frame.
def prof_trace_map(laying=0, section="", direction=1, drainage=0, side=0, wall_side=0,
                   channel=0.0, prof_ident=""):
    return {
        "hm_layout": laying, "hm_sec": section, "hm_sec-dir": direction,
        "hm_isDrainage": drainage, "hm_drainageSide": side, "hm_wallSupsSide": wall_side,
        "hm_ChanalDepth": float(channel), "hm_profIdent": prof_ident, "mark": "Marking",
    }


def prof_trace(msp, start, end, **segment):
    """A profile trace between two drawing points with the segment's map."""
    polyline = msp.add_lwpolyline([tuple(start), tuple(end)])
    return mark_kind(polyline, PROF_TRACE, prof_trace_map(**segment))


def prof_house_map(name="", depth=0.0, height=0.0, sea_mark=0.0, prof_type=1, mark=0,
                   construct_height=0.0, construct_depth=0.0, connected=-1, source=0):
    """A consumer building's map; the connected object's id is decimal text."""
    return {
        "name": name, "COORD": (0.0, 0.0), "dep": float(depth), "h": float(height),
        "sea-mark": float(sea_mark), "prof-type": prof_type, "mark": mark,
        "const-h": float(construct_height), "const-d": float(construct_depth),
        "id": "%d" % connected, "source": source,
    }
