"""The banned-pattern check on probes: each rule catches what it bans, passes the helper's
own files and lines that only look alike."""
import os
import subprocess
import sys
import tempfile
import unittest

from source_tree import write_tree

CHECK = os.path.join(os.path.dirname(__file__), "..", "check_patterns.py")


class CheckPatterns(unittest.TestCase):
    def run_check(self, files):
        with tempfile.TemporaryDirectory() as root:
            write_tree(root, files)
            run = subprocess.run([sys.executable, CHECK, root], capture_output=True, text=True)
            return run.returncode, run.stdout

    def test_probes(self):
        cases = [
            # (what, file, line, expected exit code, text the report must hold)
            ("a wide path cut at a backslash", "a/x.cpp", "auto i = path.rfind(L'\\\\');", 1,
             "a/x.cpp:1: path splitting by hand"),
            ("a path cut at either separator", "a/x.h", 'p.find_last_of(L"\\\\/");', 1,
             "path splitting by hand"),
            ("a C string cut at a slash", "a/x.cpp", "const char* n = strrchr(p, '/');", 1,
             "path splitting by hand"),
            ("a name cut at its point", "a/x.cpp", "auto i = name.rfind(L'.');", 0,
             "0 banned patterns"),
            ("the path helper itself", "platform/base/files/PathParts.h",
             "return path.find_last_of(L\"\\\\/\");", 0, "0 banned patterns"),
            ("a continuation test", "a/x.cpp", "if ((c & 0xC0) != 0x80) return;", 1,
             "a/x.cpp:1: UTF-8 arithmetic by hand"),
            ("a two-byte sequence written", "a/x.cpp", "out += char(0xC0 | (cp >> 6));", 1,
             "UTF-8 arithmetic by hand"),
            ("a key state tested", "a/x.cpp", "return (GetKeyState(k) & 0x8000) != 0;", 0,
             "0 banned patterns"),
            ("the UTF-8 helper itself", "platform/base/strings/Utf8.cpp",
             "if ((c & 0xC0) != 0x80) return;", 0, "0 banned patterns"),
            ("a raw open", "core/x.cpp", "acdbOpenObject(entity, id, AcDb::kForRead);", 1,
             "core/x.cpp:1: raw object opens by hand"),
            ("a hand close", "core/x.cpp", "entity->close();", 1, "hand closes by hand"),
            ("a close inside the platform", "platform/db/x.cpp", "entity->close();", 0,
             "0 banned patterns"),
            ("a remark naming a close", "core/x.cpp", "int n = 0;  // no ->close() here", 0,
             "0 banned patterns"),
        ]
        for what, name, line, code, text in cases:
            with self.subTest(what):
                got_code, out = self.run_check({name: line + "\n"})
                self.assertEqual(got_code, code, out)
                self.assertIn(text, out)

    def test_only_cpp_sources_and_no_build_folders_are_read(self):
        line = "entity->close();\n"
        code, out = self.run_check({"notes.md": line, "build-x/gen.cpp": line, "a/b.h": "\n"})
        self.assertEqual(code, 0, out)
        self.assertIn("0 banned patterns in 1 files", out)


if __name__ == "__main__":
    unittest.main()
