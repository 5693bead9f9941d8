/*
 * Holds the built-in tunings as MIDI notes with written-out names, and works out everything that
 * follows from a tuning's notes. Note names typed by a player pass through noteNamed, one string
 * at a time, into fromNoteNames, which spells the finished set in one style. A capo yields a
 * shifted copy and leaves the original alone. noteHz turns a string into its target frequency, and
 * the caption methods fill a message pattern with the string's name and number.
 */
#include "Tuning.h"

#include "Messages.h"
#include "Placeholders.h"
#include "TuningReading.h"

#include <algorithm>
#include <cctype>
#include <cmath>

namespace corvale {

namespace {

// Standard has to stay first: standard() returns the front entry, and fromKey falls back to it.
// The names here are shown as written, but withCapo respells them from the notes, so the flats
// flag must agree with the spelling used in the row.
const std::array<Tuning, 14> kTunings = {{
    {"standard", QT_TRANSLATE_NOOP("Tuning", "Standard"), {40, 45, 50, 55, 59, 64}, {"E", "A", "D", "G", "B", "E"}},
    {"drop_d", QT_TRANSLATE_NOOP("Tuning", "Drop D"), {38, 45, 50, 55, 59, 64}, {"D", "A", "D", "G", "B", "E"}},
    {"half_step_down",
     QT_TRANSLATE_NOOP("Tuning", "Half Step Down"),
     {39, 44, 49, 54, 58, 63},
     {"Eb", "Ab", "Db", "Gb", "Bb", "Eb"},
     true},
    {"full_step_down",
     QT_TRANSLATE_NOOP("Tuning", "Full Step Down"),
     {38, 43, 48, 53, 57, 62},
     {"D", "G", "C", "F", "A", "D"},
     true},
    {"dadgad", QT_TRANSLATE_NOOP("Tuning", "DADGAD"), {38, 45, 50, 55, 57, 62}, {"D", "A", "D", "G", "A", "D"}},
    {"open_g", QT_TRANSLATE_NOOP("Tuning", "Open G"), {38, 43, 50, 55, 59, 62}, {"D", "G", "D", "G", "B", "D"}},
    {"open_d", QT_TRANSLATE_NOOP("Tuning", "Open D"), {38, 45, 50, 54, 57, 62}, {"D", "A", "D", "F#", "A", "D"}},
    {"open_e", QT_TRANSLATE_NOOP("Tuning", "Open E"), {40, 47, 52, 56, 59, 64}, {"E", "B", "E", "G#", "B", "E"}},
    // The lower tunings of heavier music, and two more open ones.
    {"drop_c", QT_TRANSLATE_NOOP("Tuning", "Drop C"), {36, 43, 48, 53, 57, 62}, {"C", "G", "C", "F", "A", "D"}, true},
    {"drop_b", QT_TRANSLATE_NOOP("Tuning", "Drop B"), {35, 42, 47, 52, 56, 61}, {"B", "F#", "B", "E", "G#", "C#"}},
    {"c_standard",
     QT_TRANSLATE_NOOP("Tuning", "C Standard"),
     {36, 41, 46, 51, 55, 60},
     {"C", "F", "Bb", "Eb", "G", "C"},
     true},
    {"b_standard",
     QT_TRANSLATE_NOOP("Tuning", "B Standard"),
     {35, 40, 45, 50, 54, 59},
     {"B", "E", "A", "D", "F#", "B"}},
    {"open_c", QT_TRANSLATE_NOOP("Tuning", "Open C"), {36, 43, 48, 55, 60, 64}, {"C", "G", "C", "G", "C", "E"}},
    {"open_a", QT_TRANSLATE_NOOP("Tuning", "Open A"), {40, 45, 52, 57, 61, 64}, {"E", "A", "E", "A", "C#", "E"}},
}};

NoteSpelling spellingOf(bool flats)
{
    return flats ? NoteSpelling::Flats : NoteSpelling::Sharps;
}

} // namespace

// Matches the prefix, so both the bare "custom" that fromNoteNames sets and a numbered key count.
// No built-in key may start with it.
bool Tuning::custom() const
{
    return key.starts_with("custom");
}

bool Tuning::sweetened() const
{
    return std::any_of(cents.begin(), cents.end(), [](double c) { return c != 0.0; });
}

void Tuning::spell(bool useFlats)
{
    flats = useFlats;
    for (std::size_t string = 0; string < notes.size(); ++string)
        names[string] = PitchClassName(notes[string], spellingOf(flats));
}

Tuning Tuning::withCapo(int fret) const
{
    // The copy keeps the key, the flats flag and the cents, so a sweetened string stays sweetened
    // behind the capo. Returning early at fret 0 or below also keeps the names as they were
    // written.
    Tuning sounding = *this;
    if (fret <= 0)
        return sounding;
    // A fret above the highest is brought down to it: 9 counts as 7. Standard's low string, note
    // 40, then sounds as 47.
    const int frets = std::min(fret, kHighestCapo);
    for (std::int16_t& note : sounding.notes)
        note = static_cast<std::int16_t>(note + frets);
    sounding.spell(flats);
    return sounding;
}

std::optional<std::int16_t> Tuning::noteNamed(std::string_view name, bool* flat)
{
    constexpr std::string_view kLetters = "CDEFGAB";
    constexpr std::array<int, 7> kSemitones{0, 2, 4, 5, 7, 9, 11};
    if (name.size() < 2)
        return std::nullopt;
    // The cast to unsigned char matters because toupper is undefined for negative values. Only the
    // first letter may be in either case; a flat sign must be a small b, so "bb2" reads as B flat.
    const std::size_t letter = kLetters.find(static_cast<char>(std::toupper(static_cast<unsigned char>(name[0]))));
    if (letter == std::string_view::npos)
        return std::nullopt;
    int semitone = kSemitones[letter];
    std::size_t at = 1;
    bool isFlat = false;
    if (name[at] == '#' || name[at] == 'b') {
        isFlat = name[at] == 'b';
        semitone += isFlat ? -1 : 1;
        ++at;
    }
    // Exactly one digit must remain. The length is tested first, so a name such as "F#", which
    // ends after its sign, is refused before the missing digit is read.
    if (at + 1 != name.size() || name[at] < '0' || name[at] > '9')
        return std::nullopt;
    // MIDI octave 0 starts at note 12, hence the added 1. "F#3" gives 12 * 4 + 6 = 54. A sign may
    // cross the octave: "Cb4" gives 60 - 1 = 59, the same note as "B3".
    const int note = 12 * (name[at] - '0' + 1) + semitone;
    if (note < kLowestNote || note > kHighestNote)
        return std::nullopt;
    if (flat)
        *flat = isFlat;
    return static_cast<std::int16_t>(note);
}

std::optional<Tuning> Tuning::fromNoteNames(const std::array<std::string_view, 6>& names)
{
    Tuning tuning{"custom", "Custom", {}, {}, false};
    bool anyFlat = false;
    for (std::size_t string = 0; string < names.size(); ++string) {
        bool flat = false;
        const std::optional<std::int16_t> note = noteNamed(names[string], &flat);
        if (!note)
            return std::nullopt;
        tuning.notes[string] = *note;
        anyFlat = anyFlat || flat;
    }
    // Spelling waits until all six names are read, because a single flat anywhere decides the
    // style of every string.
    tuning.spell(anyFlat);
    return tuning;
}

double Tuning::noteHz(std::size_t string, double referenceHz) const
{
    // Note 69 is A4, and both terms are fractions of an octave. At 440 Hz, note 45 gives 2^(-2), a
    // quarter of the reference: 110 Hz; 10 cents more make it about 110.64. An index past the last
    // string throws through at().
    return referenceHz * std::exp2((notes.at(string) - 69) / 12.0 + cents.at(string) / 1200.0);
}

std::string Tuning::caption(std::size_t string) const
{
    return caption(string, captionPattern(string));
}

const char* Tuning::captionPattern(std::size_t string)
{
    if (string == 0)
        return messages::kLowestString;
    if (string == 5)
        return messages::kHighestString;
    return messages::kMiddleString;
}

std::string Tuning::caption(std::size_t string, std::string_view pattern) const
{
    return messages::fill(pattern, {names.at(string), std::to_string(string + 1)});
}

const std::array<Tuning, 14>& Tuning::all()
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
