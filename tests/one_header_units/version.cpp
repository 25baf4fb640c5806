// The library's version, as the one header defines it and as the build does
// for the programs that link the library: the project's own.
#include "checklib.h"

static_assert(CHECKLIB_VERSION_MAJOR == EXPECTED_MAJOR && CHECKLIB_VERSION_MINOR == EXPECTED_MINOR &&
              CHECKLIB_VERSION_PATCH == EXPECTED_PATCH);
static_assert(CHECKLIB_VERSION == CHECKLIB_VERSION_MAJOR * 10000 + CHECKLIB_VERSION_MINOR * 100 + CHECKLIB_VERSION_PATCH);
