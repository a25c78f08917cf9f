"""Fails when a link or an include breaks the module layers.

Reads the manifest the build writes (target, source root, target type, direct links, public
links, the folder mark, the folder order, the headers-only mark, the internals mark and the
folder that declares it, per line) and scans every source below each root for the includes
that name a file of the repository. A header
belongs to the target with the longest root above it (of targets sharing that root, to the
one including it). A target may include its own headers and those of what it links, and
through a link what that link passes on publicly; a header may include only what its target
passes on publicly, since whoever includes it sees the same includes. Inside a target, its
topic folders (the first level below its root) must not include each other in a circle,
unless the target is marked as one whose folders still do (KEST_FOLDERS_INCLUDE_EACH_OTHER).
A target that gives the order of its topic folders, lowest first (KEST_FOLDER_ORDER), must
name each of them, and a folder may include only itself and the folders below it. A target
whose order binds only its headers (KEST_FOLDER_ORDER_HEADERS_ONLY) lets its sources include
headers of any of its folders: where the sources of its kinds use one another (a database
and the objects it holds), only the headers can be layered. A folder's internals (its imp/)
belong to the folder; a target that keeps them to itself (KEST_IMP_PRIVATE) lets only the
files below its own root, such as its tests, include them.

Every target follows the declared module order (cmake/module-order.txt, see module_order.py):
each link to a target of the project and each include of another module's header (quoted or
angle, any that names a file of the repository) must be of a module the target may use. A
library links publicly only what its headers include: a public link that none of its headers
includes must be private. A folder's README that lists what its modules may use ("## Uses")
says what the order says.

A folder that holds a `folder-order.txt` gives its subfolders floors (see folder_floors.py):
no file includes a file of a floor above its own.

    check_layers.py MANIFEST REPOSITORY_ROOT [--order FILE] [--suggest]

--suggest prints, per target, the links that could be private.
"""
import os
import re
import sys
from collections import namedtuple

from folder_floors import folder_orders
from module_order import ModuleOrder

Target = namedtuple("Target", "name roots kind direct public circles_known folder_order "
                             "headers_only imp_private source_dir")
# Group 1: a quoted include, group 2: an angle include.
INCLUDE = re.compile(r'^\s*#\s*include\s+(?:"([^"]+)"|<([^>]+)>)', re.M)
LIBRARY_KINDS = ("SHARED_LIBRARY", "STATIC_LIBRARY", "INTERFACE_LIBRARY")
SOURCE_SUFFIXES = (".h", ".hpp", ".cpp", ".cc", ".inl")
HEADER_SUFFIXES = (".h", ".hpp", ".inl")


def read_manifest(path):
    targets = {}
    for line in open(path, encoding="utf-8"):
        fields = line.rstrip("\n").split("\t")
        if len(fields) < 5:
            continue
        name, root, kind, direct, public = fields[:5]
        # A target whose topic folders are known to depend on each other says so.
        circles_known = len(fields) > 5 and fields[5] != ""
        split = lambda text: [t for t in text.split(";") if t]
        folder_order = split(fields[6]) if len(fields) > 6 else []
        headers_only = len(fields) > 7 and fields[7] != ""
        imp_private = len(fields) > 8 and fields[8] != ""
        source_dir = fields[9] if len(fields) > 9 else ""
        # An interface library links only what it passes on.
        links = public if kind == "INTERFACE_LIBRARY" else direct
        t = targets.setdefault(name, Target(name, [], kind, set(split(links)), set(split(public)),
                                            circles_known, folder_order, headers_only,
                                            imp_private, source_dir))
        t.roots.append(os.path.realpath(root))
    return targets


def owners_of(path, roots):
    """The targets whose root is the longest prefix of path (a root may be a single file);
    several when they share a folder, as plug-ins built beside each other do."""
    best, names = -1, []
    for root, name in roots:
        if path == root or path.startswith(root + os.sep):
            if len(root) > best:
                best, names = len(root), [name]
            elif len(root) == best and name not in names:
                names.append(name)
    return names


def owner_of(path, roots, preferred=None):
    """The owner of path; of several, `preferred` when it is one of them."""
    names = owners_of(path, roots)
    if preferred in names:
        return preferred
    return names[0] if names else None


