#pragma once

#include <array>
#include <map>
#include <set>
#include <vector>

namespace corvale {

// How every key is to be played for one reference pitch: the synthesiser's key tuning, the fine
// stage's schedule, the output gain, and what the measurement found wrong with the soundfont.
struct TonePlan {
    static constexpr int kKeys = 128;

    enum class Source {
        WholeCents, // the reference's shift alone, in whole cents and the fine stage: no measurement yet
        Earlier, // the last measured plan, moved to this reference until this one is measured
        Cached, // measured on an earlier run, kept in the user's cache folder
        Measured, // measured on this run
    };

    std::array<double, kKeys> pitch{}; // cents per key, for the synthesiser's key tuning
    std::array<std::vector<float>, kKeys> rest; // the fine stage's schedule per key
    double gain = 0.0;
    double referenceHz = 440.0; // A4 the plan plays at
    std::set<int> silentKeys; // keys the soundfont sounds nothing for
    std::map<int, double> offKeys; // keys that sound this many cents off, beyond correction
    Source source = Source::WholeCents;
};

} // namespace corvale
