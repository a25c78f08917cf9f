"""The title blocks of a saved drawing, for the notebook's script tests:

    title_blocks.py inspect DRAWING
        each block reference of model space on a line: its block's name, then its attributes
        as tag=text, those with no text left out
"""

import sys

import ezdxf


def inspect(path):
    doc = ezdxf.readfile(path)
    for reference in doc.modelspace().query("INSERT"):
        texts = [f"{a.dxf.tag}={a.dxf.text}" for a in reference.attribs if a.dxf.text]
        print(" ".join([reference.dxf.name] + texts))


if __name__ == "__main__":
    {"inspect": inspect}[sys.argv[1]](sys.argv[2])
