/* The plain way to compare two outputs of floats: read both files whole,
   split them at whitespace and convert every token with strtod. bench/run
   holds compare against it.

       strtod_compare <answer> <team> <tolerance>

   Exit code 0 when every team number is within the tolerance (absolute or
   relative) of the answer's and the counts match, 1 otherwise. */
#include <ctype.h>
#include <math.h>
#include <stdio.h>
#include <stdlib.h>

static char* readWhole(const char* name) {
    FILE* file = fopen(name, "rb");
    if (file == NULL) return NULL;
    size_t capacity = 1 << 20, size = 0;
    char* bytes = malloc(capacity + 1);
    for (size_t n; bytes != NULL && (n = fread(bytes + size, 1, capacity - size, file)) > 0;) {
        size += n;
        if (size == capacity) bytes = realloc(bytes, (capacity *= 2) + 1);
    }
    fclose(file);
    if (bytes != NULL) bytes[size] = 0;
    return bytes;
}

int main(int argc, char** argv) {
    if (argc != 4) return 2;
    char* answer = readWhole(argv[1]);
    char* team = readWhole(argv[2]);
    double tolerance = strtod(argv[3], NULL);
    if (answer == NULL || team == NULL) return 2;
    char *a = answer, *t = team;
    for (;;) {
        while (isspace((unsigned char)*a)) ++a;
        while (isspace((unsigned char)*t)) ++t;
        if (*a == 0 || *t == 0) return *a == *t ? 0 : 1;
        char *aEnd, *tEnd;
        double x = strtod(a, &aEnd), y = strtod(t, &tEnd);
        if (aEnd == a || tEnd == t) return 1;
        double d = fabs(x - y);
        if (!(d <= tolerance || d <= tolerance * fabs(x))) return 1;
        a = aEnd;
        t = tEnd;
    }
}
