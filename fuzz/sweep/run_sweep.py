"""Runs the hostile-value sweep: writes its DXF files (make_sweep.py), opens each in cadhost
and saves it; a drawing cadhost saved is opened and saved again, and the two saved files
must read alike in ezdxf (or, where ezdxf refuses the source, be the same bytes). Any
sanitizer report, crash, time-out, or a saved file that does
not read back alike fails the sweep; a file cadhost refuses with a message is fine.

    run_sweep.py --cadhost PATH [--work FOLDER] [--every N] [--jobs N]

--every N runs every N-th file only (by name, so the slice is the same on every run).
A case listed in known_faults.txt that fails is reported apart; one listed that passes fails
the sweep, so the list is kept to what still fails."""

import argparse
import contextlib
import io
import os
import subprocess
import sys
import tempfile
import threading
from concurrent.futures import ThreadPoolExecutor

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
sys.path.insert(0, os.path.join(HERE, "..", "..", "platform", "db", "tests"))

import ezdxf  # noqa: E402
import make_sweep  # noqa: E402
import roundtrip_oracle  # noqa: E402

SANITIZER_MARKS = ("runtime error:", "AddressSanitizer", "LeakSanitizer",
                   "UndefinedBehaviorSanitizer")
TIME_LIMIT = 120


def cadhost(program, script, drawing, saved):
    """None when cadhost saved the drawing, the reason it refused it, or raises for a fault."""
    try:
        result = subprocess.run([program, "--open", drawing, "--script", script, "--save", saved],
                                capture_output=True, text=True, errors="replace",
                                timeout=TIME_LIMIT)
    except subprocess.TimeoutExpired as timeout:
        raise AssertionError(f"no end after {TIME_LIMIT}s") from timeout
    output = result.stdout + result.stderr
    for mark in SANITIZER_MARKS:
        if mark in output:
            raise AssertionError(f"sanitizer report:\n{output[-3000:]}")
    if result.returncode < 0 or result.returncode > 1:
        raise AssertionError(f"exit {result.returncode}:\n{output[-3000:]}")
    if result.returncode == 0 and not os.path.exists(saved):
        raise AssertionError("cadhost ended well but saved nothing")
    return None if result.returncode == 0 else output.strip().splitlines()[-1:]


# The oracle prints what differs; standard output is the process's, so one at a time.
ORACLE = threading.Lock()


def same_in_ezdxf(first, second):
    report = io.StringIO()
    with ORACLE, contextlib.redirect_stdout(report):
        differs = roundtrip_oracle.compare(first, second)
    return None if differs == 0 else report.getvalue()


def readable_in_ezdxf(drawing):
    try:
        ezdxf.readfile(drawing)
        return True
    except Exception:  # noqa: BLE001 - any refusal of ezdxf's
        return False


def same_text(first, second):
    """Whether the files are the same but for the handle seed, which each open raises."""
    def lines(path):
        with open(path, "rb") as file:
            text = file.read().splitlines()
        seed = text.index(b"$HANDSEED") if b"$HANDSEED" in text else -1
        return text[:seed + 2] + text[seed + 3:] if seed >= 0 else text
    return lines(first) == lines(second)


def check(program, script, drawing, folder):
    """The fault one file shows, or None."""
    base = os.path.join(folder, os.path.basename(drawing))
    saved, resaved = base + ".saved.dxf", base + ".resaved.dxf"
    try:
        if cadhost(program, script, drawing, saved) is not None:
            return None
        refused = cadhost(program, script, saved, resaved)
        if refused is not None:
            return f"its saved drawing is refused: {refused}"
        if not readable_in_ezdxf(drawing):
            # What ezdxf refuses in the source is kept as read: then the two saves must match.
            return None if same_text(saved, resaved) else "saved again, its text differs"
        differences = same_in_ezdxf(saved, resaved)
        if differences is not None:
            return f"saved again, it reads differently:\n{differences}"
        return None
    except AssertionError as fault:
        return str(fault)
    except Exception as fault:  # ezdxf refusing a saved file is a fault of the writer
        return f"{type(fault).__name__}: {fault}"
    finally:
        for path in (saved, resaved):
            with contextlib.suppress(FileNotFoundError):
                os.remove(path)


def known_faults():
    """The cases known to fail, each with the fault it shows."""
    faults = {}
    with open(os.path.join(HERE, "known_faults.txt"), encoding="utf-8") as listing:
        for line in listing:
            if line.strip() and not line.startswith("#"):
                name, reason = line.split(None, 1)
                faults[name + ".dxf"] = reason.strip()
    return faults


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--cadhost", required=True)
    parser.add_argument("--work")
    parser.add_argument("--every", type=int, default=1)
    parser.add_argument("--jobs", type=int, default=4)
    args = parser.parse_args()
    with contextlib.ExitStack() as stack:
        work = args.work or stack.enter_context(tempfile.TemporaryDirectory())
        inputs, outputs = os.path.join(work, "inputs"), os.path.join(work, "outputs")
        os.makedirs(outputs, exist_ok=True)
        make_sweep.write(inputs)
        script = os.path.join(work, "empty.scr")
        open(script, "w").close()
        names = sorted(os.listdir(inputs))[::args.every]
        with ThreadPoolExecutor(args.jobs) as pool:
            faults = list(pool.map(
                lambda name: (name, check(args.cadhost, script, os.path.join(inputs, name),
                                          outputs)), names))
        known = known_faults()
        failed = [(name, fault) for name, fault in faults if fault is not None and name not in known]
        mended = [name for name, fault in faults if fault is None and name in known]
        still = [name for name, fault in faults if fault is not None and name in known]
        for name, fault in failed:
            print(f"{name}: {fault}\n")
        for name in still:
            print(f"{name}: known fault, {known[name]}")
        for name in mended:
            print(f"{name}: passes now; take it off known_faults.txt")
        print(f"{len(names)} files, {len(failed)} faults, {len(still)} known faults, "
              f"{len(mended)} mended")
        return 1 if failed or mended else 0


if __name__ == "__main__":
    sys.exit(main())
