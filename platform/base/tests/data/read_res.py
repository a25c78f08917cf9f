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
