#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace corvale {

// A tuning of the six strings: the note of each (string 1, the low one, first) and its name as
// the string button shows it ("Eb", "F#"). Standard is the tuning the buttons are designed for;
// its captions are exactly the designed ones.
struct Tuning {
    const char* key; // as stored in the settings
    const char* menuText; // as the Tuning menu shows it
    std::array<std::int16_t, 6> notes;
    std::array<const char*, 6> names;
    // The meter names this tuning's notes with flats ("Bb3"), as guitarists who tune down do.
    bool flats = false;

    // "D (String #1 - Top String)", "A (String #2)" ... "D (String #6 - Bottom String)".
    std::string caption(std::size_t string) const;
    // The same from a caption's pattern in another language: %1 the note name, %2 the number.
    std::string caption(std::size_t string, std::string_view pattern) const;
    // The English pattern of string index 0..5's caption, one of the messages.
    static const char* captionPattern(std::size_t string);

    // String index 0..5's note in hertz, with A4 at `referenceHz`.
    double noteHz(std::size_t string, double referenceHz) const;

    // The frets a capo may sit at; 0 is none.
    static constexpr int kHighestCapo = 7;
    // The tuning as it sounds with a capo at `fret` (0 to kHighestCapo): every string that many
    // semitones up, named as the tuning names its notes (sharps, or flats where it uses them).
    // At fret 0 it is the tuning itself, names and all.
    Tuning withCapo(int fret) const;

    // The lowest and highest note a string of a tuning of one's own may have: A1 and E5.
    static constexpr std::int16_t kLowestNote = 33;
    static constexpr std::int16_t kHighestNote = 76;
    // A tuning of six notes given by name ("D2", "F#3", "Bb2"): keyed "custom", named with flats
    // where any name has one; nothing where a name cannot be read or lies outside A1 to E5.
    static std::optional<Tuning> fromNoteNames(const std::array<std::string_view, 6>& names);

    static const std::array<Tuning, 14>& all();
    static const Tuning& standard() { return all().front(); }
    // The tuning stored under `key`; Standard for anything else.
    static const Tuning& fromKey(std::string_view key);
};

} // namespace corvale
