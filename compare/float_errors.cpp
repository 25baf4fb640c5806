#include "compare/float_errors.h"

#include "compare/error_text.h"

void appendFloatErrors(ShortString& text, const compare::Decimal& team, const compare::Decimal& answer,
                       const compare::Tolerance& tolerance) {
    char number[compare::ErrorTextCapacity];
    text.append("; absolute error ");
    text.append({number, compare::absoluteErrorText(team, answer, number, sizeof number)});
    text.append(", relative error ");
    text.append({number, compare::relativeErrorText(team, answer, number, sizeof number)});
    if (tolerance.absolute.present()) {
        text.append(", absolute tolerance ");
        text.append({number, compare::toleranceText(tolerance.absolute, number, sizeof number)});
    }
    if (tolerance.relative.present()) {
        text.append(", relative tolerance ");
        text.append({number, compare::toleranceText(tolerance.relative, number, sizeof number)});
    }
}
