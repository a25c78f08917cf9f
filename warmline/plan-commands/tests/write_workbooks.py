"""Writes small catalogue workbooks (python3-xlwt) described by a JSON file.

    write_workbooks.py DESCRIPTION.json

The description maps each workbook path to its sheets, each with a name, its column titles
and its rows (null leaves a cell empty). Every sheet starts with the table's range in A1, the
titles in row 3 and the rows under them.
"""
import json
import sys

import xlwt

TITLE_ROW = 2


def column_letters(index):
    letters = ""
    index += 1
    while index:
        index, rest = divmod(index - 1, 26)
        letters = chr(ord("A") + rest) + letters
    return letters


def write_sheet(book, sheet):
    page = book.add_sheet(sheet["name"])
    columns = sheet["columns"]
    last = column_letters(len(columns) - 1)
    page.write(0, 0, f"A{TITLE_ROW + 1}:{last}{TITLE_ROW + 1}")
    for column, title in enumerate(columns):
        page.write(TITLE_ROW, column, title)
    for row, values in enumerate(sheet["rows"], start=TITLE_ROW + 1):
        for column, value in enumerate(values):
            if value is not None:
                page.write(row, column, value)


with open(sys.argv[1], encoding="utf-8") as description:
    workbooks = json.load(description)
for path, sheets in workbooks.items():
    book = xlwt.Workbook(encoding="utf-8")
    for sheet in sheets:
        write_sheet(book, sheet)
    book.save(path)
