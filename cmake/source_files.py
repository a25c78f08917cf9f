"""The C++ sources of the tree, for the checks that read them all."""
import os

SUFFIXES = (".cpp", ".h", ".hpp", ".cc")


def cpp_sources(root):
    """(path relative to root with / separators, full path) of each source, in a stable order;
    build folders and hidden ones are passed over."""
    for folder, subfolders, files in os.walk(root):
        subfolders[:] = sorted(d for d in subfolders if not d.startswith(("build", ".")))
        for name in sorted(files):
            if name.endswith(SUFFIXES):
                full = os.path.join(folder, name)
                yield os.path.relpath(full, root).replace(os.sep, "/"), full
