"""The declared module order (cmake/module-order.txt): the modules from the bottom up, each
line `Module: what it may use`.

A name may be a pattern (`bench_*`) that stands for a group of targets. A target may use what
every line naming it lists; the test program of a module (`<Module>Tests`) also the module and
what the module may use. A line may name only modules declared on the lines before it, so the
order has no circle.
"""
import fnmatch
import re
from collections import namedtuple

Line = namedtuple("Line", "name uses number")
TESTS_SUFFIX = "Tests"
# A module's entry in the "## Uses" list of a folder's README: - `Module`: `A`, `B`
README_ENTRY = re.compile(r"^- `([^`]+)`: (.*)$")


class ModuleOrder:
    def __init__(self, path, shown=None):
        self.path = shown or path
        self.lines = []
        self.faults = []
        declared = set()
        for number, text in enumerate(open(path, encoding="utf-8"), start=1):
            text = text.split("#", 1)[0].strip()
            if not text:
                continue
            name, colon, rest = text.partition(":")
            name = name.strip()
            if not colon or not name:
                self.faults.append(f"{self.path}:{number}: not of the form `Module: modules it uses`")
                continue
            if name in declared:
                self.faults.append(f"{self.path}:{number}: {name} is declared a second time")
            uses = rest.split()
            for use in uses:
                if use not in declared:
                    self.faults.append(f"{self.path}:{number}: {name} uses {use}, which is not "
                                       f"declared on a line before it")
            self.lines.append(Line(name, set(uses), number))
            declared.add(name)

    def lines_of(self, target):
        return [l for l in self.lines if fnmatch.fnmatchcase(target, l.name)]

    def knows(self, target):
        return bool(self.lines_of(target)) or self._module_of_tests(target) is not None

    def _module_of_tests(self, target):
        stem = target[:-len(TESTS_SUFFIX)] if target.endswith(TESTS_SUFFIX) else None
        return stem if stem and self.lines_of(stem) else None

    def uses(self, target):
        """The modules the target may use directly."""
        allowed = set()
        for line in self.lines_of(target):
            allowed |= line.uses
        module = self._module_of_tests(target)
        if module:
            allowed |= {module} | self.uses(module)
        return allowed

    def where(self, target):
        """`file:line (Name: uses)` of the line that declares the target, for reports."""
        lines = self.lines_of(target) or self.lines_of(self._module_of_tests(target) or "")
        if not lines:
            return f"{self.path}"
        line = lines[0]
        return f"{self.path}:{line.number} ({line.name}: {' '.join(sorted(line.uses))})"

    def readme_faults(self, path, shown):
        """Entries of the README's "## Uses" list that say otherwise than the order."""
        faults, listing = [], False
        for number, text in enumerate(open(path, encoding="utf-8"), start=1):
            if text.startswith("## "):
                listing = text.strip() == "## Uses"
            entry = README_ENTRY.match(text.rstrip("\n")) if listing else None
            if not entry:
                continue
            name, said = entry.group(1), set(re.findall(r"`([^`]+)`", entry.group(2)))
            declared = [l for l in self.lines if l.name == name]
            if not declared:
                faults.append(f"{shown}:{number}: {name} has no line in {self.path}")
            elif declared[0].uses != said:
                faults.append(f"{shown}:{number}: {name} may use what {self.where(name)} "
                              f"says, not what the README says")
        return faults
