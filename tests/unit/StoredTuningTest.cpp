/*
 * Checks how a custom tuning passes between stored text and a Tuning, and the rules for its key,
 * name and place. ReadStoredTuning takes name, notes and cents as three texts and gives a Tuning
 * only when all of them can be read; WriteStoredTuning turns a Tuning back into the same three.
 * CheckTuningName judges a typed name against those already in the menu, and PlaceCustomTunings
 * puts readable and unreadable tunings into one order.
 */
#include "CaseNames.h"
#include "StoredTuning.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace corvale {
namespace {

using corvale::testing::PrintTo;

struct ReadCase {
    const char* name;
    StoredTuningText stored;
    // Nothing: the tuning cannot be read.
    std::optional<std::array<std::int16_t, 6>> notes;
    // Zeros unless a row says otherwise, which is also what an empty offsets text must read as.
    std::array<double, 6> cents{};
    bool flats = false;
};

class StoredTunings : public ::testing::TestWithParam<ReadCase> {};

TEST_P(StoredTunings, ReadWhatIsWholeAndLeaveOutWhatIsNot)
{
    const ReadCase& c = GetParam();
    const std::optional<Tuning> tuning = ReadStoredTuning(4, c.stored);
    ASSERT_EQ(tuning.has_value(), c.notes.has_value());
    if (!tuning)
        return;
    EXPECT_EQ(tuning->key, "custom_4");
    EXPECT_TRUE(tuning->custom());
    // Compared after trimming, since a stored name such as "  Mine " may carry blanks around it.
    EXPECT_EQ(tuning->menuText, TrimmedTuningName(c.stored.name));
    EXPECT_EQ(tuning->notes, *c.notes);
    EXPECT_EQ(tuning->flats, c.flats);
    for (std::size_t string = 0; string < 6; ++string)
        EXPECT_DOUBLE_EQ(tuning->cents[string], c.cents[string]) << "string " << string + 1;
}

// MIDI note numbers with C4 at 60: D2 is 12 * 3 + 2 = 38.
constexpr std::array<std::int16_t, 6> kDadgad{38, 45, 50, 55, 57, 62};
// Appended one by one because the letter takes more than one byte in UTF-8, so std::string's
// count-and-char constructor cannot repeat it. Its 40 characters are 80 bytes, which shows that
// the limit counts characters.
const std::string kFortyCyrillic = [] {
    std::string name;
    for (int i = 0; i < 40; ++i)
        name += "ж";
    return name;
}();

INSTANTIATE_TEST_SUITE_P(
    Tunings, StoredTunings,
    ::testing::Values(
        ReadCase{"Sweetened", {"My DADGAD", "D2 A2 D3 G3 A3 D4", "0 0 0 0 -1.5 2"}, kDadgad, {0, 0, 0, 0, -1.5, 2}},
        ReadCase{"WithoutOffsets", {"My DADGAD", "D2 A2 D3 G3 A3 D4", ""}, kDadgad},
        ReadCase{"BlanksAroundAndBetween",
                 {"  Mine ", " D2  A2 D3\tG3 A3 D4 ", " 0 0 0 0 0 +0.5"},
                 kDadgad,
                 {0, 0, 0, 0, 0, 0.5}},
        ReadCase{"Flats",
                 {"Eb", "Eb2 Ab2 Db3 Gb3 Bb3 Eb4", "0 0 0 0 0 0"},
                 std::array<std::int16_t, 6>{39, 44, 49, 54, 58, 63},
                 {},
                 true},
        ReadCase{"TakenToTheTenth",
                 {"Fine", "D2 A2 D3 G3 A3 D4", "0.04 -0.06 1.25 0 0 -50"},
                 kDadgad,
                 {0, -0.1, 1.3, 0, 0, -50}},
        ReadCase{
            "LowestAndHighest", {"Wide", "A1 E2 A2 D3 G3 E5", ""}, std::array<std::int16_t, 6>{33, 40, 45, 50, 55, 76}},
        ReadCase{"FortyCharactersInAnyScript", {kFortyCyrillic, "D2 A2 D3 G3 A3 D4", ""}, kDadgad},
        ReadCase{"NoName", {"", "D2 A2 D3 G3 A3 D4", ""}, std::nullopt},
        ReadCase{"BlankName", {"   ", "D2 A2 D3 G3 A3 D4", ""}, std::nullopt},
        ReadCase{"NameTooLong", {std::string(41, 'x'), "D2 A2 D3 G3 A3 D4", ""}, std::nullopt},
        ReadCase{"FiveNotes", {"Five", "D2 A2 D3 G3 A3", ""}, std::nullopt},
        ReadCase{"SevenNotes", {"Seven", "B1 E2 A2 D3 G3 B3 E4", ""}, std::nullopt},
        ReadCase{"BelowA1", {"Low", "G#1 A2 D3 G3 A3 D4", ""}, std::nullopt},
        ReadCase{"AboveE5", {"High", "D2 A2 D3 G3 A3 F5", ""}, std::nullopt},
        ReadCase{"NoSuchNote", {"H", "H2 A2 D3 G3 A3 D4", ""}, std::nullopt},
        ReadCase{"OffsetBeyondFifty", {"Far", "D2 A2 D3 G3 A3 D4", "0 0 0 0 0 50.1"}, std::nullopt},
        ReadCase{"CommaForAPoint", {"Comma", "D2 A2 D3 G3 A3 D4", "0 0 0 0 -1,5 2"}, std::nullopt},
        ReadCase{"FiveOffsets", {"Short", "D2 A2 D3 G3 A3 D4", "0 0 0 0 0"}, std::nullopt},
        ReadCase{"OffsetNoNumber", {"Word", "D2 A2 D3 G3 A3 D4", "0 0 0 0 0 nan"}, std::nullopt}),
    [](const auto& row) { return std::string(row.param.name); });

// What is written reads back as it was, in the file's own spelling: # and b, a point, no "-0".
TEST(StoredTuning, WritesWhatItReads)
{
    // These texts are already in the form the writer uses, with single blanks and at most one
    // decimal, so they can be compared letter by letter. The flats read from "Eb2" must survive in
    // the Tuning, or note 39 would be written as D#2.
    for (const StoredTuningText& text :
         {StoredTuningText{"My DADGAD", "D2 A2 D3 G3 A3 D4", "0 0 0 0 -1.5 2"},
          StoredTuningText{"Eb", "Eb2 Ab2 Db3 Gb3 Bb3 Eb4", "0 0 0 0 0 0"},
          StoredTuningText{"F# drop", "C#2 G#2 C#3 F#3 A#3 D#4", "0.1 -0.1 50 -50 12.3 0"}}) {
        const std::optional<Tuning> tuning = ReadStoredTuning(1, text);
        ASSERT_TRUE(tuning) << text.notes;
        const StoredTuningText written = WriteStoredTuning(*tuning);
        EXPECT_EQ(written.name, text.name);
        EXPECT_EQ(written.notes, text.notes);
        EXPECT_EQ(written.cents, text.cents);
    }
    Tuning negativeZero = *ReadStoredTuning(1, {"Z", "D2 A2 D3 G3 A3 D4", ""});
    negativeZero.cents[0] = -0.0;
    // Rounds to a tenth as minus zero, so the sign has to go after the rounding and not only for a
    // stored -0.0. The offsets left out of the text are written as zeros too.
    negativeZero.cents[1] = -0.04;
    EXPECT_EQ(WriteStoredTuning(negativeZero).cents, "0 0 0 0 0 0");
}

TEST(StoredTuning, KeysAndTheirNumbers)
{
    EXPECT_EQ(CustomTuningKey(12), "custom_12");
    EXPECT_EQ(CustomTuningNumber("custom_12"), 12);
    // 0 stands for "not a custom key", which works because numbers start at 1. A leading zero is
    // refused, so a number has one spelling, and so is anything after the digits, even a blank.
    for (const char* other : {"custom_0", "custom_07", "custom_", "custom_x", "custom", "drop_d", "custom_1 "})
        EXPECT_EQ(CustomTuningNumber(other), 0) << other;
}

struct NameCase {
    const char* name;
    std::string typed;
    TuningNameProblem problem;
};

class TuningNames : public ::testing::TestWithParam<NameCase> {};

TEST_P(TuningNames, AreOneToFortyCharactersAndTheirOwn)
{
    const std::vector<std::string> menu{"Standard", "Drop D", "My DADGAD"};
    // Blanks around the typed name are ignored but case is not: " My DADGAD " is taken, while
    // "drop d" may stand beside "Drop D". A name of blanks alone counts as empty.
    EXPECT_EQ(CheckTuningName(GetParam().typed, menu), GetParam().problem);
}

INSTANTIATE_TEST_SUITE_P(Tunings, TuningNames,
                         ::testing::Values(NameCase{"Fine", "Open B", TuningNameProblem::None},
                                           NameCase{"Empty", "", TuningNameProblem::Empty},
                                           NameCase{"Blanks", " \t ", TuningNameProblem::Empty},
                                           NameCase{"Forty", std::string(40, 'a'), TuningNameProblem::None},
                                           NameCase{"FortyOne", std::string(41, 'a'), TuningNameProblem::TooLong},
                                           NameCase{"ABuiltInOne", "Drop D", TuningNameProblem::Taken},
                                           NameCase{"TakenWithBlanks", " My DADGAD ", TuningNameProblem::Taken},
                                           NameCase{"OtherCase", "drop d", TuningNameProblem::None}),
                         [](const auto& row) { return std::string(row.param.name); });

struct PlaceCase {
    const char* name;
    std::size_t tunings;
    // The numbers, from 1, at which the unreadable tunings were stored.
    std::vector<int> kept;
    const char* expected; // T0 K0 ... in number order
};

class Places : public ::testing::TestWithParam<PlaceCase> {};

// Numbers from 1 without gaps; a stored tuning that could not be read stays at its number while
// enough tunings come before it.
TEST_P(Places, NumberWithoutGapsAroundTheUnreadable)
{
    std::string placed;
    for (const TuningSlot& slot : PlaceCustomTunings(GetParam().tunings, GetParam().kept)) {
        if (!placed.empty())
            placed += ' ';
        // The slot's position gives its number, and index counts within its own kind. With 3
        // tunings and one kept at 2, the order is T0 K0 T1 T2: the second tuning moves on to
        // number 3. With 2 tunings and kept numbers 3 and 5, the last one closes up to 4.
        placed += slot.kept ? 'K' : 'T';
        placed += std::to_string(slot.index);
    }
    EXPECT_EQ(placed, GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Tunings, Places,
                         ::testing::Values(PlaceCase{"None", 0, {}, ""}, PlaceCase{"OnlyTunings", 3, {}, "T0 T1 T2"},
                                           PlaceCase{"KeptAtItsNumber", 3, {2}, "T0 K0 T1 T2"},
                                           PlaceCase{"KeptMovesDownIntoTheGap", 1, {3}, "T0 K0"},
                                           PlaceCase{"OnlyKept", 0, {1, 2}, "K0 K1"},
                                           PlaceCase{"KeptLast", 2, {3, 5}, "T0 T1 K0 K1"}),
                         [](const auto& row) { return std::string(row.param.name); });

} // namespace
} // namespace corvale
