"""The layer check on small trees: first three targets (app links lib privately, lib links
base publicly, base links nothing), then a tree shaped like the product's lower modules with
its module order."""
import os
import subprocess
import sys
import tempfile
import unittest

from source_tree import write_tree

CHECK = os.path.join(os.path.dirname(__file__), "..", "check_layers.py")


class CheckLayers(unittest.TestCase):
    THREE = ["base\t{root}/base\tSHARED_LIBRARY\t\t",
             "lib\t{root}/lib\tSHARED_LIBRARY\tbase\tbase",
             "app\t{root}/app\tEXECUTABLE\tlib\t"]

    def run_check(self, files, manifest_lines=THREE, order=None):
        """Without an order, each target may use those on the manifest's lines before it."""
        if order is None:
            names = list(dict.fromkeys(line.split("\t")[0] for line in manifest_lines))
            order = "".join(f"{n}: {' '.join(names[:i])}\n" for i, n in enumerate(names))
        with tempfile.TemporaryDirectory() as root:
            write_tree(root, files)
            manifest = os.path.join(root, "layers.tsv")
            with open(manifest, "w") as f:
                f.write("".join(line.format(root=root) + "\n" for line in manifest_lines))
            with open(os.path.join(root, "order.txt"), "w") as f:
                f.write(order)
            run = subprocess.run([sys.executable, CHECK, manifest, root, "--order",
                                  os.path.join(root, "order.txt")], capture_output=True, text=True)
            return run.returncode, run.stdout

    def check_cases(self, files, cases, manifest_lines=THREE):
        """Each case: (what, extra files, expected exit code, text the report must hold)."""
        for what, extra, code, text in cases:
            with self.subTest(what):
                got_code, out = self.run_check({**files, **extra}, manifest_lines)
                self.assertEqual(got_code, code, out)
                self.assertIn(text, out)

    def test_cases(self):
        base = {"base/B.h": "#pragma once\n", "lib/L.h": '#include "base/B.h"\n'}
        cases = [
            # (what, extra files, expected exit code, text the report must hold)
            ("a link's public link is visible", {"app/main.cpp": '#include "base/B.h"\n'}, 0, "0 layer faults"),
            ("own and linked headers", {"app/main.cpp": '#include "lib/L.h"\n#include "app/A.h"\n',
                                        "app/A.h": ""}, 0, "0 layer faults"),
            ("a module above it", {"base/x.cpp": '#include "lib/L.h"\n'}, 1,
             'base/x.cpp:1: base includes "lib/L.h" of lib, which order.txt:1 (base: ) does not let it use'),
            ("an include relative to the file", {"base/y.cpp": '#include "../lib/L.h"\n'}, 1,
             'base/y.cpp:1: base includes "../lib/L.h" of lib, which order.txt:1'),
            ("topic folders in a circle", {"lib/a/X.h": '#include "lib/b/Y.h"\n', "lib/b/Y.h": "",
                                           "lib/b/y.cpp": '#include "lib/a/X.h"\n'}, 1,
             "lib: its folders include each other in a circle: a -> b -> a"),
            ("topic folders in one direction", {"lib/a/X.h": '#include "lib/b/Y.h"\n',
                                                "lib/b/Y.h": ""}, 0, "0 layer faults"),
            ("headers outside the tree are not checked", {"base/z.cpp": '#include "gtest/gtest.h"\n'}, 0,
             "0 layer faults"),
        ]
        self.check_cases(base, cases)
        unlinked = self.THREE[:2] + ["app\t{root}/app\tEXECUTABLE\t\t"]
        code, out = self.run_check({**base, "app/main.cpp": '#include "lib/L.h"\n'}, unlinked)
        self.assertEqual(code, 1, out)
        self.assertIn('app/main.cpp:1: app includes "lib/L.h" of lib, which it does not link', out)

    def test_a_folder_order_lets_a_folder_include_only_those_below_it(self):
        ordered = ["base\t{root}/base\tSHARED_LIBRARY\t\t",
                   "lib\t{root}/lib\tSHARED_LIBRARY\tbase\t\t\tlow;high"]
        files = {"lib/low/L.h": "", "lib/low/imp/I.h": "", "lib/high/H.h": ""}
        cases = [
            # (what, extra files, expected exit code, text the report must hold)
            ("downwards, into the lower folder's internals too",
             {"lib/high/h.cpp": '#include "lib/low/L.h"\n#include "lib/low/imp/I.h"\n'}, 0,
             "0 layer faults"),
            ("upwards, without a circle", {"lib/low/l.cpp": '#include "lib/high/H.h"\n'}, 1,
             'lib/low/l.cpp:1: lib\'s folder low includes "lib/high/H.h" of high, which lies above it'),
            ("upwards from a folder's internals", {"lib/low/imp/i.cpp": '#include "lib/high/H.h"\n'}, 1,
             "lib's folder low includes"),
            ("a folder the order does not name", {"lib/side/S.h": '#include "lib/low/L.h"\n'}, 1,
             "lib: its folder side is missing from its folder order"),
        ]
        self.check_cases(files, cases, ordered)

    def test_a_folder_order_file_holds_every_include_to_its_floors(self):
        floors = "# bottom up\nlow\nmid side\nhigh\nhigh/top\n"
        files = {"lib/folder-order.txt": floors, "lib/low/L.h": "", "lib/mid/M.h": "",
                 "lib/side/S.h": "", "lib/high/H.h": "", "lib/high/top/T.h": ""}
        cases = [
            # (what, extra files, expected exit code, text the report must hold)
            ("downwards and along a floor", {"lib/mid/m.cpp": '#include "lib/low/L.h"\n'
                                             '#include "lib/side/S.h"\n'}, 0, "0 layer faults"),
            ("upwards", {"lib/low/l.cpp": '#include "lib/mid/M.h"\n'}, 1,
             'lib/low/l.cpp:1: folder low includes "lib/mid/M.h" of mid, which '
             "lib/folder-order.txt:3 puts above it (lib/folder-order.txt:2)"),
            ("into a named subfolder above its folder", {"lib/high/h.cpp": '#include "lib/high/top/T.h"\n'},
             1, 'folder high includes "lib/high/top/T.h" of high/top'),
            ("a test includes what it tests", {"lib/low/tests/t.cpp": '#include "lib/high/H.h"\n'}, 0,
             "0 layer faults"),
            ("a folder no floor names", {"lib/other/O.h": ""}, 1,
             "lib/folder-order.txt: its folder other is missing from the order"),
        ]
        alone = ["lib\t{root}/lib\tSHARED_LIBRARY\t\t"]
        self.check_cases(files, cases, alone)
        code, out = self.run_check({**files, "lib/folder-order.txt": floors + "gone\n"}, alone)
        self.assertEqual(code, 1, out)
        self.assertIn("lib/folder-order.txt:6: there is no folder gone", out)

    def test_an_order_of_headers_only_lets_sources_include_any_folder(self):
        headers_only = ["base\t{root}/base\tSHARED_LIBRARY\t\t",
                        "lib\t{root}/lib\tSHARED_LIBRARY\tbase\t\t\tlow;high\tTRUE"]
        files = {"lib/low/L.h": "", "lib/high/H.h": '#include "lib/low/L.h"\n'}
        cases = [
            # (what, extra files, expected exit code, text the report must hold)
            ("a source upwards", {"lib/low/l.cpp": '#include "lib/high/H.h"\n'}, 0, "0 layer faults"),
            ("a header upwards", {"lib/low/L2.h": '#include "lib/high/H.h"\n'}, 1,
             'lib/low/L2.h:1: lib\'s folder low includes "lib/high/H.h" of high, which lies above it'),
        ]
        self.check_cases(files, cases, headers_only)

    def test_internals_kept_to_their_module_reach_only_the_files_below_it(self):
        kept = ["lib\t{root}/lib\tSHARED_LIBRARY\t\t\t\t\t\tTRUE",
                "libTests\t{root}/lib/tests\tEXECUTABLE\tlib\t",
                "app\t{root}/app\tEXECUTABLE\tlib\t"]
        files = {"lib/low/L.h": '#include "lib/low/imp/I.h"\n', "lib/low/imp/I.h": ""}
        cases = [
            # (what, extra files, expected exit code, text the report must hold)
            ("the module's own tests", {"lib/tests/t.cpp": '#include "lib/low/imp/I.h"\n'}, 0,
             "0 layer faults"),
            ("the API header that includes them", {"app/main.cpp": '#include "lib/low/L.h"\n'}, 0,
             "0 layer faults"),
            ("another module", {"app/main.cpp": '#include "lib/low/imp/I.h"\n'}, 1,
             'app/main.cpp:1: app includes "lib/low/imp/I.h", an internal header of lib'),
        ]
        self.check_cases(files, cases, kept)
        code, out = self.run_check({**files, "app/main.cpp": '#include "lib/low/imp/I.h"\n'},
                                   [line.replace("\tTRUE", "") for line in kept])
        self.assertEqual(code, 0, out)

    def test_plug_ins_that_share_a_folder_are_told_apart_by_their_sources(self):
        beside = ["base\t{root}/base\tSHARED_LIBRARY\t\t",
                  "one\t{root}/mods\tMODULE_LIBRARY\tbase\t", "one\t{root}/mods/one.cpp\tMODULE_LIBRARY\tbase\t",
                  "two\t{root}/mods\tMODULE_LIBRARY\t\t", "two\t{root}/mods/two.cpp\tMODULE_LIBRARY\t\t"]
        files = {"base/B.h": "", "mods/Shared.h": "",
                 "mods/one.cpp": '#include "base/B.h"\n#include "mods/Shared.h"\n'}
        code, out = self.run_check({**files, "mods/two.cpp": '#include "mods/Shared.h"\n'}, beside)
        self.assertEqual(code, 0, out)
        code, out = self.run_check({**files, "mods/two.cpp": '#include "base/B.h"\n'}, beside)
        self.assertEqual(code, 1, out)
        self.assertIn('mods/two.cpp:1: two includes "base/B.h" of base, which it does not link', out)

    def test_a_header_may_include_only_what_its_target_passes_on(self):
        privately = ["base\t{root}/base\tSHARED_LIBRARY\t\t",
                     "lib\t{root}/lib\tSHARED_LIBRARY\tbase\t"]
        code, out = self.run_check({"base/B.h": "", "lib/P.h": '#include "base/B.h"\n',
                                    "lib/p.cpp": '#include "base/B.h"\n'}, privately)
        self.assertEqual(code, 1, out)
        self.assertIn('lib/P.h:1: header of lib includes "base/B.h" of base, which lib links only privately', out)
        self.assertNotIn("lib/p.cpp", out)


