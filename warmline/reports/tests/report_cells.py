#!/usr/bin/python3
"""Prints the first sheet of a filled report, one line a cell holding a value:
reference|value|fill palette index (empty without one). The report keeps its template's ".xls"
name over the newer format, so it is opened through a file object.
Usage: report_cells.py FILE"""
import sys

import openpyxl


def main():
    with open(sys.argv[1], "rb") as stream:
        sheet = openpyxl.load_workbook(stream).worksheets[0]
        for row in sheet.iter_rows():
            for cell in row:
                if cell.value is None:
                    continue
                fill = cell.fill.fgColor.indexed if cell.fill.fill_type else ""
                print(f"{cell.coordinate}|{cell.value}|{fill}")


main()
