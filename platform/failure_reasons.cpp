// The system's reasons for a failed file call, by table.
#include "platform/failure_reasons.h"

namespace checklib::internal::platform {

FailureReason reasonFromTable(long code, bool missing, const KnownReason* table, std::size_t count) {
    FailureReason reason;
    reason.missing = missing;
    for (std::size_t i = 0; i < count; ++i) {
        if (table[i].code == code) {
            reason.text = table[i].text;
            return reason;
        }
    }
    static char numbered[32] = "system error ";
    std::size_t length = sizeof "system error " - 1;
    char digits[24];
    int used = 0;
    unsigned long value = code < 0 ? 0ul - static_cast<unsigned long>(code) : static_cast<unsigned long>(code);
    do {
        digits[used++] = static_cast<char>('0' + value % 10);
        value /= 10;
    } while (value != 0);
    if (code < 0) numbered[length++] = '-';
    while (used > 0) numbered[length++] = digits[--used];
    numbered[length] = 0;
    reason.text = numbered;
    return reason;
}

}  // namespace checklib::internal::platform
