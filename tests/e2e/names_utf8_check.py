#!/usr/bin/env python3
"""The files the names_ cases expect of kelva (their EDI files and settings files, which the
case runs compare byte for byte with what kelva writes) are UTF-8 as a strict decoder reads it,
without a NUL byte, however their texts were cut."""
import pathlib
import sys


def main(cases: pathlib.Path) -> int:
    checked, failed = 0, 0
    for path in sorted(cases.glob("names_*/expected/**/*")):
        if not path.is_file() or path.suffix not in (".edi", ".cfg"):
            continue
        checked += 1
        data = path.read_bytes()
        try:
            data.decode("utf-8", errors="strict")
        except UnicodeDecodeError as error:
            print(f"{path}: not UTF-8: {error}")
            failed += 1
            continue
        if b"\0" in data:
            print(f"{path}: holds a NUL byte")
            failed += 1
    if checked == 0:
        print(f"no EDI file in the names_ cases of {cases}")
        return 1
    print(f"{checked - failed} passed, {failed} failed")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main(pathlib.Path(sys.argv[1])))
