// bench/sum_checker.cpp's work with the C library alone, for bench/run's
// compile rows: the input holds n, the answer n integers and a real number,
// the output the same; the integers must match and the real be within
// 10^-6, absolutely or relatively.
#include <cmath>
#include <cstdio>

using namespace std;

int main(int argc, char** argv) {
    if (argc < 4) return 3;
    FILE* input = fopen(argv[1], "r");
    FILE* output = fopen(argv[2], "r");
    FILE* answer = fopen(argv[3], "r");
    if (!input || !output || !answer) return 3;
    long long n, sum = 0;
    if (fscanf(input, "%lld", &n) != 1 || n < 1 || n > 1000000) return 3;
    for (long long i = 1; i <= n; ++i) {
        long long expected, got;
        if (fscanf(answer, "%lld", &expected) != 1) return 3;
        if (fscanf(output, "%lld", &got) != 1 || got < -1000000000 || got > 1000000000) return 2;
        if (got != expected) {
            fprintf(stderr, "integer %lld is %lld, not %lld\n", i, got, expected);
            return 1;
        }
        sum += got;
    }
    double expected, got;
    if (fscanf(answer, "%lf", &expected) != 1) return 3;
    if (fscanf(output, "%lf", &got) != 1) return 2;
    double distance = fabs(got - expected);
    if (distance > 1e-6 && distance > 1e-6 * fabs(expected)) {
        fprintf(stderr, "the mean is %.10g, not %.10g\n", got, expected);
        return 1;
    }
    fprintf(stderr, "%lld integers, their sum %lld\n", n, sum);
    return 0;
}
