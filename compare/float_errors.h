// The numbers of a float that is too far, for the feedback: the exact
// absolute and relative error and the tolerance.
#pragma once

#include "checklib/checklib.h"
#include "compare/decimal_scanner.h"
#include "compare/tolerance.h"

// Appends "; absolute error E, relative error R, tolerance ..." for the
// team's value against the answer's.
void appendFloatErrors(ShortString& text, const compare::Decimal& team, const compare::Decimal& answer,
                       const compare::Tolerance& tolerance);
