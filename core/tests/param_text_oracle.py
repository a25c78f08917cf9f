"""Parses a parameter text (a sequence of elements without a root) with xml.etree inside a
wrapping root and prints each element as "tag<TAB>type<TAB>text" on a line, texts with their
entities resolved and line breaks written as \\n."""
import sys
import xml.etree.ElementTree as ET

with open(sys.argv[1], "rb") as f:
    text = f.read().decode("utf-8")
root = ET.fromstring("<root>" + text + "</root>")
for element in root:
    content = (element.text or "").replace("\n", "\\n")
    print(f"{element.tag}\t{element.get('type')}\t{content}")
