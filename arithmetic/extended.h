// The 80-bit extended real arithmetic the conversion and the checks compute
// in: on the x87 unit where the compiler reaches it (x87_unit.cpp), in
// software everywhere else (software_extended.cpp, chosen by
// software_in_use.cpp). The build picks one; both give the same bits.
#pragma once

#include <cstdint>

namespace checklib::internal::arithmetic {

// Extended real arithmetic: the 80-bit extended format (sign bit, 15-bit
// exponent biased by 16383, 64-bit significand with an explicit integer
// bit), every operation rounded to nearest with ties to even at 64-bit
// precision, denormals kept, overflow giving infinity.

// An extended real in its memory layout: significand in bytes 0-7, sign and
// exponent in bytes 8-9, each little-endian.
struct Extended {
    std::uint64_t significand = 0;
    std::uint16_t signExponent = 0;
};

// The ten bytes, lowest first, and back.
void extendedToBytes(Extended value, unsigned char bytes[10]);
Extended extendedFromBytes(const unsigned char bytes[10]);

// Sets the processor's arithmetic for the whole run, once at start-up: on
// the x87 unit 64-bit precision, round to nearest, all exceptions masked.
void initialise();

// An arithmetic session: extendedBegin saves the caller's floating-point
// settings, selects 64-bit precision, round to nearest and masked exceptions,
// and clears the flags; extendedEnd tells whether an overflow or an invalid
// operation happened since, clears the flags and restores the settings.
void extendedBegin();
bool extendedEnd();

// A lighter session, for operations whose flags nobody reads: extendedEnter
// selects 64-bit precision, round to nearest and masked exceptions where the
// caller's settings differ, and extendedLeave then clears the flags and
// restores the settings, so that no flag is left pending under an exception
// that the caller has unmasked. Under the settings that start-up makes both
// cost next to nothing, and the flags that the operations raise stay raised
// (clearing them takes longer than the operation itself).
void extendedEnter();
void extendedLeave();

Extended extendedFromInteger(std::uint32_t value);  // exact
Extended extendedAdd(Extended a, Extended b);
Extended extendedSubtract(Extended a, Extended b);
Extended extendedMultiply(Extended a, Extended b);
Extended extendedDivide(Extended a, Extended b);
Extended extendedSquareRoot(Extended a);  // invalid below -0 (the default NaN)
Extended extendedNegate(Extended a);     // flips the sign bit, exact
Extended extendedMagnitude(Extended a);  // clears the sign bit, exact
bool extendedLess(Extended a, Extended b);  // a < b; false when unordered

// How two values compare: unordered when either is a NaN or an unsupported
// encoding (a signalling NaN or an unsupported encoding is invalid too);
// -0 and +0 are equal.
enum class Order { Less, Equal, Greater, Unordered };
Order extendedCompare(Extended a, Extended b);

// The binary64 format (double) by its 64 bits. To it: rounded to nearest,
// ties to even, a denormal rounded once at its own precision, overflow
// giving infinity; a NaN keeps its sign and the top 52 bits of its
// fraction, quieted. From it: exact; a signalling NaN is quieted (invalid).
std::uint64_t extendedToDouble(Extended a);
Extended extendedFromDouble(std::uint64_t bits);

}  // namespace checklib::internal::arithmetic

// The same arithmetic in software, from 64-bit integers only, giving the x87
// unit's results bit for bit. It is always built: it is the arithmetic
// wherever the x87 unit is missing, and elsewhere tests hold the two against
// each other. Its flags are its own: extendedBegin clears them, extendedEnd
// reports and clears them, and there are no settings to save.
namespace checklib::internal::arithmetic::software {

void extendedBegin();
bool extendedEnd();
Extended extendedFromInteger(std::uint32_t value);
Extended extendedAdd(Extended a, Extended b);
Extended extendedSubtract(Extended a, Extended b);
Extended extendedMultiply(Extended a, Extended b);
Extended extendedDivide(Extended a, Extended b);
Extended extendedSquareRoot(Extended a);
Extended extendedNegate(Extended a);
Extended extendedMagnitude(Extended a);
bool extendedLess(Extended a, Extended b);
Order extendedCompare(Extended a, Extended b);
std::uint64_t extendedToDouble(Extended a);
Extended extendedFromDouble(std::uint64_t bits);

}  // namespace checklib::internal::arithmetic::software
