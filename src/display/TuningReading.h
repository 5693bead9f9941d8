#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace corvale {

// How the meter names the notes between the naturals.
enum class NoteSpelling { Sharps, Flats };

// What the meter reads for one measured frequency: the nearest note of equal temperament
// (A4 = the reference pitch) and how far the frequency is from it in cents.
struct TuningReading {
    int midiNote = 0; // 69 is A4
    std::string noteName; // "E", "F#", ...
    int octave = 0; // scientific pitch notation: middle C is C4
    double cents = 0.0; // -50 to +50, from the target
    // Where the target sits off the equal-tempered note: a sweetened string's offset; else 0.
    double offsetCents = 0.0;
    float frequencyHz = 0.0f;
    double referenceHz = 440.0;
};

// A reference pitch the meter can work with: anything outside 220 to 880 Hz (an octave either
// side of concert pitch), 0 and negative values included, falls back to 440 Hz.
double EffectiveReference(std::int16_t referenceHz);
double EffectiveReference(double referenceHz);

// frequencyHz must be greater than 0.
TuningReading ReadingFor(float frequencyHz, double referenceHz, NoteSpelling spelling = NoteSpelling::Sharps);

// The reading of a note `cents` off its target, which sits `offsetCents` off the note's
// equal-tempered pitch: the frequency follows from them.
TuningReading ReadingOfNote(int midiNote, double cents, double referenceHz,
                            NoteSpelling spelling = NoteSpelling::Sharps, double offsetCents = 0.0);

// The name of a note without its octave: "C#" with sharps, "Db" with flats.
const char* PitchClassName(int midiNote, NoteSpelling spelling);

// "E4, -9.2 cents, 327.88 Hz": the reading as one line of text, for assistive technology.
std::string DescribeReading(const TuningReading& reading);
// The same from the description's pattern in another language: %1 the note, %2 the cents, %3 the hertz.
std::string DescribeReading(const TuningReading& reading, std::string_view pattern);

// The note's name with its octave, "E2".
std::string NoteLabel(const TuningReading& reading);
// What the reading is read against: the note, and a sweetened target's offset with it, "A3 (-1.5)".
std::string TargetLabel(const TuningReading& reading);

// Cents with one decimal and a sign: "-9.2", "+3.0", "0.0".
std::string FormatCents(double cents);

} // namespace corvale