def public_closure(name, targets, seen=None):
    seen = set() if seen is None else seen
    if name in seen or name not in targets:
        return seen
    seen.add(name)
    for link in targets[name].public:
        public_closure(link, targets, seen)
    return seen


def visible_to(name, targets):
    allowed = {name}
    for link in targets[name].direct:
        allowed |= public_closure(link, targets)
    return allowed


def resolve(include, including_file, repository, angle=False):
    """The repository file an include names; an angle include is looked for from the root
    alone."""
    bases = (repository,) if angle else (os.path.dirname(including_file), repository)
    for base in bases:
        candidate = os.path.realpath(os.path.join(base, include))
        if os.path.isfile(candidate):
            return candidate
    return None


def sources_below(root):
    if os.path.isfile(root):
        yield root
        return
    for folder, _, files in os.walk(root):
        for f in files:
            if f.endswith(SOURCE_SUFFIXES):
                yield os.path.join(folder, f)


def below(path, target):
    """The path relative to the root of the target that holds it, as its parts; None outside."""
    for root in target.roots:
        if path == root or path.startswith(root + os.sep):
            return os.path.relpath(path, root).split(os.sep)
    return None


def topic_of(path, target):
    """The first folder below the target's root that holds path, or None for its top."""
    parts = below(path, target)
    return parts[0] if parts and len(parts) > 1 else None


def is_internal(header, target):
    """Whether the header lies in an imp/ folder of the target."""
    return "imp" in (below(header, target) or [])[:-1]


def circles(edges):
    """Every cycle of the folder graph, each once, as a list of folders."""
    found, seen = [], set()

    def walk(node, path):
        for nxt in sorted(edges.get(node, ())):
            if nxt in path:
                cycle = path[path.index(nxt):]
                key = frozenset(cycle)
                if key not in seen:
                    seen.add(key)
                    found.append(cycle + [nxt])
            elif len(path) < 12:
                walk(nxt, path + [nxt])

    for start in sorted(edges):
        walk(start, [start])
    return found


def readmes(repository):
    """The README of every folder of the repository, outside build trees and hidden folders."""
    for folder, subfolders, files in os.walk(repository):
        subfolders[:] = sorted(d for d in subfolders if not d.startswith((".", "build")))
        if "README.md" in files:
            yield os.path.join(folder, "README.md")


def link_line(target, link, repository):
    """`CMakeLists.txt:line` where the target's folder names the link (after the target's own
    first mention), for reports."""
    listing = os.path.join(target.source_dir, "CMakeLists.txt")
    if not target.source_dir or not os.path.isfile(listing):
        return target.name
    lines = open(listing, encoding="utf-8").read().split("\n")
    word = lambda name: re.compile(r"(?<![\w:-])" + re.escape(name) + r"(?![\w:-])")
    declares = re.compile(r"(NAME\s+|\(\s*)" + re.escape(target.name) + r"(?![\w:-])")
    start = next((i for i, l in enumerate(lines) if declares.search(l)),
                 next((i for i, l in enumerate(lines) if word(target.name).search(l)), 0))
    number = next((i for i in range(start, len(lines)) if word(link).search(lines[i])), start)
    return f"{os.path.relpath(listing, repository)}:{number + 1}"


def repository_includes(path, repository):
    """Each include of the file that names a file of the repository: what it names, that
    file, and `path:line` of the include."""
    text = open(path, encoding="utf-8", errors="replace").read()
    for match in INCLUDE.finditer(text):
        named = match.group(1) or match.group(2)
        header = resolve(named, path, repository, angle=match.group(2) is not None)
        if header is not None:
            line = text.count("\n", 0, match.start()) + 1
            yield named, header, f"{os.path.relpath(path, repository)}:{line}"


def floor_faults(floors, repository):
    """Includes that climb a folder order's floors, and folders it does not name."""
    paths = [os.path.realpath(p) for p in sources_below(floors.folder)]
    errors = list(floors.faults) + floors.unnamed(paths)
    for path in paths:
        for named, header, where in repository_includes(path, repository):
            fault = floors.fault(path, where, named, header)
            if fault:
                errors.append(fault)
    return errors


