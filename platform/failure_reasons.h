// The system's reasons for a failed file call, shared by the systems' own
// files: each has its table of the codes it knows.
//
// Internal to the platform layer.
#pragma once

#include <cstddef>

#include "platform/platform.h"

namespace checklib::internal::platform {

// One code of the system and what it says.
struct KnownReason {
    long code;
    const char* text;
};

// The reason for the code from the table, or "system error " and the code
// for one the table lacks (its text in static storage, good until the next
// such call); missing as the caller knows it.
FailureReason reasonFromTable(long code, bool missing, const KnownReason* table, std::size_t count);

}  // namespace checklib::internal::platform
