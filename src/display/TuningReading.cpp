/*
 * Converts a frequency to its nearest note and cents, or a note and cents back to a frequency, and
 * writes the result as text. ReadingFor and ReadingOfNote fill in the numbers, then nameNote
 * derives name and octave from midiNote so that they agree. Both use the reference as given;
 * EffectiveReference is the separate step that replaces an unusable one.
 */
#include "TuningReading.h"

#include "Messages.h"
#include "Placeholders.h"

#include <array>
#include <charconv>
#include <cmath>
#include <string>

namespace corvale {

namespace {
constexpr std::array<const char*, 12> kSharpNames = {"C", "C#", "D", "D#", "E", "F", "F#", "G", "G#", "A", "A#", "B"};
constexpr std::array<const char*, 12> kFlatNames = {"C", "Db", "D", "Eb", "E", "F", "Gb", "G", "Ab", "A", "Bb", "B"};

void nameNote(TuningReading& reading, NoteSpelling spelling)
{
    // The remainder takes the sign of the note in C++, so 12 is added and it is reduced again:
    // note -1 gives 11, a B.
    const int pitchClass = ((reading.midiNote % 12) + 12) % 12;
    reading.noteName = PitchClassName(reading.midiNote, spelling);
    // Subtracting the pitch class first makes the division exact, also below zero: 69 gives 60 /
    // 12 - 1 = 4, and -1 gives -12 / 12 - 1 = -2.
    reading.octave = (reading.midiNote - pitchClass) / 12 - 1;
}
} // namespace

const char* PitchClassName(int midiNote, NoteSpelling spelling)
{
    const auto pitchClass = static_cast<std::size_t>(((midiNote % 12) + 12) % 12);
    return (spelling == NoteSpelling::Flats ? kFlatNames : kSharpNames)[pitchClass];
}

double EffectiveReference(std::int16_t referenceHz)
{
    return EffectiveReference(static_cast<double>(referenceHz));
}

double EffectiveReference(double referenceHz)
{
    // The negated range test also catches NaN, which fails both comparisons.
    if (!(referenceHz >= 220.0 && referenceHz <= 880.0))
        return 440.0;
    return referenceHz;
}

TuningReading ReadingFor(float frequencyHz, double referenceHz, NoteSpelling spelling)
{
    TuningReading reading;
    reading.frequencyHz = frequencyHz;
    reading.referenceHz = referenceHz;
    // With 327.88 Hz against 440 this is about -5.092; the nearest whole step is -5, so the note
    // is 64 and the cents are -9.2.
    const double semitonesFromA4 = 12.0 * std::log2(static_cast<double>(frequencyHz) / referenceHz);
    const double nearest = std::round(semitonesFromA4);
    reading.midiNote = 69 + static_cast<int>(nearest);
    reading.cents = (semitonesFromA4 - nearest) * 100.0;
    nameNote(reading, spelling);
    return reading;
}

TuningReading ReadingOfNote(int midiNote, double cents, double referenceHz, NoteSpelling spelling, double offsetCents)
{
    TuningReading reading;
    reading.midiNote = midiNote;
    reading.cents = cents;
    reading.offsetCents = offsetCents;
    reading.referenceHz = referenceHz;
    // Deviation and offset add up because cents count from the target: note 57 at +1.5 with offset
    // -1.5 gives 220 Hz for a 440 Hz reference.
    reading.frequencyHz = static_cast<float>(referenceHz
                                             * std::pow(2.0, (midiNote - 69 + (cents + offsetCents) / 100.0) / 12.0));
    nameNote(reading, spelling);
    return reading;
}

namespace {

// Fixed decimals with a point whatever the C library's locale (the window sets the user's, and
// printf would then write a comma).
std::string fixedDecimals(double value, int decimals)
{
    std::array<char, 64> buffer{};
    const auto [end, error] = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value,
                                            std::chars_format::fixed, decimals);
    // to_chars writes no terminating null, so the end pointer sets the length.
    return error == std::errc() ? std::string(buffer.data(), end) : std::string();
}

} // namespace

std::string FormatCents(double cents)
{
    std::string text = fixedDecimals(cents, 1);
    // Testing the rounded text catches small values too: -0.04 becomes "-0.0" and loses its sign.
    if (text == "0.0" || text == "-0.0")
        return "0.0";
    return text.front() == '-' ? text : "+" + text;
}

std::string NoteLabel(const TuningReading& reading)
{
    return reading.noteName + std::to_string(reading.octave);
}

std::string TargetLabel(const TuningReading& reading)
{
    if (reading.offsetCents == 0.0)
        return NoteLabel(reading);
    return NoteLabel(reading) + " (" + FormatCents(reading.offsetCents) + ")";
}

std::string DescribeReading(const TuningReading& reading)
{
    return DescribeReading(reading, messages::kReadingDescription);
}

std::string DescribeReading(const TuningReading& reading, std::string_view pattern)
{
    return messages::fill(
        pattern,
        {TargetLabel(reading), FormatCents(reading.cents), fixedDecimals(static_cast<double>(reading.frequencyHz), 2)});
}

} // namespace corvale
