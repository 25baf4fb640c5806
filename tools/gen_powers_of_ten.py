#!/usr/bin/env python3
"""Prints the table of powers of ten used by checklib/text_to_real.cpp.

Entry i is the 80-bit extended value nearest to 10^(8 * 2^i), i = 0..9: the
exact integer 10^n rounded to a 64-bit significand, ties to even, with
Python's exact integers. Each line gives the significand and the sign and
exponent field (biased by 16383) as the constant's two little-endian fields,
then the ten bytes lowest first, then how the rounding went.
"""


def nearest_extended(n):
    """(significand, biased exponent, how) for the extended value nearest to 10^n."""
    value = 10 ** n
    shift = value.bit_length() - 64  # value = significand * 2^shift before rounding
    if shift <= 0:
        return value << -shift, 16383 + 63 + shift, "exact"
    significand, rest = divmod(value, 1 << shift)
    half = 1 << (shift - 1)
    how = "rounded down"
    if rest > half or (rest == half and significand & 1):
        significand += 1
        how = "rounded up"
    if significand == 1 << 64:
        significand >>= 1
        shift += 1
    return significand, 16383 + 63 + shift, how


def main():
    for i in range(10):
        n = 8 << i
        significand, exponent, how = nearest_extended(n)
        raw = significand.to_bytes(8, "little") + exponent.to_bytes(2, "little")
        spelled = " ".join(f"{b:02X}" for b in raw)
        print(f"    {{0x{significand:016X}, 0x{exponent:04X}}},  "
              f"// 10^{n}: {spelled}, {how}")


if __name__ == "__main__":
    main()
