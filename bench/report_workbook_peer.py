#!/usr/bin/python3
"""Writes a report's cells into a copy of its template with openpyxl, as the report creator
does through the spreadsheet program: each cell's value (a number where the text is one),
framed left and right, the last row also below, and a filled cell's fill taken away.

Usage: report_workbook_peer.py TEMPLATE OUT CELLS START-ROW
CELLS holds one report row a line, its cells tab-separated, UTF-8. Prints the seconds from
opening the template to the saved workbook."""
import sys
import time

import openpyxl
from openpyxl.styles import Border, PatternFill, Side


def value(text):
    for kind in (int, float):
        try:
            return kind(text)
        except ValueError:
            pass
    return text


def main():
    template, out, cells, start = sys.argv[1], sys.argv[2], sys.argv[3], int(sys.argv[4])
    with open(cells, encoding="utf-8") as lines:
        rows = [line.rstrip("\n").split("\t") for line in lines]
    thin = Side(style="thin", color=openpyxl.styles.colors.Color(indexed=64))
    framed = Border(left=thin, right=thin)
    last = Border(left=thin, right=thin, bottom=thin)
    began = time.perf_counter()
    book = openpyxl.load_workbook(template)
    sheet = book.worksheets[0]
    for index, texts in enumerate(rows):
        border = last if index == len(rows) - 1 else framed
        for column, text in enumerate(texts, start=1):
            cell = sheet.cell(row=start + index, column=column, value=value(text))
            cell.border = border
            if cell.fill.fill_type:
                cell.fill = PatternFill()
    book.save(out)
    print(f"{time.perf_counter() - began:.9f}")


main()
