// Extended arithmetic on the x87 unit.
//
// Every operation is a few x87 instructions in inline assembly on the
// operands' memory images (fldt/fstpt read and write the ten bytes of an
// Extended in place), so what runs is fixed here and not by the compiler:
// no constant folding, no excess precision, no choice between x87 and SSE,
// the same instructions at every optimisation level and under the
// sanitizers. The result is the x87's own rounding under its control word,
// which extendedBegin sets to 64-bit precision and round to nearest; the
// flags that the operations raise stay in the status word for extendedEnd.
//
// Each statement leaves the register stack as it found it and clobbers the
// registers it pushes, so the compiler keeps nothing of its own there.
// Arithmetic forms are the ones whose destination is st(0)
// ("fsub %st(1), %st" is st(0) := st(0) - st(1)), which the AT&T syntax
// spells the same as Intel's.
#include <cstddef>
#include <limits>

#include "arithmetic/extended.h"

static_assert(std::numeric_limits<long double>::digits == 64,
              "x87_unit.cpp needs long double to be the x87 80-bit format");
static_assert(offsetof(checklib::internal::arithmetic::Extended, significand) == 0 &&
                  offsetof(checklib::internal::arithmetic::Extended, signExponent) == 8,
              "Extended must have the x87 memory layout: fldt and fstpt use it as it is");

namespace checklib::internal::arithmetic {

namespace {

// Control word fields: exception masks (bits 0-5), precision (bits 8-9,
// 3 = 64-bit significand), rounding (bits 10-11, 0 = to nearest).
constexpr std::uint16_t ControlFields = 0x0F3F;
constexpr std::uint16_t ExtendedNearestMasked = 0x033F;

// Status word flags: invalid operation (bit 0, also set with a stack fault)
// and overflow (bit 3).
constexpr std::uint16_t InvalidOrOverflow = 0x0009;

// The caller's control word during a session, and during a lighter one.
// One session of each kind at a time.
std::uint16_t savedControl = 0;
std::uint16_t enteredControl = 0;

std::uint16_t readControl() {
    std::uint16_t control;
    asm volatile("fnstcw %0" : "=m"(control));
    return control;
}

void writeControl(std::uint16_t control) { asm volatile("fldcw %0" : : "m"(control)); }

std::uint16_t withExtendedNearestMasked(std::uint16_t control) {
    return static_cast<std::uint16_t>((control & ~ControlFields) | ExtendedNearestMasked);
}

}  // namespace

void initialise() {
    asm volatile("fnclex");
    writeControl(withExtendedNearestMasked(readControl()));
}

// The control word is written only when it differs from the one wanted
// (start-up has set that one): a write costs about as much as the
// operation itself.
void extendedBegin() {
    savedControl = readControl();
    asm volatile("fnclex");  // before the new control word, so that no flag is pending
    std::uint16_t wanted = withExtendedNearestMasked(savedControl);
    if (wanted != savedControl) writeControl(wanted);
}

bool extendedEnd() {
    std::uint16_t status;
    asm volatile("fnstsw %0\n\tfnclex" : "=m"(status));
    if (withExtendedNearestMasked(savedControl) != savedControl) writeControl(savedControl);
    return (status & InvalidOrOverflow) != 0;
}

void extendedEnter() {
    enteredControl = readControl();
    std::uint16_t wanted = withExtendedNearestMasked(enteredControl);
    if (wanted != enteredControl) writeControl(wanted);
}

void extendedLeave() {
    if (withExtendedNearestMasked(enteredControl) != enteredControl) {
        asm volatile("fnclex");
        writeControl(enteredControl);
    }
}

Extended extendedFromInteger(std::uint32_t value) {
    // fildq takes a signed 64-bit integer, which holds every uint32_t; the
    // conversion is exact.
    std::int64_t wide = value;
    Extended result;
    asm volatile("fildq %1\n\tfstpt %0" : "=m"(result) : "m"(wide) : "st");
    return result;
}

Extended extendedAdd(Extended a, Extended b) {
    Extended result;
    asm volatile("fldt %2\n\tfldt %1\n\tfadd %%st(1), %%st\n\tfstpt %0\n\tfstp %%st(0)"
                 : "=m"(result) : "m"(a), "m"(b) : "st", "st(1)");
    return result;
}

Extended extendedSubtract(Extended a, Extended b) {
    Extended result;
    asm volatile("fldt %2\n\tfldt %1\n\tfsub %%st(1), %%st\n\tfstpt %0\n\tfstp %%st(0)"
                 : "=m"(result) : "m"(a), "m"(b) : "st", "st(1)");
    return result;
}

Extended extendedMultiply(Extended a, Extended b) {
    Extended result;
    asm volatile("fldt %2\n\tfldt %1\n\tfmul %%st(1), %%st\n\tfstpt %0\n\tfstp %%st(0)"
                 : "=m"(result) : "m"(a), "m"(b) : "st", "st(1)");
    return result;
}

Extended extendedDivide(Extended a, Extended b) {
    Extended result;
    asm volatile("fldt %2\n\tfldt %1\n\tfdiv %%st(1), %%st\n\tfstpt %0\n\tfstp %%st(0)"
                 : "=m"(result) : "m"(a), "m"(b) : "st", "st(1)");
    return result;
}

Extended extendedSquareRoot(Extended a) {
    Extended result;
    asm volatile("fldt %1\n\tfsqrt\n\tfstpt %0" : "=m"(result) : "m"(a) : "st");
    return result;
}

// The sign is a bit of the memory image: flipping or clearing it needs no
// arithmetic and raises nothing.
Extended extendedNegate(Extended a) {
    a.signExponent ^= 0x8000;
    return a;
}

Extended extendedMagnitude(Extended a) {
    a.signExponent &= 0x7FFF;
    return a;
}

bool extendedLess(Extended a, Extended b) {
    // st(0) = b, st(1) = a; fucomip sets "above" (CF = 0 and ZF = 0) exactly
    // when b > a, and never for an unordered pair (ZF = PF = CF = 1).
    bool less;
    asm volatile("fldt %1\n\tfldt %2\n\tfucomip %%st(1), %%st\n\tfstp %%st(0)"
                 : "=@cca"(less) : "m"(a), "m"(b) : "st", "st(1)");
    return less;
}

Order extendedCompare(Extended a, Extended b) {
    // st(0) = a, st(1) = b; fucomip sets ZF, PF and CF to 000 for a > b,
    // 001 for a < b, 100 for equal and 111 for unordered.
    bool zero, parity, below;
    asm volatile("fldt %4\n\tfldt %3\n\tfucomip %%st(1), %%st\n\tfstp %%st(0)"
                 : "=@ccz"(zero), "=@ccp"(parity), "=@ccb"(below) : "m"(a), "m"(b) : "st", "st(1)");
    if (parity) return Order::Unordered;
    if (zero) return Order::Equal;
    return below ? Order::Less : Order::Greater;
}

// The store to a 64-bit real rounds by the control word's rounding field
// (the precision field governs only the register stack); the load is exact.
std::uint64_t extendedToDouble(Extended a) {
    std::uint64_t result;
    asm volatile("fldt %1\n\tfstpl %0" : "=m"(result) : "m"(a) : "st");
    return result;
}

Extended extendedFromDouble(std::uint64_t bits) {
    Extended result;
    asm volatile("fldl %1\n\tfstpt %0" : "=m"(result) : "m"(bits) : "st");
    return result;
}

}  // namespace checklib::internal::arithmetic
