// The random stream's state and its one step, for the library's own draws
// that want them inline (randomDraw is the same step).
//
// Internal to the library: not part of checklib.h.
#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>

// The library's own, not for checkers: kept out of the names a checker may use.
namespace checklib::internal {

struct Xoshiro {
    std::uint64_t s[4];
};

// Zero until the stream is seeded (zero-initialised storage, which the
// library's one header may hold in every unit of a program).
extern Xoshiro randomState;
extern bool randomSeeded;

// Seeds the stream as no arguments at all seed it: its state before any
// seedRandom.
void seedWithoutArguments();

// One xoshiro256** output of state.
inline std::uint64_t xoshiroStep(Xoshiro& state) {
    std::uint64_t* s = state.s;
    std::uint64_t result = std::rotl(s[1] * 5, 7) * 9;
    std::uint64_t t = s[1] << 17;
    s[2] ^= s[0];
    s[3] ^= s[1];
    s[1] ^= s[2];
    s[0] ^= s[3];
    s[2] ^= t;
    s[3] = std::rotl(s[3], 45);
    return result;
}

// An offset of [0, r], r >= 1, drawn from state as randomInteger(lo, lo +
// r) draws it.
inline std::uint64_t offsetAtMost(Xoshiro& state, std::uint64_t r) {
    int shift = 64 - std::bit_width(r);
    std::uint64_t x;
    do {
        x = xoshiroStep(state) >> shift;
    } while (x > r);
    return x;
}

// One output of the stream.
inline std::uint64_t nextDraw() {
    if (!randomSeeded) seedWithoutArguments();
    return xoshiroStep(randomState);
}

// An offset of [0, r] drawn as randomInteger(lo, lo + r) draws it.
inline std::uint64_t drawAtMost(std::uint64_t r) {
    if (r == 0) return 0;
    if (!randomSeeded) seedWithoutArguments();
    return offsetAtMost(randomState, r);
}

// The stream's state taken for a loop of many draws, which then keeps it
// in registers, whatever the loop writes through its pointers; the stream
// goes on from where the copy ends when it is put back.
class StreamCopy {
public:
    StreamCopy() {
        if (!randomSeeded) seedWithoutArguments();
        state = randomState;
    }
    ~StreamCopy() { randomState = state; }
    StreamCopy(const StreamCopy&) = delete;
    StreamCopy& operator=(const StreamCopy&) = delete;

    std::uint64_t next() { return xoshiroStep(state); }
    // drawAtMost's offset.
    std::uint64_t atMost(std::uint64_t r) { return r == 0 ? 0 : offsetAtMost(state, r); }

    // The offsets drawAtMost(top), drawAtMost(top - 1), .. would draw, down
    // to top 1, at most most of them, in out; their count, top lowered past
    // them. Without a branch on the outputs: a rejected one is written over
    // by the next.
    std::size_t fallingOffsets(std::size_t& top, std::size_t* out, std::size_t most) {
        std::size_t got = 0;
        std::size_t t = top;
        while (got < most && t >= 1) {
            // The shift the same down to the next power of two.
            int width = std::bit_width(t);
            std::size_t low = std::size_t{1} << (width - 1);
            while (got < most && t >= low) {
                std::uint64_t x = next() >> (64 - width);
                bool accepted = x <= t;
                out[got] = static_cast<std::size_t>(x);
                got += accepted;
                t -= accepted;
            }
        }
        top = t;
        return got;
    }

    Xoshiro state;
};

}  // namespace checklib::internal
