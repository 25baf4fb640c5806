// The compare check: the contestant's whole output against the jury's
// answer, token by token, with the float tolerance of the options.
#pragma once

// Reads both streams to their ends and ends the run: Ok when every token
// matches and neither has more; WrongAnswer for a token that differs (or
// whitespace that differs, with space_change_sensitive); PresentationError
// for a team token that is not a float where the answer has one under a
// tolerance, for output that ends early, and for trailing output; Fail when
// a float comparison cannot be decided within the digits held.
[[noreturn]] void compareOutputs();
