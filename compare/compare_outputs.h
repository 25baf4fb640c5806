// The compare check: the contestant's whole output against the jury's
// answer, token by token, with the float tolerance of the options.
#pragma once

// Reads both streams to their physical ends (a byte 26 is a token byte) and
// ends the run: Ok when every token matches and neither has more;
// WrongAnswer for a token that differs (or whitespace that differs, with
// space_change_sensitive); PresentationError for a team token that is not a
// float where the answer has one under a tolerance, for a team float that
// the digits held cannot decide against an answer held whole, for output
// that ends early, and for trailing output; Fail for an answer file that
// did not open, and when a float comparison cannot be decided because of
// the answer (more digits than held, or an exponent beyond those taken).
[[noreturn]] void compareOutputs();
