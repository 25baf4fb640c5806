// Byte vectors for the sweeps over long runs of bytes (a gigabyte of blanks
// after the last number, a word of 10^8 letters, a judge's blank lines):
// which vectors the compiler and the processor offer, and the operations
// every sweep is made of. A sweep passes over blocks of four vectors and
// leaves short runs, and the exact stop within the last block, to a loop
// over bytes.
//
//   CHECKLIB_INTERNAL_BYTE_VECTORS  the compiler has GNU vector types (g++
//                                   and clang): Bytes16 everywhere;
//   CHECKLIB_INTERNAL_AVX2          it targets x86 too: Bytes32 in a function
//                                   marked [[gnu::target("avx2")]], called
//                                   only when avx2Available().
//
// The helpers are always inlined, so that they take the instruction set of
// the sweep that calls them, and take vectors by reference, which keeps
// 32-byte vectors out of calls between code of two instruction sets.
//
// Internal to the library, and the way in for a checker body that sweeps
// runs of its own (compare's whitespace and token ends): not part of
// checklib.h.
#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>

#if defined(__GNUC__)
#define CHECKLIB_INTERNAL_BYTE_VECTORS 1
#if defined(__x86_64__) || defined(__i386__)
#define CHECKLIB_INTERNAL_AVX2 1
#include <cpuid.h>
#endif
#endif

#if defined(CHECKLIB_INTERNAL_BYTE_VECTORS)

// The library's own, not for checkers: kept out of the names a checker may use.
namespace checklib::internal {

typedef unsigned char Bytes16 __attribute__((vector_size(16)));
#if defined(CHECKLIB_INTERNAL_AVX2)
typedef unsigned char Bytes32 __attribute__((vector_size(32)));
#endif

// Every byte of the vector the same.
template <typename Bytes>
[[gnu::always_inline]] inline void fill(Bytes& bytes, unsigned char byte) {
    std::memset(&bytes, byte, sizeof bytes);
}

// The bytes from p on, wherever p lies.
template <typename Bytes>
[[gnu::always_inline]] inline void load(Bytes& bytes, const unsigned char* p) {
    std::memcpy(&bytes, p, sizeof bytes);
}

// Whether every lane of a compare's result (or of any vector) has all its
// bits set.
template <typename Vector>
[[gnu::always_inline]] inline bool allSet(const Vector& lanes) {
    static_assert(sizeof(Vector) % 8 == 0);
    std::uint64_t words[sizeof(Vector) / 8];
    std::memcpy(words, &lanes, sizeof words);
    std::uint64_t every = ~std::uint64_t{0};
    for (std::uint64_t word : words) every &= word;
    return every == ~std::uint64_t{0};
}

// The first lane, in the order of the bytes in memory, with any bit set;
// the vector's width when there is none.
template <typename Vector>
[[gnu::always_inline]] inline int firstSet(const Vector& lanes) {
    std::uint64_t words[sizeof(Vector) / 8];
    std::memcpy(words, &lanes, sizeof words);
    for (int i = 0; i < static_cast<int>(sizeof(Vector) / 8); ++i) {
        if (words[i] == 0) continue;
        if constexpr (std::endian::native == std::endian::little) return 8 * i + std::countr_zero(words[i]) / 8;
        return 8 * i + std::countl_zero(words[i]) / 8;
    }
    return sizeof(Vector);
}

// The sum of the vector's bytes, each a count from 0 to 255.
template <typename Vector>
[[gnu::always_inline]] inline std::uint64_t laneSum(const Vector& lanes) {
    unsigned char counts[sizeof(Vector)];
    std::memcpy(counts, &lanes, sizeof counts);
    std::uint64_t sum = 0;
    for (unsigned char count : counts) sum += count;
    return sum;
}

// The read buffer and the sweeps over it keep to lines of this many bytes:
// a load that straddles two lines costs two, and a sweep of the bytes a read
// has just written is bound by how fast they come back from the caches.
constexpr std::ptrdiff_t LineBytes = 64;

// Where the block after the one of Block bytes at p starts: the last start
// of a line at or before its end, which lies past p (a block holds whole
// lines). So the first block of a sweep lies wherever the sweep starts, and
// the blocks after it on whole lines, each Block bytes after the one before.
template <std::ptrdiff_t Block>
[[gnu::always_inline]] inline const unsigned char* blockAfter(const unsigned char* p) {
    static_assert(Block >= LineBytes && Block % LineBytes == 0);
    auto past = static_cast<std::ptrdiff_t>((reinterpret_cast<std::uintptr_t>(p) + Block) % LineBytes);
    return p + Block - past;
}

// Passes over the whole blocks of four vectors from p on in which every byte
// passes the test, and returns a place before which every byte passed and
// from which the next block does not (or fewer than a block are left): the
// first block lies wherever p does, the rest on whole lines. test(bytes,
// lanes) clears the lanes of lanes whose bytes fail; it must be always
// inlined too (a lambda marked __attribute__((always_inline))), and so made
// of the compiler's vector operations only: an instruction set's own
// (<immintrin.h>) do not inline into it. The four vectors of a block are
// written out and kept in two sets of lanes, so that an -O2 build, which
// does not unroll, keeps no loop and no single chain of tests within it.
template <typename Bytes, typename Test>
[[gnu::always_inline]] inline const unsigned char* passBlocks(const unsigned char* p, const unsigned char* limit,
                                                               const Test& test) {
    constexpr std::ptrdiff_t Width = sizeof(Bytes), Block = 4 * Width;
    while (limit - p >= Block) {
        Bytes even = ~Bytes{}, odd = ~Bytes{}, bytes;
        load(bytes, p);
        test(bytes, even);
        load(bytes, p + Width);
        test(bytes, odd);
        load(bytes, p + 2 * Width);
        test(bytes, even);
        load(bytes, p + 3 * Width);
        test(bytes, odd);
        if (!allSet(even & odd)) break;
        p = blockAfter<Block>(p);
    }
    return p;
}

#if defined(CHECKLIB_INTERNAL_AVX2)

// Whether the processor and the system let a program use AVX2: asked the
// first time a sweep wants to know and remembered after that. The
// compiler's __builtin_cpu_supports would link a constructor that asks at
// every start, with CPUID (slow under virtualisation), though most runs
// never meet a run long enough to care.

// The processor's answer, asked now: AVX2 (CPUID leaf 7, EBX bit 5), and
// AVX (leaf 1, ECX bit 28) with the system saving the vector registers on a
// switch (OSXSAVE, ECX bit 27, and XCR0's SSE and AVX state, bits 1 and 2).
inline bool askForAvx2() {
    unsigned a = 0, b = 0, c = 0, d = 0;
    constexpr unsigned OsXsave = 1u << 27, Avx = 1u << 28;
    if (!__get_cpuid(1, &a, &b, &c, &d) || (c & (OsXsave | Avx)) != (OsXsave | Avx)) return false;
    unsigned low = 0, high = 0;
    __asm__("xgetbv" : "=a"(low), "=d"(high) : "c"(0));
    if ((low & 6u) != 6u) return false;
    if (!__get_cpuid_count(7, 0, &a, &b, &c, &d)) return false;
    return (b & (1u << 5)) != 0;
}

// 0 until asked, then 1 without AVX2 and 2 with it.
inline int avx2Answer = 0;

inline bool avx2Available() {
    if (avx2Answer == 0) avx2Answer = askForAvx2() ? 2 : 1;
    return avx2Answer == 2;
}

#endif

}  // namespace checklib::internal

#endif
