/*
 * Turns a player's tuning into the three texts the settings keep and back, and decides which
 * numbers tunings are stored under. Reading is strict: one bad part rejects the whole tuning, so
 * no half-read one comes out. Names are trimmed and offsets rounded to tenths in both directions,
 * so what was written reads back the same. Numbers start at 1, which leaves 0 free to mean that a
 * key names no custom tuning.
 */
#include "StoredTuning.h"

#include "TuningReading.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <sstream>

namespace corvale {

namespace {

constexpr std::string_view kCustomPrefix = "custom_";

std::vector<std::string> words(std::string_view text)
{
    std::vector<std::string> parts;
    std::istringstream in{std::string(text)};
    std::string word;
    while (in >> word)
        parts.push_back(word);
    return parts;
}

// Characters, not bytes: a name in any script is 40 of them at most.
std::size_t characters(std::string_view utf8)
{
    // UTF-8 continuation bytes have the top bits 10 and are skipped, so the two bytes C3 A9 count
    // as one character.
    return static_cast<std::size_t>(
        std::count_if(utf8.begin(), utf8.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

std::optional<double> centsNamed(std::string_view text)
{
    if (!text.empty() && text.front() == '+')
        text.remove_prefix(1);
    double value = 0.0;
    // from_chars takes no leading plus, hence the strip above. It stops at the first character it
    // cannot use, so the check of end is what rejects "2x".
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value))
        return std::nullopt;
    // The limit applies to the rounded value, the one that is kept: -1.46 becomes -1.5 first.
    value = std::round(value * 10.0) / 10.0;
    if (std::abs(value) > Tuning::kMostCents)
        return std::nullopt;
    return value == 0.0 ? 0.0 : value; // never "-0"
}

std::string centsText(double cents)
{
    const double tenths = std::round(cents * 10.0) / 10.0;
    if (tenths == 0.0)
        return "0";
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, tenths);
    return std::string(buffer, result.ptr);
}

} // namespace

std::string CustomTuningKey(int number)
{
    return std::string(kCustomPrefix) + std::to_string(number);
}

int CustomTuningNumber(std::string_view key)
{
    if (!key.starts_with(kCustomPrefix))
        return 0;
    key.remove_prefix(kCustomPrefix.size());
    int number = 0;
    const auto [end, error] = std::from_chars(key.data(), key.data() + key.size(), number);
    // A leading zero is refused, so "custom_03" gives 0 and each number has just one key. The
    // error test must come before front(), which an empty rest does not allow.
    return error == std::errc() && end == key.data() + key.size() && number > 0 && key.front() != '0' ? number : 0;
}

std::string TrimmedTuningName(std::string_view name)
{
    const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; };
    while (!name.empty() && blank(name.front()))
        name.remove_prefix(1);
    while (!name.empty() && blank(name.back()))
        name.remove_suffix(1);
    return std::string(name);
}

TuningNameProblem CheckTuningName(std::string_view name, const std::vector<std::string>& others)
{
    const std::string trimmed = TrimmedTuningName(name);
    if (trimmed.empty())
        return TuningNameProblem::Empty;
    if (characters(trimmed) > kLongestTuningName)
        return TuningNameProblem::TooLong;
    if (std::find(others.begin(), others.end(), trimmed) != others.end())
        return TuningNameProblem::Taken;
    return TuningNameProblem::None;
}

std::optional<Tuning> ReadStoredTuning(int number, const StoredTuningText& text)
{
    const std::string name = TrimmedTuningName(text.name);
    // No other names are passed, so a name that is already taken does not stop a stored tuning
    // from being read.
    if (number <= 0 || CheckTuningName(name, {}) != TuningNameProblem::None)
        return std::nullopt;
    const std::vector<std::string> notes = words(text.notes);
    if (notes.size() != 6)
        return std::nullopt;
    // These are views into notes, which must outlive them; the size check above keeps the copy
    // within six.
    std::array<std::string_view, 6> names;
    std::copy(notes.begin(), notes.end(), names.begin());
    std::optional<Tuning> tuning = Tuning::fromNoteNames(names);
    if (!tuning)
        return std::nullopt;
    const std::vector<std::string> offsets = words(text.cents);
    if (!offsets.empty()) {
        if (offsets.size() != 6)
            return std::nullopt;
        for (std::size_t string = 0; string < offsets.size(); ++string) {
            const std::optional<double> cents = centsNamed(offsets[string]);
            if (!cents)
                return std::nullopt;
            tuning->cents[string] = *cents;
        }
    }
    tuning->key = CustomTuningKey(number);
    tuning->menuText = name;
    return tuning;
}

StoredTuningText WriteStoredTuning(const Tuning& tuning)
{
    StoredTuningText text;
    text.name = TrimmedTuningName(tuning.menuText);
    const NoteSpelling spelling = tuning.flats ? NoteSpelling::Flats : NoteSpelling::Sharps;
    for (std::size_t string = 0; string < tuning.notes.size(); ++string) {
        if (string > 0) {
            text.notes += ' ';
            text.cents += ' ';
        }
        text.notes += NoteLabel(ReadingOfNote(tuning.notes[string], 0.0, 440.0, spelling));
        text.cents += centsText(tuning.cents[string]);
    }
    return text;
}

std::vector<TuningSlot> PlaceCustomTunings(std::size_t tunings, const std::vector<int>& kept)
{
    std::vector<TuningSlot> places;
    std::size_t nextTuning = 0;
    std::size_t nextKept = 0;
    while (nextTuning < tunings || nextKept < kept.size()) {
        const int number = static_cast<int>(places.size()) + 1;
        // A kept entry is placed once its number is reached, or at once when no tunings are left.
        // Two tunings with kept {2} give tuning 0, the kept one, tuning 1; no tunings with kept
        // {3} put it at number 1.
        const bool keptHere = nextKept < kept.size() && (kept[nextKept] <= number || nextTuning == tunings);
        if (keptHere)
            places.push_back({true, nextKept++});
        else
            places.push_back({false, nextTuning++});
    }
    return places;
}

} // namespace corvale
