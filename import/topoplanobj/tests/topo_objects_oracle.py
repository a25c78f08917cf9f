"""Reads a drawing with ezdxf, audits it, and prints the type of each entity whose handle is
given, one a line; exits 1 when the audit finds an error."""

import sys

import ezdxf


def main():
    doc = ezdxf.readfile(sys.argv[1])
    errors = doc.audit().errors
    for error in errors:
        print(f"audit error {error.code}: {error.message}")
    for handle in sys.argv[2:]:
        entity = doc.entitydb.get(handle)
        print(entity.dxftype() if entity is not None else "missing")
    return 1 if errors else 0


if __name__ == "__main__":
    sys.exit(main())
