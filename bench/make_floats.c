/* Writes the float benchmark's two files: count values, one per line, the
   answer with printf("%.17g") and the team's with printf("%.15g") of the
   same value times 1 + 1e-10.

       make_floats <count> <answer> <team> */
#include <stdio.h>
#include <stdlib.h>

int main(int argc, char** argv) {
    if (argc != 4) return 2;
    long count = strtol(argv[1], NULL, 10);
    FILE* answer = fopen(argv[2], "w");
    FILE* team = fopen(argv[3], "w");
    if (answer == NULL || team == NULL) return 2;
    unsigned long long state = 88172645463325252ULL;  /* xorshift64, fixed */
    for (long i = 0; i < count; ++i) {
        state ^= state << 13;
        state ^= state >> 7;
        state ^= state << 17;
        /* Values from about 1e-3 to 1e6, of every sign. */
        double unit = (double)(state >> 11) / 9007199254740992.0;
        double value = (unit - 0.5) * 2e6 * unit * unit;
        fprintf(answer, "%.17g\n", value);
        fprintf(team, "%.15g\n", value * (1 + 1e-10));
    }
    return fclose(answer) == 0 && fclose(team) == 0 ? 0 : 1;
}
