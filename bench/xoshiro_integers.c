/* The limit of the integer generator: the same 10^7 integers in [1, 10^9]
 * (the seed hashed from the arguments, xoshiro256** filled by splitmix64,
 * the same draws by bit width and rejection), formatted by its own loop and
 * written 64 KiB at a time, so that its output is the generator's byte for
 * byte. */
#include <stdint.h>
#include <string.h>
#include <unistd.h>

static uint64_t s[4];

static uint64_t rotl(uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }

static uint64_t next(void) {
    uint64_t result = rotl(s[1] * 5, 7) * 9, t = s[1] << 17;
    s[2] ^= s[0];
    s[3] ^= s[1];
    s[1] ^= s[2];
    s[0] ^= s[3];
    s[2] ^= t;
    s[3] = rotl(s[3], 45);
    return result;
}

static char buffer[65536];
static size_t used;

static void flush(void) {
    size_t done = 0;
    while (done < used) {
        ssize_t n = write(1, buffer + done, used - done);
        if (n <= 0) _exit(1);
        done += (size_t)n;
    }
    used = 0;
}

int main(int argc, char** argv) {
    uint64_t h = 0xcbf29ce484222325u;
    for (int i = 1; i < argc; ++i) {
        for (const char* p = argv[i]; *p; ++p) h = (h ^ (unsigned char)*p) * 0x100000001b3u;
        h *= 0x100000001b3u;
    }
    for (int i = 0; i < 4; ++i) {
        uint64_t z = (h += 0x9e3779b97f4a7c15u);
        z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9u;
        z = (z ^ (z >> 27)) * 0x94d049bb133111ebu;
        s[i] = z ^ (z >> 31);
    }
    const uint64_t r = 1000000000 - 1;
    const int shift = 64 - 30; /* the bit width of r is 30 */
    for (int i = 0; i < 10000000; ++i) {
        uint64_t x;
        do {
            x = next() >> shift;
        } while (x > r);
        uint64_t value = 1 + x;
        char digits[20];
        int count = 0;
        do {
            digits[count++] = (char)('0' + value % 10);
            value /= 10;
        } while (value != 0);
        if (sizeof buffer - used < 21) flush();
        while (count > 0) buffer[used++] = digits[--count];
        buffer[used++] = '\n';
    }
    flush();
    return 0;
}
