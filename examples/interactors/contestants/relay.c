/* The contestant of the relay example: writes the number in base 26 with
 * the letters a to z, lowest digit first, and reads it back. With an
 * argument it errs: "digits" sends the number's digits as the word,
 * "off_by_one" decodes one more than it was given. */
#include <stdio.h>
#include <string.h>

int main(int argc, char** argv) {
    const char* mode = argc > 1 ? argv[1] : "";
    char task[16], word[32];
    if (scanf("%15s", task) != 1) return 1;
    if (strcmp(task, "encode") == 0) {
        unsigned long long n;
        if (scanf("%llu", &n) != 1) return 1;
        if (strcmp(mode, "digits") == 0) {
            printf("%llu\n", n);
            return 0;
        }
        int length = 0;
        do {
            word[length++] = (char)('a' + n % 26);
            n /= 26;
        } while (n != 0);
        word[length] = 0;
        printf("%s\n", word);
        return 0;
    }
    if (scanf("%31s", word) != 1) return 1;
    unsigned long long n = 0;
    for (int i = (int)strlen(word) - 1; i >= 0; --i) n = n * 26 + (unsigned long long)(word[i] - 'a');
    if (strcmp(mode, "off_by_one") == 0) ++n;
    printf("%llu\n", n);
    return 0;
}
