/* The least a checker can do: open its three files, ask each one's size,
   read them and write six bytes to standard error. bench/run holds the
   checker's start-up and reading against this program's, linked
   statically as the checker is. */
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

static char buffer[64 * 1024];

int main(int argc, char** argv) {
    for (int i = 1; i <= 3 && i < argc; ++i) {
        int fd = open(argv[i], O_RDONLY);
        if (fd < 0) return 1;
        struct stat info;
        if (fstat(fd, &info) != 0) return 1;
        while (read(fd, buffer, sizeof buffer) > 0) {
        }
        close(fd);
    }
    return write(2, "ok  \r\n", 6) == 6 ? 0 : 1;
}
