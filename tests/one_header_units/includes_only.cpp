// The header and nothing else, for the compile lines that it refuses.
#include "checklib.h"

int main() {}
