#!/usr/bin/python3
"""Prints one sheet of an .xlsx as openpyxl reads it, one line a cell that holds a value or a
style: reference|value|b for bold|horizontal alignment|number format|framed edges (L, T, B,
R)|fill colour/pattern; then one "merge" line per merged range, sorted.
Usage: dump_xlsx.py FILE [SHEET-INDEX]"""
import sys

import openpyxl


def colour(fill):
    if not fill.fill_type:
        return ""
    shade = fill.fgColor
    value = shade.indexed if shade.type == "indexed" else shade.rgb
    return f"{value}/{fill.fill_type}"


def edges(border):
    sides = (("L", border.left), ("T", border.top), ("B", border.bottom), ("R", border.right))
    return "".join(letter for letter, side in sides if side is not None and side.style)


def main():
    book = openpyxl.load_workbook(sys.argv[1])
    sheet = book.worksheets[int(sys.argv[2]) if len(sys.argv) > 2 else 0]
    for row in sheet.iter_rows():
        for cell in row:
            if not hasattr(cell, "column_letter"):
                continue
            if cell.value is None and not cell.has_style:
                continue
            value = "" if cell.value is None else cell.value
            bold = "b" if cell.font.b else ""
            print(f"{cell.coordinate}|{value}|{bold}|{cell.alignment.horizontal or ''}|"
                  f"{cell.number_format}|{edges(cell.border)}|{colour(cell.fill)}")
    for merged in sorted(str(span) for span in sheet.merged_cells.ranges):
        print("merge", merged)


main()
