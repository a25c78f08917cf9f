"""Fails when a file includes a header of a module its target does not link.

Reads the manifest the build writes (target, source root, target type, direct links, public
links, the folder mark, the folder order and the headers-only mark per line) and scans every
source below each root for quoted includes that name a file of the repository. A header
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

    check_layers.py MANIFEST REPOSITORY_ROOT [--suggest]

--suggest prints, per target, the links that could be private.
"""
import os
import re
import sys
from collections import namedtuple

Target = namedtuple("Target", "name roots kind direct public circles_known folder_order "
                             "headers_only imp_private")
INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"', re.M)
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
        # An interface library links only what it passes on.
        links = public if kind == "INTERFACE_LIBRARY" else direct
        t = targets.setdefault(name, Target(name, [], kind, set(split(links)), set(split(public)),
                                            circles_known, folder_order, headers_only,
                                            imp_private))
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


def resolve(include, including_file, repository):
    for base in (os.path.dirname(including_file), repository):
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


def main(argv):
    manifest, repository = argv[1], os.path.realpath(argv[2])
    suggest = "--suggest" in argv
    targets = read_manifest(manifest)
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
            is_header = path.endswith(HEADER_SUFFIXES) and targets[target].kind in (
                "SHARED_LIBRARY", "STATIC_LIBRARY", "INTERFACE_LIBRARY")
            text = open(path, encoding="utf-8", errors="replace").read()
            for match in INCLUDE.finditer(text):
                header = resolve(match.group(1), path, repository)
                if header is None:
                    continue
                other = owner_of(header, roots, target)
                line = text.count("\n", 0, match.start()) + 1
                where = f"{os.path.relpath(path, repository)}:{line}"
                if other == target:
                    there = topic_of(header, targets[target])
                    layered = not targets[target].headers_only or path.endswith(HEADER_SUFFIXES)
                    if topic and there and topic != there and layered:
                        topic_edges[target].setdefault(topic, set()).add(there)
                        order = targets[target].folder_order
                        if topic in order and there in order and order.index(there) > order.index(topic):
                            errors.append(f"{where}: {target}'s folder {topic} includes "
                                          f"\"{match.group(1)}\" of {there}, which lies above it")
                if other is None or other == target:
                    continue
                if other not in visible[target]:
                    errors.append(f"{where}: {target} includes \"{match.group(1)}\" of {other}, "
                                  f"which it does not link")
                elif (targets[other].imp_private and is_internal(header, targets[other])
                      and below(path, targets[other]) is None):
                    errors.append(f"{where}: {target} includes \"{match.group(1)}\", an internal "
                                  f"header of {other}")
                elif is_header:
                    needed_publicly[target].add(other)
                    if other not in published[target]:
                        errors.append(f"{where}: header of {target} includes \"{match.group(1)}\" "
                                      f"of {other}, which {target} links only privately")
    for name, t in sorted(targets.items()):
        for topic in sorted(topics[name] - set(t.folder_order) if t.folder_order else ()):
            errors.append(f"{name}: its folder {topic} is missing from its folder order")
    for name, edges in sorted(topic_edges.items()):
        if targets[name].circles_known:
            continue
        for cycle in circles(edges):
            errors.append(f"{name}: its folders include each other in a circle: {' -> '.join(cycle)}")
    if suggest:
        for name, t in sorted(targets.items()):
            private = sorted(l for l in t.public if l in targets and
                             not any(n in public_closure(l, targets) for n in needed_publicly[name]))
            if private:
                print(f"{name}: could link privately {' '.join(private)}")
    for e in errors:
        print(e)
    print(f"{len(checked)} files of {len(targets)} targets checked, {len(errors)} layer faults")
    return 1 if errors else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
