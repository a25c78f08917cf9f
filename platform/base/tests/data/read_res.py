#!/usr/bin/python3
"""An independent reading of a binary resource file (.res), line by line as the tests compare.

The layout is the documented one: each entry is DataSize, HeaderSize, TYPE, NAME (0xFFFF and an
ordinal, or a zero-terminated UTF-16 text), DWORD padding, DataVersion, MemoryFlags, LanguageId,
Version, Characteristics, then the data, padded to a DWORD.
"""
import struct
import sys


def sz_or_ord(data, at):
    if data[at:at + 2] == b"\xff\xff":
        return str(struct.unpack_from("<H", data, at + 2)[0]), at + 4
    end = at
    while data[end:end + 2] != b"\0\0":
        end += 2
    return '"' + data[at:end].decode("utf-16-le") + '"', end + 2


def align(at):
    return (at + 3) // 4 * 4


def strings(block, data):
    first = (int(block) - 1) * 16
    at = 0
    for index in range(16):
        count = struct.unpack_from("<H", data, at)[0]
        at += 2
        if count:
            yield f"string {first + index} {data[at:at + count * 2].decode('utf-16-le')}"
        at += count * 2


def node(data, at):
    length, value_length, kind = struct.unpack_from("<HHH", data, at)
    key, after = sz_or_ord(data, at + 6)
    value_at = align(after)
    value_size = value_length * 2 if kind == 1 else value_length
    children_at = align(value_at + value_size)
    return key.strip('"'), data[value_at:value_at + value_size], kind, children_at, at + length


def children(data, start, end):
    at = start
    while at < end:
        found = node(data, at)
        yield found
        at = align(found[4])


def version(data):
    key, value, _, start, end = node(data, 0)
    fixed = struct.unpack_from("<13I", value)
    yield "version %d.%d.%d.%d product %d.%d.%d.%d" % (
        fixed[2] >> 16, fixed[2] & 0xFFFF, fixed[3] >> 16, fixed[3] & 0xFFFF,
        fixed[4] >> 16, fixed[4] & 0xFFFF, fixed[5] >> 16, fixed[5] & 0xFFFF)
    for block, _, _, block_start, block_end in children(data, start, end):
        for table, value, _, table_start, table_end in children(data, block_start, block_end):
            if block == "StringFileInfo":
                for name, text, _, _, _ in children(data, table_start, table_end):
                    yield f"text {table} {name} " + text.decode("utf-16-le").split("\0")[0]
            elif table == "Translation":
                for i in range(0, len(value), 4):
                    yield "translation %04x %04x" % struct.unpack_from("<HH", value, i)


CLASSES = {0x80: "Button", 0x81: "Edit", 0x82: "Static", 0x83: "ListBox", 0x84: "ScrollBar",
           0x85: "ComboBox"}


def sz_or_ord_raw(data, at):
    """A text, or 0xFFFF and an ordinal, as (ordinal or None, text, next offset)."""
    if data[at:at + 2] == b"\xff\xff":
        return struct.unpack_from("<H", data, at + 2)[0], "", at + 4
    end = at
    while data[end:end + 2] != b"\0\0":
        end += 2
    return None, data[at:end].decode("utf-16-le"), end + 2


