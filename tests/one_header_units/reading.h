// The unit of the two-unit checker that reads.
#pragma once

#include "checklib.h"

Real readOutputNumber();
Real readAnswerNumber();
