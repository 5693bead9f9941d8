#include "Tuning.h"

namespace corvale {

namespace {

const std::array<Tuning, 8> kTunings = {{
    {"standard", "Standard", {40, 45, 50, 55, 59, 64}, {"E", "A", "D", "G", "B", "E"}},
    {"drop_d", "Drop D", {38, 45, 50, 55, 59, 64}, {"D", "A", "D", "G", "B", "E"}},
    {"half_step_down", "Half Step Down", {39, 44, 49, 54, 58, 63}, {"Eb", "Ab", "Db", "Gb", "Bb", "Eb"}, true},
    {"full_step_down", "Full Step Down", {38, 43, 48, 53, 57, 62}, {"D", "G", "C", "F", "A", "D"}, true},
    {"dadgad", "DADGAD", {38, 45, 50, 55, 57, 62}, {"D", "A", "D", "G", "A", "D"}},
    {"open_g", "Open G", {38, 43, 50, 55, 59, 62}, {"D", "G", "D", "G", "B", "D"}},
    {"open_d", "Open D", {38, 45, 50, 54, 57, 62}, {"D", "A", "D", "F#", "A", "D"}},
    {"open_e", "Open E", {40, 47, 52, 56, 59, 64}, {"E", "B", "E", "G#", "B", "E"}},
}};

} // namespace

std::string Tuning::caption(std::size_t string) const
{
    const std::string number = std::to_string(string + 1);
    if (string == 0)
        return std::string(names[0]) + " (String #1 - Top String)";
    if (string == 5)
        return std::string(names[5]) + " (String #6 - Bottom String)";
    return std::string(names[string]) + " (String #" + number + ")";
}

const std::array<Tuning, 8>& Tuning::all()
{
    return kTunings;
}

const Tuning& Tuning::fromKey(std::string_view key)
{
    for (const Tuning& tuning : kTunings) {
        if (key == tuning.key)
            return tuning;
    }
    return standard();
}

} // namespace corvale