def dialog(data):
    """DLGTEMPLATEEX or DLGTEMPLATE, then each DLGITEMTEMPLATE(EX), DWORD-aligned."""
    version, signature = struct.unpack_from("<HH", data, 0)
    extended = version == 1 and signature == 0xFFFF
    if extended:
        help_id, ex_style, style, count, x, y, cx, cy = struct.unpack_from("<IIIHhhhh", data, 4)
        at = 26
    else:
        style, ex_style, count, x, y, cx, cy = struct.unpack_from("<IIHhhhh", data, 0)
        help_id, at = 0, 18
    menu, menu_text, at = sz_or_ord_raw(data, at)
    klass, klass_text, at = sz_or_ord_raw(data, at)
    _, caption, at = sz_or_ord_raw(data, at)
    font = ""
    if style & 0x40:
        point = struct.unpack_from("<H", data, at)[0]
        at += 2
        weight = italic = charset = 0
        if extended:
            weight, italic, charset = struct.unpack_from("<HBB", data, at)
            at += 4
        _, face, at = sz_or_ord_raw(data, at)
        font = f"{point} {weight} {italic} {charset} {face}"
    yield (f"dialog ex {int(extended)} style {style:08x} exstyle {ex_style:08x} help {help_id} "
           f"at {x},{y} size {cx},{cy} menu {menu or 0}{menu_text} class {klass or 0}{klass_text} "
           f"caption {caption} font {font}")
    for _ in range(count):
        at = align(at)
        if extended:
            help_id, ex_style, style, x, y, cx, cy, ident = struct.unpack_from("<IIIhhhhI", data, at)
            at += 24
        else:
            style, ex_style, x, y, cx, cy, ident = struct.unpack_from("<IIhhhhH", data, at)
            help_id = 0
            at += 18
        klass, klass_text, at = sz_or_ord_raw(data, at)
        title, title_text, at = sz_or_ord_raw(data, at)
        extra = struct.unpack_from("<H", data, at)[0]
        at += 2 + extra
        name = CLASSES.get(klass, f"#{klass}") if klass is not None else klass_text
        text = f"#{title}" if title is not None else title_text
        yield (f"item {ident} class {name} style {style:08x} exstyle {ex_style:08x} "
               f"help {help_id} at {x},{y} size {cx},{cy} text {text}")


def menu_items(data, at, depth, extended):
    """MENUITEMTEMPLATEs or MENUEX_TEMPLATE_ITEMs down to the one marked last (0x80)."""
    while True:
        if extended:
            kind, state, ident, info = struct.unpack_from("<IIIH", data, at)
            _, text, at = sz_or_ord_raw(data, at + 14)
            at = align(at)
            popup, last = info & 0x01, info & 0x80
            separator, grayed, checked = kind & 0x800, state & 0x3, state & 0x8
        else:
            flags = struct.unpack_from("<H", data, at)[0]
            at += 2
            popup, last = flags & 0x10, flags & 0x80
            ident = 0
            if not popup:
                ident = struct.unpack_from("<H", data, at)[0]
                at += 2
            _, text, at = sz_or_ord_raw(data, at)
            grayed, checked = flags & 0x1, flags & 0x8
            separator = not popup and ident == 0 and text == ""
        yield (f"menuitem {depth} popup {int(bool(popup))} separator {int(bool(separator))} "
               f"grayed {int(bool(grayed))} checked {int(bool(checked))} id {ident} text {text}")
        if popup:
            if extended:
                at += 4  # help id
            at = yield from menu_items(data, at, depth + 1, extended)
        if last:
            return at


def menu(data):
    version, offset = struct.unpack_from("<HH", data, 0)
    yield f"menu ex {version}"
    yield from menu_items(data, 4 + offset, 0, version == 1)


def main(path):
    data = open(path, "rb").read()
    at = 0
    while at < len(data):
        size, header = struct.unpack_from("<II", data, at)
        kind, after = sz_or_ord(data, at + 8)
        name, after = sz_or_ord(data, after)
        _, _, language, _, _ = struct.unpack_from("<IHHII", data, align(after))
        body = data[at + header:at + header + size]
        if size or kind != "0" or name != "0":
            print(f"entry {kind} {name} {language:04x} {size}")
            if kind == "6":
                print("\n".join(strings(name, body)))
            elif kind == "5":
                print("\n".join(dialog(body)))
            elif kind == "4":
                print("\n".join(menu(body)))
            elif kind == "16":
                print("\n".join(version(body)))
            elif kind == "14":
                reserved, kind_of_group, count = struct.unpack_from("<HHH", body)
                for i in range(count):
                    width, height, _, _, _, bits, size_of, ordinal = struct.unpack_from(
                        "<BBBBHHIH", body, 6 + 14 * i)
                    print(f"icon {width}x{height} {bits} bits {size_of} bytes in {ordinal}")
        at = align(at + header + size)


main(sys.argv[1])
