#!/usr/bin/env python3
"""Lists the code points from U+00C0 on that the judge texts escape.

The rows of the table Escaped in protocols/utf8_judge/judge_text.cpp come
from this: the general categories Cc, Cf, Cs, Co, Zs, Zl and Zp and the
noncharacters, with neighbouring ranges joined, from the Unicode Character
Database of the Python that runs it (unicodedata.unidata_version; the table
follows Unicode 15.1, so an older Python lacks its newest rows). The
noncharacters that end each plane, U+xFFFE and U+xFFFF, are printed too;
the table leaves them to a rule of their own. Gaps that are unassigned and
lie inside a block of format characters (U+2065, U+E0000, U+E0002-U+E001F)
are joined in the table by hand.

    python3 tools/judge_text_ranges.py
"""
import unicodedata

ESCAPED = {"Cc", "Cf", "Cs", "Co", "Zs", "Zl", "Zp"}


def escaped(code_point):
    if (code_point & 0xFFFE) == 0xFFFE or 0xFDD0 <= code_point <= 0xFDEF:
        return True
    return unicodedata.category(chr(code_point)) in ESCAPED


def main():
    print(f"Unicode {unicodedata.unidata_version}")
    ranges = []
    for code_point in range(0xC0, 0x110000):
        if not escaped(code_point):
            continue
        if ranges and ranges[-1][1] == code_point - 1:
            ranges[-1][1] = code_point
        else:
            ranges.append([code_point, code_point])
    for first, last in ranges:
        names = {unicodedata.category(chr(first)), unicodedata.category(chr(last))}
        print(f"    {{0x{first:04X}, 0x{last:04X}}},  // {' '.join(sorted(names))}")


if __name__ == "__main__":
    main()
