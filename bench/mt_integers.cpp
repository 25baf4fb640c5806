// The usual generator, shown beside the library's: std::mt19937_64 seeded
// from the first argument, std::uniform_int_distribution and printf, 10^7
// integers in [1, 10^9], one per line. Its numbers are its standard
// library's own.
#include <cstdio>
#include <cstdlib>
#include <random>

int main(int argc, char** argv) {
    std::mt19937_64 engine(argc > 1 ? std::strtoull(argv[1], nullptr, 10) : 1);
    std::uniform_int_distribution<long long> values(1, 1000000000);
    for (int i = 0; i < 10000000; ++i) std::printf("%lld\n", values(engine));
}
