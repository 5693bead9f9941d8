#include "TuningReading.h"

#include "Messages.h"
#include "Placeholders.h"

#include <array>
#include <cmath>
#include <cstdio>

namespace corvale {

namespace {
constexpr std::array<const char*, 12> kSharpNames = {"C", "C#", "D", "D#", "E", "F", "F#", "G", "G#", "A", "A#", "B"};
constexpr std::array<const char*, 12> kFlatNames = {"C", "Db", "D", "Eb", "E", "F", "Gb", "G", "Ab", "A", "Bb", "B"};

void nameNote(TuningReading& reading, NoteSpelling spelling)
{
    const int pitchClass = ((reading.midiNote % 12) + 12) % 12;
    reading.noteName = (spelling == NoteSpelling::Flats ? kFlatNames
                                                        : kSharpNames)[static_cast<std::size_t>(pitchClass)];
    reading.octave = (reading.midiNote - pitchClass) / 12 - 1;
}
} // namespace

double EffectiveReference(std::int16_t referenceHz)
{
    if (referenceHz < 220 || referenceHz > 880)
        return 440.0;
    return referenceHz;
}

TuningReading ReadingFor(float frequencyHz, double referenceHz, NoteSpelling spelling)
{
    TuningReading reading;
    reading.frequencyHz = frequencyHz;
    reading.referenceHz = referenceHz;
    const double semitonesFromA4 = 12.0 * std::log2(static_cast<double>(frequencyHz) / referenceHz);
    const double nearest = std::round(semitonesFromA4);
    reading.midiNote = 69 + static_cast<int>(nearest);
    reading.cents = (semitonesFromA4 - nearest) * 100.0;
    nameNote(reading, spelling);
    return reading;
}

TuningReading ReadingOfNote(int midiNote, double cents, double referenceHz, NoteSpelling spelling)
{
    TuningReading reading;
    reading.midiNote = midiNote;
    reading.cents = cents;
    reading.referenceHz = referenceHz;
    reading.frequencyHz = static_cast<float>(referenceHz * std::pow(2.0, (midiNote - 69 + cents / 100.0) / 12.0));
    nameNote(reading, spelling);
    return reading;
}

std::string FormatCents(double cents)
{
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%+.1f", cents);
    std::string text = buffer;
    if (text == "+0.0" || text == "-0.0")
        return "0.0";
    return text;
}

std::string NoteLabel(const TuningReading& reading)
{
    return reading.noteName + std::to_string(reading.octave);
}

std::string DescribeReading(const TuningReading& reading)
{
    return DescribeReading(reading, messages::kReadingDescription);
}

std::string DescribeReading(const TuningReading& reading, std::string_view pattern)
{
    char frequency[32];
    std::snprintf(frequency, sizeof frequency, "%.2f", static_cast<double>(reading.frequencyHz));
    return messages::fill(pattern, {NoteLabel(reading), FormatCents(reading.cents), frequency});
}

} // namespace corvale
