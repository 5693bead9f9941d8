/*
 * Turns a strum into text, pairing names and readings by string index, so both must be in the same
 * order.
 */
#include "StrumText.h"

namespace corvale {

StrumNames StrumStringNames(const std::array<std::int16_t, StrumReading::kStrings>& notes, NoteSpelling spelling)
{
    StrumNames names;
    // Labels are made at 0 cents and a fixed 440 Hz, whatever reference the meter uses.
    for (std::size_t i = 0; i < names.size(); ++i)
        names[i] = NoteLabel(ReadingOfNote(notes[i], 0.0, 440.0, spelling));
    return names;
}

std::string StrumCents(const StringReading& string)
{
    if (string.present)
        return FormatCents(string.cents);
    // The cents of a string that is not present are not read; "?" marks one the analysis could not
    // decide on.
    return string.cannotTell ? std::string("?") : std::string("-");
}

std::string DescribeStrum(const StrumNames& names, const StrumReading& reading)
{
    std::string line;
    for (std::size_t i = 0; i < names.size(); ++i) {
        if (i > 0)
            line += ", ";
        line += names[i];
        line += ' ';
        line += StrumCents(reading.strings[i]);
    }
    return line;
}

} // namespace corvale
