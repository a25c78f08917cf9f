"""The declared floors of a folder's subfolders (a `folder-order.txt` in the folder).

Each line is one floor, from the bottom up: the subfolders on it, as paths below the folder;
`.` stands for the files directly in the folder. A file belongs to the deepest folder a line
names above it. A file may include files of its own floor and of the floors below it, never of
a floor above. Tests (whatever lies below a folder named `tests`) are not bound: a test
program stands above what it tests. Every folder that holds sources below the ordered folder
lies below a named one.
"""
import os

ORDER_FILE = "folder-order.txt"
TESTS = "tests"


class FolderFloors:
    def __init__(self, path, shown):
        self.folder = os.path.dirname(os.path.realpath(path))
        self.shown = shown
        self.floors = {}
        self.faults = []
        for number, text in enumerate(open(path, encoding="utf-8"), start=1):
            names = text.split("#", 1)[0].split()
            for name in names:
                name = name.rstrip("/")
                if name in self.floors:
                    self.faults.append(f"{shown}:{number}: {name} is named a second time")
                elif name != "." and not os.path.isdir(os.path.join(self.folder, name)):
                    self.faults.append(f"{shown}:{number}: there is no folder {name}")
                self.floors[name] = number

    def bound(self, path):
        """Whether the order binds the file: below the folder and outside any tests folder."""
        if not path.startswith(self.folder + os.sep):
            return False
        return TESTS not in os.path.relpath(path, self.folder).split(os.sep)[:-1]

    def folder_of(self, path):
        """The deepest named folder above the file, or None."""
        parts = os.path.relpath(path, self.folder).split(os.sep)[:-1]
        for depth in range(len(parts), 0, -1):
            name = "/".join(parts[:depth])
            if name in self.floors:
                return name
        return "." if not parts and "." in self.floors else None

    def fault(self, path, line, named, header):
        """The report of an include that reaches a higher floor, or of a file no line names;
        None when the include keeps to the order."""
        if not (self.bound(path) and self.bound(header)):
            return None
        own, other = self.folder_of(path), self.folder_of(header)
        if own is None or other is None or self.floors[other] <= self.floors[own]:
            return None
        return (f"{line}: folder {own} includes \"{named}\" of {other}, which {self.shown}:"
                f"{self.floors[other]} puts above it ({self.shown}:{self.floors[own]})")

    def unnamed(self, paths):
        """The folders holding bound sources that lie below no named folder."""
        missing = set()
        for path in paths:
            if self.bound(path) and self.folder_of(path) is None:
                missing.add(os.path.relpath(os.path.dirname(path), self.folder).split(os.sep)[0])
        return [f"{self.shown}: its folder {name} is missing from the order" for name in sorted(missing)]


def folder_orders(repository):
    """Every folder order of the repository, outside build trees and hidden folders."""
    for folder, subfolders, files in os.walk(repository):
        subfolders[:] = sorted(d for d in subfolders if not d.startswith((".", "build")))
        if ORDER_FILE in files:
            path = os.path.join(folder, ORDER_FILE)
            yield FolderFloors(path, os.path.relpath(path, repository))
