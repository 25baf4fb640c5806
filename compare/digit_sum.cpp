// Sums of digit strings from the top place down. After the digits at place p
// have been added, the remainder r is the exact sum of every digit at places
// >= p in units of 10^p. What the digits below p can still add is less than
// one unit per term with digits left (each term's last digit is non-zero, so
// such a tail is strictly between 0 and 1 unit), so once r reaches the total
// coefficient of the negative terms left the sum is positive, and once it
// falls to minus that of the positive ones it is negative. Until then |r| is
// below 9 units per term, so it stays small, and a zero r crosses a run of
// empty places at once.
#include "compare/digit_sum.h"

#include <algorithm>
#include <cstdlib>

namespace compare::digitsum {

namespace {

constexpr std::int64_t Lowest = std::numeric_limits<std::int64_t>::min();

// One unit, the single digit 1.
constexpr unsigned char One[1] = {1};

// The highest place below `below` holding a digit of some term, or Lowest.
std::int64_t highestPlace(const Term* terms, int count, std::int64_t below) {
    std::int64_t place = Lowest;
    for (int i = 0; i < count; ++i) {
        const Term& t = terms[i];
        if (t.top - t.count >= below) continue;
        place = std::max(place, std::min(t.top, below) - 1);
    }
    return place;
}

// What one place brings: the digits there, and the terms with digits below.
struct Step {
    std::int64_t column = 0;    // the sum of coefficient * digit at the place
    std::int64_t positive = 0;  // the coefficients of the terms with digits below,
    std::int64_t negative = 0;  // positive ones and minus the negative ones
    std::int64_t next = Lowest; // the highest place below this one holding a digit
};

Step step(const Term* terms, int count, std::int64_t place, std::int64_t below) {
    Step s;
    for (int i = 0; i < count; ++i) {
        const Term& t = terms[i];
        std::int64_t bottom = t.top - t.count;  // the place of the last digit
        if (bottom > place) continue;
        std::int64_t top = std::min(t.top, below);
        if (place < top) s.column += t.coefficient * t.digits[t.top - 1 - place];
        if (bottom < place) {
            if (t.coefficient > 0) {
                s.positive += t.coefficient;
            } else {
                s.negative -= t.coefficient;
            }
            s.next = std::max(s.next, std::min(top, place) - 1);
        }
    }
    return s;
}

// Brings the last digit of a positive number back to 0 to 9, carrying or
// borrowing towards the front; a carry out of the front digit adds digits,
// a borrow that empties it takes them away.
void normalize(int* digits, int& length) {
    for (int i = length - 1; i > 0 && (digits[i] < 0 || digits[i] > 9); --i) {
        int carry = digits[i] >= 0 ? digits[i] / 10 : -((9 - digits[i]) / 10);
        digits[i] -= carry * 10;
        digits[i - 1] += carry;
    }
    while (digits[0] > 9) {
        std::copy_backward(digits, digits + length, digits + length + 1);
        digits[0] = digits[1] / 10;
        digits[1] %= 10;
        ++length;
    }
    while (length > 1 && digits[0] == 0) {
        std::copy(digits + 1, digits + length, digits);
        --length;
    }
}

}  // namespace

int signOfSum(const Term* terms, int count, std::int64_t below, std::int64_t start) {
    std::int64_t place = highestPlace(terms, count, below);
    if (place == Lowest) return (start > 0) - (start < 0);
    std::int64_t remainder = 0;
    if (start != 0) {
        // start at the place `below`, then on from the place under it.
        Step s = step(terms, count, below, below);
        if (start >= s.negative) return 1;
        if (start <= -s.positive) return -1;
        remainder = start * 10;
        place = below - 1;
    }
    for (;;) {
        Step s = step(terms, count, place, below);
        remainder += s.column;
        if (s.positive == 0 && s.negative == 0) return (remainder > 0) - (remainder < 0);
        if (remainder >= s.negative) return 1;
        if (remainder <= -s.positive) return -1;
        if (remainder == 0) {
            place = s.next;
        } else {
            remainder *= 10;
            --place;
        }
    }
}

void expand(const Term* terms, int count, int wanted, Expansion& out) {
    constexpr std::int64_t Enough = 1000000000000000;  // 10^15: a remainder this large has 16 digits
    constexpr int Room = Expansion::Capacity + 4;
    wanted = std::clamp(wanted, 1, Expansion::Capacity - 4);
    out.count = 0;
    out.top = 0;
    out.exact = true;

    std::int64_t place = highestPlace(terms, count, std::numeric_limits<std::int64_t>::max());
    if (place == Lowest) return;
    std::int64_t remainder = 0;
    bool more = false;  // some term has digits below place
    for (;;) {
        Step s = step(terms, count, place, std::numeric_limits<std::int64_t>::max());
        remainder += s.column;
        more = s.positive != 0 || s.negative != 0;
        if (!more || remainder >= Enough) break;
        if (remainder == 0) {
            place = s.next;
        } else {
            remainder *= 10;
            --place;
        }
    }
    if (remainder <= 0) return;  // not a positive sum

    // The remainder's digits, then one column per place; each column is
    // added at the end and carried or borrowed to the front.
    int acc[Room];
    int length = 0;
    for (std::int64_t v = remainder; v != 0; v /= 10) acc[length++] = static_cast<int>(v % 10);
    std::reverse(acc, acc + length);
    while (more && length <= wanted) {
        --place;
        Step s = step(terms, count, place, std::numeric_limits<std::int64_t>::max());
        more = s.positive != 0 || s.negative != 0;
        acc[length++] = static_cast<int>(s.column);
        normalize(acc, length);
    }
    // The tail below, in units of this place, lies between minus the
    // negative terms' coefficients and the positive ones'; its floor c is
    // what the digits so far miss of the sum's floor.
    if (more) {
        std::int64_t c = 0;
        while (signOfSum(terms, count, place, -c) < 0) --c;
        while (signOfSum(terms, count, place, -(c + 1)) >= 0) ++c;
        out.exact = signOfSum(terms, count, place, -c) == 0;
        acc[length - 1] += static_cast<int>(c);
        normalize(acc, length);
    }
    out.top = place + length;
    if (length > wanted) {
        for (int i = wanted; i < length; ++i) {
            if (acc[i] != 0) out.exact = false;
        }
        length = wanted;
    }
    while (length > 0 && acc[length - 1] == 0) --length;
    for (int i = 0; i < length; ++i) out.digits[i] = static_cast<unsigned char>(acc[i]);
    out.count = length;
}

Magnitude::Magnitude(const Decimal& x) {
    if (x.scale != Scale::Normal || x.digitCount == 0) return;
    top_ = x.top;
    if (x.digitCount <= ShortDigitCount) {
        std::uint64_t value = x.leading;
        for (std::uint64_t i = x.digitCount; i > 0; --i) {
            own_[i - 1] = static_cast<unsigned char>(value % 10);
            value /= 10;
        }
        digits_ = own_;
        count_ = static_cast<std::int64_t>(x.digitCount);
    } else {
        digits_ = x.digits;
        count_ = static_cast<std::int64_t>(x.keptCount);
        truncated_ = x.truncated;
        unitPlace_ = x.top - static_cast<std::int64_t>(x.keptPlaces);
    }
}

void TermList::push(const unsigned char* digits, std::int64_t count, std::int64_t top, int coefficient) {
    // Every caller's list is sized by the tolerance's digit limit; running
    // past it is a fault in this library.
    if (count_ == Capacity) std::abort();
    terms_[count_++] = Term{digits, count, top, coefficient};
}

void TermList::add(const Magnitude& x, bool upper, int coefficient, std::int64_t shift) {
    if (x.isZero()) return;
    push(x.digits(), x.count(), x.top() + shift, coefficient);
    if (upper && x.truncated()) push(One, 1, x.unitPlace() + 1 + shift, coefficient);
}

void TermList::addProduct(const Magnitude& x, bool upper, const unsigned char* multiplier,
                          std::int64_t multiplierCount, std::int64_t multiplierTop, int sign) {
    for (std::int64_t j = 0; j < multiplierCount; ++j) {
        if (multiplier[j] != 0) add(x, upper, sign * multiplier[j], multiplierTop - 1 - j);
    }
}

}  // namespace compare::digitsum
