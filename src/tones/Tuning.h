#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace corvale {

// A tuning of the six strings: the note of each (string 1, the low one, first) and its name as
// the string button shows it ("Eb", "F#"). Standard is the tuning the buttons are designed for;
// its captions are exactly the designed ones. A player's own tuning may sweeten its strings: each
// string's target then sits that many cents off its equal-tempered note.
struct Tuning {
    std::string key; // as stored in the settings
    std::string menuText; // as the Tuning menu shows it: a built-in one's is translated, a player's is their own
    std::array<std::int16_t, 6> notes{};
    std::array<std::string, 6> names;
    // The meter names this tuning's notes with flats ("Bb3"), as guitarists who tune down do.
    bool flats = false;
    // Each string's offset from its note, -50 to +50 cents in tenths; all 0 for the built-in ones.
    std::array<double, 6> cents{};

    // The offsets a player may give a string, and their step.
    static constexpr double kMostCents = 50.0;
    static constexpr double kCentsStep = 0.1;

    // Whether the tuning is one of the player's own (keyed custom_N), not one of the built-in ones.
    bool custom() const;
    // Whether any string sits off its equal-tempered note.
    bool sweetened() const;

    // "D (String #1 - Top String)", "A (String #2)" ... "D (String #6 - Bottom String)".
    std::string caption(std::size_t string) const;
    // The same from a caption's pattern in another language: %1 the note name, %2 the number.
    std::string caption(std::size_t string, std::string_view pattern) const;
    // The English pattern of string index 0..5's caption, one of the messages.
    static const char* captionPattern(std::size_t string);

    // String index 0..5's target in hertz, with A4 at `referenceHz`: its note and its offset.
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
    // The MIDI note of a name such as "D2", "F#3" or "Bb2", in A1 to E5; nothing for anything else.
    // `flat` tells whether the name used a flat.
    static std::optional<std::int16_t> noteNamed(std::string_view name, bool* flat = nullptr);
    // The notes renamed for `flats`: sharps, or flats where the tuning uses them.
    void spell(bool useFlats);

    static const std::array<Tuning, 14>& all();
    static const Tuning& standard() { return all().front(); }
    // The tuning stored under `key`; Standard for anything else.
    static const Tuning& fromKey(std::string_view key);
};

} // namespace corvale