class ModuleOrder(unittest.TestCase):
    """The lower modules of the product, every link private, and the order they are built in."""
    ORDER = """# bottom up
PlatformBase:
PlatformAcad: PlatformBase
PlatformUi: PlatformBase
Geometry: PlatformBase
KestFunction: PlatformBase
KestControls: PlatformUi KestFunction
Plinth: PlatformBase PlatformAcad PlatformUi KestControls
KestOpt: PlatformUi KestControls Plinth
Core: Plinth KestOpt
"""
    MANIFEST = ["PlatformBase\t{root}/platform/base\tSHARED_LIBRARY\t\t\t\t\t\t\t{root}/platform/base",
                "PlatformAcad\t{root}/platform/acad\tSHARED_LIBRARY\tPlatformBase\t\t\t\t\t\t{root}/platform/acad",
                "PlatformUi\t{root}/platform/ui\tSHARED_LIBRARY\tPlatformBase\t\t\t\t\t\t{root}/platform/ui",
                "Geometry\t{root}/geometry\tSHARED_LIBRARY\tPlatformBase\t\t\t\t\t\t{root}/geometry",
                "KestFunction\t{root}/common\tSHARED_LIBRARY\tPlatformBase\t\t\t\t\t\t{root}/common",
                "KestControls\t{root}/controls\tSHARED_LIBRARY\tPlatformUi;KestFunction\t\t\t\t\t\t{root}/controls",
                "Plinth\t{root}/plinth\tSHARED_LIBRARY\tPlatformAcad;KestControls;PlatformUi\t"
                "PlatformUi;PlatformAcad;KestControls\t\t\t\t\t{root}/plinth",
                "KestOpt\t{root}/options\tSHARED_LIBRARY\tPlinth;PlatformUi\t\t\t\t\t\t{root}/options",
                "Core\t{root}/core\tSHARED_LIBRARY\tPlinth;KestOpt\t\t\t\t\t\t{root}/core"]
    FILES = {"platform/base/B.h": "", "platform/acad/MenuBar.h": "", "platform/ui/Window.h": "",
             "geometry/Point.h": "", "common/Text.h": "", "controls/Edit.h": "",
             "plinth/Layers.h": '#include "platform/ui/Window.h"\n',
             "plinth/Menus.h": '#include "platform/acad/MenuBar.h"\n',
             "plinth/Edits.h": '#include "controls/Edit.h"\n',
             "common/CMakeLists.txt": "kest_module(NAME KestFunction PRIVATE_LINKS PlatformBase)\n",
             "plinth/CMakeLists.txt": "kest_module(NAME Plinth\n  LINKS PlatformUi PlatformAcad KestControls)\n"}

    def run_check(self, files, manifest=MANIFEST, order=ORDER):
        return CheckLayers.run_check(self, {**self.FILES, **files}, manifest, order)

    def with_links(self, target, links, public=""):
        prefix = target + "\t"
        lines = []
        for line in self.MANIFEST:
            fields = line.split("\t")
            if line.startswith(prefix):
                fields[3], fields[4] = links, public
            lines.append("\t".join(fields))
        return lines

    def test_the_tree_as_built_follows_its_order(self):
        code, out = self.run_check({"core/c.cpp": '#include <plinth/Layers.h>\n'})
        self.assertEqual(code, 0, out)
        self.assertIn("0 layer faults", out)

    def test_a_link_does_not_open_what_the_order_closes(self):
        cases = [
            # (what, files, text the report must hold)
            ("core including the controls it links", {"core/c.cpp": '#include "controls/Edit.h"\n'},
             'core/c.cpp:1: Core includes "controls/Edit.h" of KestControls, which order.txt:10 '
             "(Core: KestOpt Plinth) does not let it use"),
            ("options including the CAD program's menus", {"options/o.h": '#include "platform/acad/MenuBar.h"\n'},
             'options/o.h:1: KestOpt includes "platform/acad/MenuBar.h" of PlatformAcad, which order.txt:9'),
            ("an angle include upwards", {"controls/e.cpp": "#include <plinth/Layers.h>\n"},
             'controls/e.cpp:1: KestControls includes "plinth/Layers.h" of Plinth, which order.txt:7'),
        ]
        for what, files, text in cases:
            with self.subTest(what):
                code, out = self.run_check(files)
                self.assertEqual(code, 1, out)
                self.assertIn(text, out)

    def test_a_link_the_order_does_not_allow(self):
        code, out = self.run_check({}, self.with_links("KestFunction", "PlatformBase;Geometry"))
        self.assertEqual(code, 1, out)
        self.assertIn("common/CMakeLists.txt:1: KestFunction links Geometry, which order.txt:6 "
                      "(KestFunction: PlatformBase) does not let it use", out)

    def test_a_public_link_no_header_includes(self):
        code, out = self.run_check({"plinth/Menus.h": "", "plinth/menus.cpp": '#include "platform/acad/MenuBar.h"\n'})
        self.assertEqual(code, 1, out)
        self.assertIn("plinth/CMakeLists.txt:2: Plinth links PlatformAcad publicly, but none of its "
                      "headers includes it; link it privately", out)
        self.assertNotIn("links PlatformUi publicly", out)

    def test_the_order_itself(self):
        cases = [
            # (what, order, text the report must hold)
            ("a module used before its line", self.ORDER.replace("Geometry: PlatformBase", "Geometry: Plinth"),
             "order.txt:5: Geometry uses Plinth, which is not declared on a line before it"),
            ("a target without a line", self.ORDER.replace("Core: Plinth KestOpt\n", ""),
             "Core: not named in order.txt; give it a line"),
            ("a line without its colon", self.ORDER + "Stray\n",
             "order.txt:11: not of the form `Module: modules it uses`"),
            ("a module declared twice", self.ORDER + "Geometry: PlatformBase Plinth\n",
             "order.txt:11: Geometry is declared a second time"),
        ]
        for what, order, text in cases:
            with self.subTest(what):
                code, out = self.run_check({}, order=order)
                self.assertEqual(code, 1, out)
                self.assertIn(text, out)

    def test_a_readme_says_what_the_order_says(self):
        readme = "# Plinth\n\n## Uses\n\n- `Plinth`: {}\n\n## Where to start\n\n- `x`: `y`\n"
        code, out = self.run_check({"plinth/README.md": readme.format(
            "`PlatformBase`, `PlatformAcad`, `PlatformUi`, `KestControls`")})
        self.assertEqual(code, 0, out)
        code, out = self.run_check({"plinth/README.md": readme.format("`PlatformBase`")})
        self.assertEqual(code, 1, out)
        self.assertIn("plinth/README.md:5: Plinth may use what order.txt:8 (Plinth: KestControls "
                      "PlatformAcad PlatformBase PlatformUi) says, not what the README says", out)

    def test_tests_and_groups(self):
        manifest = self.MANIFEST + [
            "KestOptTests\t{root}/options/tests\tEXECUTABLE\tKestOpt;PlatformUi;Geometry\t",
            "bench_Opt\t{root}/bench/OptBench.cpp\tEXECUTABLE\tKestOpt\t"]
        files = {"options/tests/t.cpp": '#include "platform/ui/Window.h"\n#include "geometry/Point.h"\n',
                 "bench/OptBench.cpp": '#include "options/O.h"\n', "options/O.h": ""}
        order = self.ORDER + "bench_*: KestOpt\n"
        code, out = self.run_check(files, manifest, order)
        self.assertEqual(code, 1, out)
        self.assertIn("KestOptTests links Geometry, which", out)
        self.assertIn('KestOptTests includes "geometry/Point.h" of Geometry', out)
        self.assertNotIn("Window", out)
        self.assertNotIn("bench", out)
        code, out = self.run_check(files, manifest, order + "KestOptTests: Geometry\n")
        self.assertEqual(code, 0, out)


if __name__ == "__main__":
    unittest.main()
