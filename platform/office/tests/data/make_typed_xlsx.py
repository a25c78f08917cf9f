#!/usr/bin/python3
"""Writes an .xlsx (openpyxl) of a date, Booleans and an error beside a number."""
import datetime
import sys

import openpyxl

book = openpyxl.Workbook()
sheet = book.active
sheet["A1"] = datetime.date(2013, 3, 7)
sheet["B1"] = True
sheet["C1"] = False
sheet["D1"] = "#DIV/0!"
sheet["E1"] = 12.5
book.save(sys.argv[1])
