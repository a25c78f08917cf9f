"""Trace segments as the plug-in stores them, for drawings written with ezdxf.

A segment is a LINE with its object code 100 at item 7500 of "KEST_WL" and its parameter map
under "WL_TRACE": the piece count at item -1, then the pieces of the map's text (one
`<key type="N">value</key>` and CR LF per entry, in key order, cut every 128 characters) at
items 0, 1, ... A map written by `mark_trace` reads back as a segment of the given values.
"""
import re

# Type numbers of the stored text.
STR, INT, DBL = 0, 1, 2

PIECE = 128


def trace_map(laying=0, section="", confirm=False, drainage=False, drainage_side=1,
              supports_offset=150.0, supports_step=5.0, wall_side=0, profiles=None,
              section_dir=True):
    """The stored map: key -> (type, text). `profiles` maps profile names to marks 0, 1, 2."""
    marks = "".join(f"{name}#{mark};" for name, mark in sorted((profiles or {}).items()))
    return {
        "hm_confirm": (INT, str(int(confirm))),
        "hm_drainageSide": (INT, str(drainage_side)),
        "hm_isDrainage": (INT, str(int(drainage))),
        "hm_layout": (INT, str(laying)),
        "hm_profIdent": (STR, marks),
        "hm_sec": (STR, section),
        "hm_sec-dir": (INT, str(int(section_dir))),
        "hm_supsOffset": (DBL, f"{supports_offset:.14f}"),
        "hm_supsStep": (DBL, f"{supports_step:.14f}"),
        "hm_wallSupsSide": (INT, str(wall_side)),
    }


def escaped(text):
    return text.replace("&", "&amp;").replace("<", "&lt;").replace(">", "&gt;")


def map_text(values):
    text = ""
    for key in sorted(values):
        kind, content = values[key]
        text += f'<{key} type="{kind}"/>\r\n' if content == "" else \
            f'<{key} type="{kind}">{escaped(content)}</{key}>\r\n'
    return text


def pieces(text):
    return [text[i * PIECE:(i + 1) * PIECE] for i in range(len(text) // PIECE + 1)]


def caret_encoded(text):
    # The drawing format writes control characters as ^ and a letter, a caret as "^ ".
    return "".join("^ " if c == "^" else "^" + chr(ord(c) + 64) if ord(c) < 32 else c
                   for c in text)


def caret_decoded(text):
    out, i = [], 0
    while i < len(text):
        if text[i] == "^" and i + 1 < len(text):
            out.append("^" if text[i + 1] == " " else chr(ord(text[i + 1]) - 64))
            i += 2
        else:
            out.append(text[i])
            i += 1
    return "".join(out)


def register(doc):
    for app in ("KEST_WL", "WL_TRACE"):
        if app not in doc.appids:
            doc.appids.new(app)


def mark_trace(line, drop=(), **values):
    """Marks the line as a segment; the keys in `drop` are left out of its map."""
    stored = {k: v for k, v in trace_map(**values).items() if k not in drop}
    parts = pieces(map_text(stored))
    items = [(1070, -1), (1070, len(parts))]
    for number, part in enumerate(parts):
        items += [(1070, number), (1000, caret_encoded(part))]
    line.set_xdata("KEST_WL", [(1070, 7500), (1070, 100)])
    line.set_xdata("WL_TRACE", items)


def read_trace(entity):
    """The stored map of a segment (key -> text), or None without one."""
    if not entity.has_xdata("WL_TRACE"):
        return None
    tags = [t.value for t in entity.get_xdata("WL_TRACE")]
    items = dict(zip(tags[0::2], tags[1::2]))
    count = items.get(-1)
    if count is None:
        return None
    text = "".join(caret_decoded(items.get(i, "")) for i in range(count))
    return {m.group(1): m.group(3) or "" for m in
            re.finditer(r'<([^ >]+) type="(\d+)"(?:/>|>(.*?)</\1>)', text, re.S)}
