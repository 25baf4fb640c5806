// The protocols whose programs a table runs: those named in
// CHECKER_PROTOCOLS, separated by blanks (a folder built by one judge's
// compile line holds that judge's programs alone), or all when it is unset.
#pragma once

#include <cstdlib>
#include <sstream>
#include <string>

// protocol: "native", "icpc", "cms" or "ejudge".
inline bool protocolTested(const std::string& protocol) {
    const char* listed = std::getenv("CHECKER_PROTOCOLS");
    if (listed == nullptr) return true;
    std::istringstream words(listed);
    std::string word;
    while (words >> word) {
        if (word == protocol) return true;
    }
    return false;
}
