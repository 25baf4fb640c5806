# One line per test program.
