#!/usr/bin/python3
"""Writes an .xls whose workbook stream is shorter than 4096 bytes, so that the compound file
keeps it in its mini stream, as some writers do (xlwt pads its own stream past that)."""
import struct
import sys

import xlwt

END, FREE, FAT_SECTOR = 0xFFFFFFFE, 0xFFFFFFFF, 0xFFFFFFFD

book = xlwt.Workbook(encoding="utf-8")
sheet = book.add_sheet("Мини")
sheet.write(0, 0, 41340, xlwt.easyxf(num_format_str="YYYY-MM-DD"))
sheet.row(0).set_cell_boolean(1, True)
sheet.write(0, 2, "текст")
stream = book.get_biff_data()
assert len(stream) < 4096

mini = stream + b"\0" * (-len(stream) % 64)
mini_count = len(mini) // 64
mini += b"\0" * (-len(mini) % 512)
mini_sectors = len(mini) // 512
# Sectors: 0 the FAT, 1 the directory, 2 the mini FAT, then the mini stream.
fat = [FAT_SECTOR, END, END] + [4 + i for i in range(mini_sectors - 1)] + [END]
fat += [FREE] * (128 - len(fat))
mini_fat = [i + 1 for i in range(mini_count - 1)] + [END]
mini_fat += [FREE] * (128 - len(mini_fat))


def entry(name, kind, child, start, size):
    encoded = name.encode("utf-16-le") + b"\0\0"
    return (encoded.ljust(64, b"\0") + struct.pack("<HBB", len(encoded), kind, 1)
            + struct.pack("<III", FREE, FREE, child) + b"\0" * 36
            + struct.pack("<IQ", start, size))


directory = (entry("Root Entry", 5, 1, 3, mini_count * 64) + entry("Workbook", 2, FREE, 0, len(stream))
             + b"\0" * 256)
header = (bytes.fromhex("D0CF11E0A1B11AE1") + b"\0" * 16
          + struct.pack("<HHHHH", 0x3E, 3, 0xFFFE, 9, 6) + b"\0" * 6
          + struct.pack("<IIIIIIIII", 0, 1, 1, 0, 4096, 2, 1, END, 0)
          + struct.pack("<I", 0) + struct.pack("<I", FREE) * 108)
with open(sys.argv[1], "wb") as out:
    out.write(header + struct.pack("<128I", *fat) + directory + struct.pack("<128I", *mini_fat) + mini)
