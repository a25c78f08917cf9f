"""The include-layer check on a small tree of three targets: app links lib privately,
lib links base publicly, base links nothing."""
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

    def run_check(self, files, manifest_lines=THREE):
        with tempfile.TemporaryDirectory() as root:
            write_tree(root, files)
            manifest = os.path.join(root, "layers.tsv")
            with open(manifest, "w") as f:
                f.write("".join(line.format(root=root) + "\n" for line in manifest_lines))
            run = subprocess.run([sys.executable, CHECK, manifest, root],
                                 capture_output=True, text=True)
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
            ("a module not linked", {"base/x.cpp": '#include "lib/L.h"\n'}, 1,
             'base/x.cpp:1: base includes "lib/L.h" of lib, which it does not link'),
            ("an include relative to the file", {"base/y.cpp": '#include "../lib/L.h"\n'}, 1,
             "of lib, which it does not link"),
            ("topic folders in a circle", {"lib/a/X.h": '#include "lib/b/Y.h"\n', "lib/b/Y.h": "",
                                           "lib/b/y.cpp": '#include "lib/a/X.h"\n'}, 1,
             "lib: its folders include each other in a circle: a -> b -> a"),
            ("topic folders in one direction", {"lib/a/X.h": '#include "lib/b/Y.h"\n',
                                                "lib/b/Y.h": ""}, 0, "0 layer faults"),
            ("headers outside the tree are not checked", {"base/z.cpp": '#include "gtest/gtest.h"\n'}, 0,
             "0 layer faults"),
        ]
        self.check_cases(base, cases)

    def test_a_folder_order_lets_a_folder_include_only_those_below_it(self):
        ordered = ["base\t{root}/base\tSHARED_LIBRARY\t\t",
                   "lib\t{root}/lib\tSHARED_LIBRARY\tbase\tbase\t\tlow;high"]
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

    def test_an_order_of_headers_only_lets_sources_include_any_folder(self):
        headers_only = ["base\t{root}/base\tSHARED_LIBRARY\t\t",
                        "lib\t{root}/lib\tSHARED_LIBRARY\tbase\tbase\t\tlow;high\tTRUE"]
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


if __name__ == "__main__":
    unittest.main()
