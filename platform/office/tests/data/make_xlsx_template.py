#!/usr/bin/python3
"""Writes a report template: a titled first sheet with a note beside the table, a cell filled
in palette colour 3 with a grid pattern, and a second sheet. Usage: make_xlsx_template.py FILE"""
import sys

import openpyxl
from openpyxl.styles import Font, PatternFill
from openpyxl.styles.colors import Color

book = openpyxl.Workbook()
sheet = book.active
sheet.title = "Отчёт"
sheet["A1"] = "Ведомость"
sheet["A1"].font = Font(bold=True)
sheet["A2"] = "Поз."
sheet["B2"] = "Наименование"
sheet["H5"] = "примечание"
sheet["C6"].fill = PatternFill(patternType="darkGrid", fgColor=Color(indexed=3))
other = book.create_sheet("Прочее")
other["A1"] = 42
book.save(sys.argv[1])
