// Text to extended real.
#include "checklib/checklib.h"

Conversion textToReal(std::string_view) { return Conversion{Real{}, 1}; }
