/* The least an interactor can do for bench/run's dialogue row: the same
   reads and writes as bench/query_interactor.cpp (the number of queries from
   the input file, then a reply of twice each query) with read and write
   and one buffer each way, and exit 42. */
#include <fcntl.h>
#include <stdio.h>
#include <stdlib.h>
#include <unistd.h>

static char in[64 * 1024];
static int have = 0, at = 0;

/* The next integer from standard input; 0 at the end. */
static long next(int* ok) {
    long value = 0, sign = 1;
    int started = 0;
    for (;;) {
        if (at == have) {
            have = (int)read(0, in, sizeof in);
            at = 0;
            if (have <= 0) {
                *ok = started;
                return sign * value;
            }
        }
        char c = in[at];
        if (c == '-' && !started) {
            sign = -1;
        } else if (c >= '0' && c <= '9') {
            value = value * 10 + (c - '0');
            started = 1;
        } else if (started) {
            *ok = 1;
            return sign * value;
        }
        ++at;
    }
}

int main(int argc, char** argv) {
    if (argc < 2) return 1;
    FILE* input = fopen(argv[1], "r");
    long queries = 0;
    if (input == NULL || fscanf(input, "%ld", &queries) != 1) return 1;
    char out[32];
    int length = snprintf(out, sizeof out, "%ld\n", queries);
    if (write(1, out, (size_t)length) != length) return 1;
    for (long i = 0; i < queries; ++i) {
        int ok = 0;
        long query = next(&ok);
        if (!ok) return 43;
        length = snprintf(out, sizeof out, "%ld\n", 2 * query);
        if (write(1, out, (size_t)length) != length) return 1;
    }
    return 42;
}
