/* Reads a file 64 KiB at a time and nothing else: the least any program
   that looks at every byte of it must spend.

       read_loop <file> */
#include <fcntl.h>
#include <unistd.h>

static char buffer[64 * 1024];

int main(int argc, char** argv) {
    if (argc != 2) return 2;
    int fd = open(argv[1], O_RDONLY);
    if (fd < 0) return 1;
    while (read(fd, buffer, sizeof buffer) > 0) {
    }
    return close(fd) == 0 ? 0 : 1;
}
