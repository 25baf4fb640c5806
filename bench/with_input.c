/* with_input FILE PROGRAM ARGUMENT...: runs PROGRAM with FILE as its standard
   input, as a judge starts an ICPC checker with the team's output there;
   hyperfine cannot redirect a program's input without a shell. bench/run
   starts both the ICPC checkers and their limit through it, so that its own
   start-up falls on both. Linked statically, as they are. */
#include <fcntl.h>
#include <unistd.h>

int main(int argc, char** argv) {
    if (argc < 3) return 125;
    int fd = open(argv[1], O_RDONLY);
    if (fd < 0 || dup2(fd, 0) < 0) return 125;
    close(fd);
    execv(argv[2], argv + 2);
    return 126;
}
