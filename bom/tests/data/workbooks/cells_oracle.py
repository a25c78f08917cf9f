#!/usr/bin/python3
"""Every cell of a workbook's sheets as python3-xlrd reads it, written as the catalogue's file
parser gives cell texts: numbers with up to 8 decimals, trailing zeros and point cut.

    cells_oracle.py WORKBOOK
        one record per cell: sheet, row and column (from 1) and the text, fields ending in
        0x1F and records in 0x1E.
"""
import sys

import xlrd


def text_of(cell):
    if cell.ctype == xlrd.XL_CELL_NUMBER:
        return ("%.8f" % cell.value).rstrip("0").rstrip(".")
    if cell.ctype in (xlrd.XL_CELL_EMPTY, xlrd.XL_CELL_BLANK):
        return ""
    return str(cell.value)


book = xlrd.open_workbook(sys.argv[1])
out = sys.stdout.buffer
for index in range(book.nsheets):
    sheet = book.sheet_by_index(index)
    for row in range(sheet.nrows):
        for column in range(sheet.ncols):
            fields = [str(index + 1), str(row + 1), str(column + 1), text_of(sheet.cell(row, column))]
            out.write("".join(field + "\x1f" for field in fields).encode() + b"\x1e")
