#!/usr/bin/python3
"""Prints every stored cell of an .xls as sheet, row, column, kind and value, one a line."""
import sys

import xlrd

book = xlrd.open_workbook(sys.argv[1], ragged_rows=True)
for index in range(book.nsheets):
    sheet = book.sheet_by_index(index)
    print("sheet", index, sheet.name)
    for row in range(sheet.nrows):
        for column in range(sheet.row_len(row)):
            cell = sheet.cell(row, column)
            if cell.ctype == xlrd.XL_CELL_TEXT:
                print(index, row, column, "text", cell.value)
            elif cell.ctype in (xlrd.XL_CELL_NUMBER, xlrd.XL_CELL_DATE):
                print(index, row, column, "number", repr(float(cell.value)))
            elif cell.ctype == xlrd.XL_CELL_BOOLEAN:
                print(index, row, column, "boolean", cell.value)
            elif cell.ctype == xlrd.XL_CELL_ERROR:
                print(index, row, column, "text", xlrd.error_text_from_code[cell.value])