def order_faults(targets, order, needed_publicly, repository):
    """Links the order does not allow, targets it does not name, and public links no header
    needs."""
    errors = list(order.faults)
    for name, t in sorted(targets.items()):
        if not order.knows(name):
            errors.append(f"{name}: not named in {order.path}; give it a line")
            continue
        allowed = order.uses(name)
        for link in sorted(l for l in t.direct if l in targets and l != name):
            if link not in allowed:
                errors.append(f"{link_line(t, link, repository)}: {name} links {link}, which "
                              f"{order.where(name)} does not let it use")
        if t.kind not in LIBRARY_KINDS:
            continue
        for link in sorted(l for l in t.public if l in targets):
            if link not in needed_publicly[name]:
                errors.append(f"{link_line(t, link, repository)}: {name} links {link} publicly, "
                              f"but none of its headers includes it; link it privately")
    return errors


def main(argv):
    manifest, repository = argv[1], os.path.realpath(argv[2])
    suggest = "--suggest" in argv
    order_file = argv[argv.index("--order") + 1] if "--order" in argv else os.path.join(
        repository, "cmake", "module-order.txt")
    order = ModuleOrder(order_file, os.path.relpath(os.path.realpath(order_file), repository))
    targets = read_manifest(manifest)
    uses = {name: order.uses(name) for name in targets}
    roots = [(root, t.name) for t in targets.values() for root in t.roots]
    visible = {name: visible_to(name, targets) for name in targets}
    published = {name: public_closure(name, targets) for name in targets}
    needed_publicly = {name: set() for name in targets}
    errors = []
    checked = set()
    topic_edges = {name: {} for name in targets}
    topics = {name: set() for name in targets}
    for root, _ in roots:
        for path in sources_below(root):
            path = os.path.realpath(path)
            if path in checked:
                continue
            checked.add(path)
            target = owner_of(path, roots)
            topic = topic_of(path, targets[target])
            if topic:
                topics[target].add(topic)
            # Only the headers of a library that others link reach other targets.
            is_header = path.endswith(HEADER_SUFFIXES) and targets[target].kind in LIBRARY_KINDS
            for named, header, where in repository_includes(path, repository):
                other = owner_of(header, roots, target)
                if other == target:
                    there = topic_of(header, targets[target])
                    layered = not targets[target].headers_only or path.endswith(HEADER_SUFFIXES)
                    if topic and there and topic != there and layered:
                        topic_edges[target].setdefault(topic, set()).add(there)
                        folders = targets[target].folder_order
                        if (topic in folders and there in folders
                                and folders.index(there) > folders.index(topic)):
                            errors.append(f"{where}: {target}'s folder {topic} includes "
                                          f"\"{named}\" of {there}, which lies above it")
                if other is None or other == target:
                    continue
                if is_header:
                    needed_publicly[target].add(other)
                if other not in uses[target] and order.knows(target):
                    errors.append(f"{where}: {target} includes \"{named}\" of {other}, which "
                                  f"{order.where(target)} does not let it use")
                elif other not in visible[target]:
                    errors.append(f"{where}: {target} includes \"{named}\" of {other}, "
                                  f"which it does not link")
                elif (targets[other].imp_private and is_internal(header, targets[other])
                      and below(path, targets[other]) is None):
                    errors.append(f"{where}: {target} includes \"{named}\", an internal "
                                  f"header of {other}")
                elif is_header and other not in published[target]:
                    errors.append(f"{where}: header of {target} includes \"{named}\" "
                                  f"of {other}, which {target} links only privately")
    for name, t in sorted(targets.items()):
        for topic in sorted(topics[name] - set(t.folder_order) if t.folder_order else ()):
            errors.append(f"{name}: its folder {topic} is missing from its folder order")
    for name, edges in sorted(topic_edges.items()):
        if targets[name].circles_known:
            continue
        for cycle in circles(edges):
            errors.append(f"{name}: its folders include each other in a circle: {' -> '.join(cycle)}")
    errors += order_faults(targets, order, needed_publicly, repository)
    for floors in folder_orders(repository):
        errors += floor_faults(floors, repository)
    for readme in readmes(repository):
        errors += order.readme_faults(readme, os.path.relpath(readme, repository))
    if suggest:
        for name, t in sorted(targets.items()):
            private = sorted(l for l in t.public if l in targets and l not in needed_publicly[name])
            if private:
                print(f"{name}: could link privately {' '.join(private)}")
    for e in errors:
        print(e)
    print(f"{len(checked)} files of {len(targets)} targets checked, {len(errors)} layer faults")
    return 1 if errors else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
