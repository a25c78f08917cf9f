"""Writes a small source tree for the checks' self-tests."""
import os


def write_tree(root, files):
    """Each file of the mapping (path below root: text), with the folders it needs."""
    for name, text in files.items():
        path = os.path.join(root, name)
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, "w") as f:
            f.write(text)
