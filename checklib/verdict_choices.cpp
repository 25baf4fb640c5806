// What a program chooses of its verdict's way out before it ends: the
// message for the contestant and the form of an ICPC score. The judge's
// row reads them from the settlement (checklib/finish.cpp fills them in).
#include "checklib/settlement.h"

#include <cstring>

namespace checklib {

using namespace checklib::internal;

namespace {

// Plain bytes, zero at start, so that no constructor runs for them.
char teamMessageBytes[ShortStringCapacity];
std::size_t teamMessageLength = 0;
ScoreForm scoreFormChosen = ScoreForm::Fraction;

}  // namespace

void setTeamMessage(std::string_view text) {
    ShortString copy(text);  // text may be the message itself
    std::memcpy(teamMessageBytes, copy.bytes, copy.length);
    teamMessageLength = copy.length;
}

void setScoreForm(ScoreForm form) { scoreFormChosen = form; }

void checklib::internal::addVerdictChoices(Settlement& settlement) {
    // A validator of either kind has no contestant to show it to.
    if (!isValidating(settlement.kind)) {
        settlement.teamMessage = ShortString(std::string_view(teamMessageBytes, teamMessageLength));
    }
    settlement.scoreForm = scoreFormChosen;
}

}  // namespace checklib
