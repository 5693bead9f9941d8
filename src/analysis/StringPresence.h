#pragma once

// Whether a string of the strum sounds, from the partials measured where it should have them,
// and where its partial 1 then lies.

#include "StiffString.h"

#include <vector>

namespace corvale {

struct StringEvidence {
    double targetHz = 0.0;
    std::vector<StringPartial> partials; // as measured, lowest first
    StiffString fit; // partial 1 and the stiffness fitted to them
    // Partial 1 as measured; 0 where it was not.
    double partialOneHz = 0.0;
    double partialOneAmplitude = 0.0;
    // Another sounding string's partial lies where the fit places partial 1.
    bool partialOneShared = false;
    double resolutionHz = 0.0; // of the window
    bool longWindow = false; // long enough to hold two partials' places steady
};

struct StringVerdict {
    bool present = false;
    double partialOneHz = 0.0;
    bool fromPartialOne = false; // read from partial 1 as measured, not from the fit
    // Not present, yet partials of its own were found: partial 1 lies on another string's, and
    // the partials above do not place it (a recorded string's stray from the law).
    bool cannotTell = false;
};

// A string is there when its partial 1 is, strong beside its loudest partial or with another
// partial of its own; or, where another string's partial hides partial 1, when three of its own
// partials (two, in a long window) lie each where the fit says. The upper partials alone would
// find a string an octave or a twelfth under every note of the strum, so partials that all
// share a factor do not make a string. Partial 1 is read where it is strong, else where the fit
// places it; more than 55 cents from the target, the string is not there. A string that is not
// there by these rules, but whose partial 1 another string hides while two or more partials of
// its own (sharing no factor) were found, cannot be told from that string.
StringVerdict JudgeString(const StringEvidence& evidence);

} // namespace corvale
