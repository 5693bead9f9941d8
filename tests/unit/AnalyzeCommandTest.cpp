/*
 * Runs RunAnalyzeCommand in process on sound files made for the purpose and checks its exit
 * status, its output and its error text. A test writes a file into its own temporary folder with
 * writeSound, passes the path and options through run, then reads the captured streams directly or
 * through outputLines. The signals are synthesized with known frequencies and cents, so the
 * printed numbers can be held against the truth. The table-driven suites derive from the same
 * fixture and cover unusable files, damaged files and bad command lines. Status 0 goes with a
 * complete result or the help text, 2 with the failures tested here.
 */
#include "AnalyzeCommand.h"
#include "CaseNames.h"
#include "Strums.h"
#include "TestSignals.h"

#include <gtest/gtest.h>
#include <sndfile.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace corvale {
namespace {

namespace fs = std::filesystem;

// Inside namespace corvale a plain testing:: finds corvale::testing, the project's helpers, so
// GoogleTest's own names need the leading :: used here.
class AnalyzeCommandTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The process id keeps runs in parallel apart, and the test name keeps tests within one
        // process apart. For a parameterised test that name contains a slash, as in
        // "GiveOneLineOnErrorAndExitStatus2/Stereo", so the path gains a level and
        // create_directories is needed to make both.
        dir = fs::temp_directory_path()
            / ("corvale-analyze-" + std::to_string(::getpid()) + "-"
               + ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::create_directories(dir);
    }
    void TearDown() override { fs::remove_all(dir); }

    // Samples are interleaved and counted as items, not frames: 5000 samples with two channels
    // make 2500 frames. Their number must be a multiple of the channel count. libsndfile converts
    // the 16-bit input to whatever the format asks for, which is how the float and 24-bit files
    // come about.
    std::string writeSound(const std::string& name, const std::vector<std::int16_t>& samples, int format,
                           int channels = 1, int rate = 44100)
    {
        std::string path = (dir / name).string();
        SF_INFO info{};
        info.samplerate = rate;
        info.channels = channels;
        info.format = format;
        SNDFILE* file = sf_open(path.c_str(), SFM_WRITE, &info);
        // There is no handle to ask after a failed open, so the null argument fetches the
        // library's last open error. The check is not fatal: the path is still returned and the
        // test goes on without a file.
        EXPECT_NE(file, nullptr) << sf_strerror(nullptr);
        if (file) {
            sf_write_short(file, samples.data(), static_cast<sf_count_t>(samples.size()));
            // Closing completes the header and flushes the data, so it must come before the
            // command reads the file.
            sf_close(file);
        }
        return path;
    }

    int run(const std::vector<std::string>& args)
    {
        // Emptying both streams first lets one test call run several times and see the text of the
        // last call alone.
        out.str({});
        err.str({});
        return RunAnalyzeCommand(args, out, err);
    }

    std::vector<std::string> outputLines() const
    {
        // Lines come back without their newline, so comparisons made through this say nothing
        // about whether the last line was ended.
        std::vector<std::string> lines;
        std::istringstream in(out.str());
        for (std::string line; std::getline(in, line);)
            lines.push_back(line);
        return lines;
    }

    fs::path dir;
    std::ostringstream out;
    std::ostringstream err;
};

TEST_F(AnalyzeCommandTest, PrintsOneLinePerBlockIncludingAShortLastOne)
{
    // 13330 samples make three full blocks of 4410 and a last one of 100. Zeroing samples 4410 to
    // 8819 silences exactly the second block.
    auto samples = testing::sine(329.63, 8000.0, 4410 * 3 + 100);
    std::fill(samples.begin() + 4410, samples.begin() + 2 * 4410, std::int16_t{0});
    const std::string path = writeSound("tone.wav", samples, SF_FORMAT_WAV | SF_FORMAT_PCM_16);

    ASSERT_EQ(run({path}), 0) << err.str();
    EXPECT_EQ(err.str(), "");
    // Row 4 has an open gate but frequency 0: its 100 samples are loud enough, yet far fewer than
    // the 2997 the estimator needs. The 327.88104 for a 329.63 Hz tone is the estimator's raw
    // value.
    EXPECT_EQ(outputLines(),
              (std::vector<std::string>{"block,gate,frequency", "1,1,327.88104", "2,0,0", "3,1,327.88104", "4,1,0"}));
}

TEST_F(AnalyzeCommandTest, OptionsSetTheNoiseLevelAndBlockSize)
{
    const std::string path = writeSound("tone.wav", testing::sine(329.63, 8000.0, 6000),
                                        SF_FORMAT_WAV | SF_FORMAT_PCM_16);
    // A noise level equal to the sine's amplitude keeps the gate shut. The 6000 samples fall into
    // blocks of 4410 and 1590, hence two rows; the run below cuts them into two full blocks of
    // 3000. Options are given before the path here and after it there, so both orders must work.
    ASSERT_EQ(run({"--noise-level", "8000", path}), 0);
    EXPECT_EQ(outputLines(), (std::vector<std::string>{"block,gate,frequency", "1,0,0", "2,0,0"}));

    // Blocks of 3000 samples are still long enough for the estimator's 2997.
    ASSERT_EQ(run({path, "--block-samples", "3000"}), 0);
    EXPECT_EQ(outputLines(), (std::vector<std::string>{"block,gate,frequency", "1,1,327.88104", "2,1,327.88104"}));
}

TEST_F(AnalyzeCommandTest, FrequenciesReadBackAsTheSameFloat)
{
    const std::string path = writeSound("lowe.wav", testing::sine(82.41), SF_FORMAT_WAV | SF_FORMAT_PCM_16);
    ASSERT_EQ(run({path}), 0);
    const auto lines = outputLines();
    ASSERT_EQ(lines.size(), 2u);
    // The first four characters, "1,1,", are the block and gate columns. The comparison is exact
    // on purpose: printing too few digits would parse to a neighbouring float and fail.
    EXPECT_EQ(std::stof(lines[1].substr(4)), 82.276123f);
}

using corvale::testing::PrintTo;

struct BadFile {
    const char* name;
    const char* problem; // a word the message must hold
};

class UnusableFiles : public AnalyzeCommandTest, public ::testing::WithParamInterface<BadFile> {};

// Each row picks its file by name in the chain below. A name without a branch leaves no file at
// all and so behaves like "Missing"; a new row usually needs a new branch.
TEST_P(UnusableFiles, GiveOneLineOnErrorAndExitStatus2)
{
    const std::string which = GetParam().name;
    const std::vector<std::int16_t> samples(5000, 100);
    std::string path = (dir / "file.wav").string();
    if (which == "Stereo")
        path = writeSound("file.wav", samples, SF_FORMAT_WAV | SF_FORMAT_PCM_16, 2);
    else if (which == "Rate48000")
        path = writeSound("file.wav", samples, SF_FORMAT_WAV | SF_FORMAT_PCM_16, 1, 48000);
    else if (which == "Float")
        path = writeSound("file.wav", samples, SF_FORMAT_WAV | SF_FORMAT_FLOAT);
    else if (which == "Pcm24")
        path = writeSound("file.wav", samples, SF_FORMAT_WAV | SF_FORMAT_PCM_24);
    else if (which == "NotAudio")
        std::ofstream(path) << "this is not a sound file\n";
    else if (which == "Folder")
        fs::create_directory(path);
    // "Missing": nothing is written.

    EXPECT_EQ(run({path}), 2);
    // Not even the column header may appear, so the file has to be checked before anything is
    // printed.
    EXPECT_EQ(out.str(), "");
    const std::string message = err.str();
    // Exactly one newline means one complete line, which must hold both the path and the reason.
    EXPECT_EQ(std::count(message.begin(), message.end(), '\n'), 1) << message;
    EXPECT_NE(message.find(path), std::string::npos) << message;
    EXPECT_NE(message.find(GetParam().problem), std::string::npos) << message;
}

// The row's name becomes part of the test's name, so it must be unique and made of letters, digits
// or underscores.
INSTANTIATE_TEST_SUITE_P(Files, UnusableFiles,
                         ::testing::Values(BadFile{"Stereo", "2 channels"}, BadFile{"Rate48000", "48000 Hz"},
                                           BadFile{"Float", "16-bit PCM"}, BadFile{"Pcm24", "16-bit PCM"},
                                           BadFile{"NotAudio", "cannot read"}, BadFile{"Missing", "cannot read"},
                                           BadFile{"Folder", "is a directory"}),
                         [](const auto& row) { return std::string(row.param.name); });

// A stream whose every write fails, as stdout does when it is closed or the disk is full.
class FailingBuffer : public std::streambuf {
protected:
    // With no put area, each single character lands here, while strings go through xsputn. Failing
    // in both makes the stream set its badbit whichever way the command writes.
    int_type overflow(int_type) override { return traits_type::eof(); }
    std::streamsize xsputn(const char*, std::streamsize) override { return 0; }
};

TEST_F(AnalyzeCommandTest, AnOutputThatCannotBeWrittenIsExitStatus2)
{
    const std::string path = writeSound("tone.wav", testing::sine(329.63, 8000.0, 4410 * 3),
                                        SF_FORMAT_WAV | SF_FORMAT_PCM_16);
    FailingBuffer failing;
    std::ostream broken(&failing);
    // Called directly because run would send the output to the fixture's working stream.
    EXPECT_EQ(RunAnalyzeCommand({path}, broken, err), 2);
    EXPECT_NE(err.str().find("cannot write the results"), std::string::npos) << err.str();
}

TEST_F(AnalyzeCommandTest, HelpPrintsTheUsageAndExitsZero)
{
    EXPECT_EQ(run({"--help"}), 0);
    EXPECT_EQ(err.str(), "");
    // Searching backwards from position 0 can match only at the start, so this tests for a prefix.
    // Help goes to the output, whereas a bad command line puts the same usage on the error stream.
    EXPECT_EQ(out.str().rfind("usage: corvale-analyze", 0), 0u) << out.str();
}

TEST_F(AnalyzeCommandTest, TheReadingColumnHoldsWhatTheMeterIsHanded)
{
    auto samples = testing::sine(329.63, 8000.0, 4410 * 2);
    std::fill(samples.begin() + 4410, samples.end(), std::int16_t{0});
    const std::string path = writeSound("tone.wav", samples, SF_FORMAT_WAV | SF_FORMAT_PCM_16);
    ASSERT_EQ(run({"--reading", path}), 0) << err.str();
    const auto lines = outputLines();
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0], "block,gate,frequency,reading,source");
    EXPECT_EQ(lines[1].rfind("1,1,327.88104,", 0), 0u) << lines[1];
    // What remains is the reading and its source, as in "329.63,partial1"; std::stof stops at the
    // comma. The tolerance of 0.01 Hz tells the reading from the raw frequency, which is about
    // 1.75 Hz off.
    const std::string reading = lines[1].substr(std::string("1,1,327.88104,").size());
    EXPECT_NEAR(std::stof(reading), 329.63f, 0.01f);
    // The first block has no block before it to lend its first window half a window: partial 1
    // is still measured, inside the block.
    EXPECT_EQ(reading.substr(reading.find(',') + 1), "partial1");
    // A closed gate gives a reading of 0 and an empty source, so the row ends in a comma.
    EXPECT_EQ(lines[2], "2,0,0,0,");
}

// A strum of Drop D at A4 = 432 Hz, its G string muted: one row a block, the notes named in the
// header, each string's cents against its note, the muted string's column empty.
TEST_F(AnalyzeCommandTest, StrumRowsHoldEveryStringsCents)
{
    testing::StrumPlay play;
    // MIDI note numbers, low string first. The factor 432/440 below lowers them all: D2 goes from
    // 73.416 to about 72.081 Hz. Were the reference option ignored, each string would read about
    // 32 cents flat, far outside the tolerance.
    const std::array<int, 6> dropD{38, 45, 50, 55, 59, 64};
    for (std::size_t k = 0; k < 6; ++k)
        play.notesHz[k] = 432.0 / 440.0 * testing::equalTemperedHz(dropD[k]);
    play.cents = {-8.0, 4.0, 5.0, 0.0, 15.0, -2.5};
    play.muted[3] = true;
    play.seconds = 1.5;
    const testing::Strum strum = testing::seededStrum(11, play);
    const std::string path = writeSound("strum.wav", strum.samples, SF_FORMAT_WAV | SF_FORMAT_PCM_16);
    ASSERT_EQ(run({"--strum", "--tuning", "drop_d", "--reference", "432", path}), 0) << err.str();
    const auto lines = outputLines();
    // Whole blocks plus the header: 1.5 seconds at 44100 Hz is 66150 samples, so 15 rows and 16
    // lines.
    ASSERT_EQ(lines.size(), 1 + strum.samples.size() / 4410);
    EXPECT_EQ(lines[0], "block,D2,A2,D3,G3,B3,E4");
    EXPECT_EQ(lines[1], "1,,,,,,"); // the silence before the strum
    std::vector<std::string> cells;
    std::istringstream last(lines.back());
    for (std::string cell; std::getline(last, cell, ',');)
        cells.push_back(cell);
    // std::getline yields no cell after a trailing comma, so a row whose last string is empty
    // splits into six cells. Padding to seven keeps the indexing below in range.
    cells.resize(7);
    EXPECT_EQ(cells[0], std::to_string(lines.size() - 1));
    for (std::size_t k = 0; k < 6; ++k) {
        if (k == 3) {
            EXPECT_EQ(cells[4], "");
            continue;
        }
        // std::stod throws on an empty cell, so the test has to stop here first.
        ASSERT_FALSE(cells[k + 1].empty()) << lines.back();
        EXPECT_NEAR(std::stod(cells[k + 1]), *play.cents[k], 0.5) << lines.back();
    }
}

// A tuning of one's own given by its notes, sweetened and with a capo: the header names the notes
// sounded, and each string reads against its note plus its offset.
TEST_F(AnalyzeCommandTest, StrumRowsFollowNotesOffsetsAndCapo)
{
    // DADGAD with a capo at fret 2 sounds E2 B2 E3 A3 B3 E4; its fifth string sweetened 1.5 flat.
    const std::array<int, 6> sounded{40, 47, 52, 57, 59, 64};
    const std::array<double, 6> offsets{0.0, 0.0, 0.0, 0.0, -1.5, 2.0};
    testing::StrumPlay play;
    for (std::size_t k = 0; k < 6; ++k)
        play.notesHz[k] = testing::equalTemperedHz(sounded[k]);
    play.cents = {3.0, -4.0, 0.0, 6.0, -1.5, 2.0};
    play.seconds = 1.5;
    const testing::Strum strum = testing::seededStrum(5, play);
    const std::string path = writeSound("dadgad.wav", strum.samples, SF_FORMAT_WAV | SF_FORMAT_PCM_16);
    // The tuning names the open strings and the capo raises each by two semitones, so D2 becomes
    // the E2 of the header. The offset "+2" also shows that an explicit plus sign is accepted.
    ASSERT_EQ(run({"--strum", "--tuning", "D2,A2,D3,G3,A3,D4", "--cents", "0,0,0,0,-1.5,+2", "--capo", "2", path}), 0)
        << err.str();
    const auto lines = outputLines();
    EXPECT_EQ(lines[0], "block,E2,B2,E3,A3,B3,E4");
    std::vector<std::string> cells;
    std::istringstream last(lines.back());
    for (std::string cell; std::getline(last, cell, ',');)
        cells.push_back(cell);
    cells.resize(7);
    for (std::size_t k = 0; k < 6; ++k) {
        if (cells[k + 1].empty() || cells[k + 1] == "?")
            continue; // a string hidden under another's harmonics, or not to be told from them
        // The offset moves the target, so it is taken off what was played: the fifth string,
        // played at -1.5 with an offset of -1.5, should read 0, and the first should read 3.
        EXPECT_NEAR(std::stod(cells[k + 1]), *play.cents[k] - offsets[k], 0.5) << lines.back();
    }
    // The loop above would pass on a row of empty cells, so the three lowest strings are required
    // to have something in theirs.
    EXPECT_FALSE(cells[1].empty() || cells[2].empty() || cells[3].empty()) << lines.back();
}

struct DamagedCase {
    const char* name;
    int status;
    const char* problem; // in the message; "" for none
};

class DamagedFiles : public AnalyzeCommandTest, public ::testing::WithParamInterface<DamagedCase> {};

// The rows before the damage may stay, but the exit says the result is incomplete. A data size
// of 0xFFFFFFFF is how a recorder that is still writing marks an open end, not damage.
TEST_P(DamagedFiles, EndWithAnExitThatSaysSo)
{
    const std::string which = GetParam().name;
    const auto samples = testing::sine(329.63, 8000.0, 44100);
    std::string path;
    if (which == "WavCutShort" || which == "WavStreaming") {
        path = writeSound("file.wav", samples, SF_FORMAT_WAV | SF_FORMAT_PCM_16);
        if (which == "WavCutShort") {
            // The header takes 44 bytes, leaving 30000 bytes of data: 15000 samples where the
            // header promises 44100.
            fs::resize_file(path, 44 + 30000);
        } else {
            std::fstream f(path, std::ios::in | std::ios::out | std::ios::binary);
            // Byte 40 is where the data chunk's 32-bit size sits in a 44-byte WAV header. Opening
            // for both reading and writing keeps the existing contents instead of truncating them.
            f.seekp(40);
            const char open[4] = {'\xff', '\xff', '\xff', '\xff'};
            f.write(open, 4);
        }
    } else {
        path = writeSound("file.flac", samples, SF_FORMAT_FLAC | SF_FORMAT_PCM_16);
        const auto size = fs::file_size(path);
        std::fstream f(path, std::ios::in | std::ios::out | std::ios::binary);
        // Overwriting 200 bytes in the middle leaves the header and the file's length as they
        // were, so the damage shows up only while decoding.
        f.seekp(static_cast<std::streamoff>(size / 2));
        const std::string junk(200, '\x55');
        f.write(junk.data(), static_cast<std::streamsize>(junk.size()));
    }
    EXPECT_EQ(run({path}), GetParam().status) << err.str();
    if (*GetParam().problem) {
        EXPECT_NE(err.str().find(GetParam().problem), std::string::npos) << err.str();
    } else {
        EXPECT_EQ(err.str(), "");
        // The open-ended file must be read to its real end: 44100 samples are 10 blocks, plus the
        // header line.
        EXPECT_EQ(outputLines().size(), 11u);
    }
}

INSTANTIATE_TEST_SUITE_P(Files, DamagedFiles,
                         ::testing::Values(DamagedCase{"WavCutShort", 2, "ends before its header says"},
                                           DamagedCase{"FlacDamagedMidFile", 2, "incomplete"},
                                           DamagedCase{"WavStreaming", 0, ""}),
                         [](const auto& row) { return std::string(row.param.name); });

struct BadOptions {
    const char* name;
    std::vector<std::string> args;
};

class BadCommandLines : public AnalyzeCommandTest, public ::testing::WithParamInterface<BadOptions> {};

TEST_P(BadCommandLines, PrintTheUsageAndExitStatus2)
{
    EXPECT_EQ(run(GetParam().args), 2);
    EXPECT_EQ(out.str(), "");
    // The status alone would not do: a.wav is never written, and a missing file also gives 2. The
    // usage text shows that the command line itself was refused.
    EXPECT_NE(err.str().find("usage: corvale-analyze"), std::string::npos) << err.str();
}

// Each row holds a single mistake in an otherwise acceptable line; with two, the test would still
// pass if one of them were let through. NoiseLevelTooLarge is one above 32767, the largest 16-bit
// sample.
INSTANTIATE_TEST_SUITE_P(
    Options, BadCommandLines,
    ::testing::Values(BadOptions{"NoFile", {}}, BadOptions{"TwoFiles", {"a.wav", "b.wav"}},
                      BadOptions{"UnknownOption", {"--loud", "a.wav"}},
                      BadOptions{"MissingValue", {"a.wav", "--noise-level"}},
                      BadOptions{"NoiseLevelNotANumber", {"--noise-level", "loud", "a.wav"}},
                      BadOptions{"NoiseLevelTooLarge", {"--noise-level", "32768", "a.wav"}},
                      BadOptions{"BlockSizeZero", {"--block-samples", "0", "a.wav"}},
                      BadOptions{"BlockSizeFraction", {"--block-samples", "44.1", "a.wav"}},
                      BadOptions{"UnknownTuning", {"--strum", "--tuning", "nashville", "a.wav"}},
                      BadOptions{"ReferenceTooLow", {"--strum", "--reference", "100", "a.wav"}},
                      BadOptions{"ReferenceNotANumber", {"--strum", "--reference", "A", "a.wav"}},
                      BadOptions{"StrumWithReading", {"--strum", "--reading", "a.wav"}},
                      BadOptions{"TuningWithoutStrum", {"--tuning", "drop_d", "a.wav"}},
                      BadOptions{"ReferenceWithoutStrum", {"--reference", "432", "a.wav"}},
                      BadOptions{"FiveNotes", {"--strum", "--tuning", "D2,A2,D3,G3,A3", "a.wav"}},
                      BadOptions{"ANoteBelowA1", {"--strum", "--tuning", "G1,A2,D3,G3,A3,D4", "a.wav"}},
                      BadOptions{"ANoteAboveE5", {"--strum", "--tuning", "D2,A2,D3,G3,A3,F5", "a.wav"}},
                      BadOptions{"NotANote", {"--strum", "--tuning", "D2,A2,H3,G3,A3,D4", "a.wav"}},
                      BadOptions{"FiveOffsets", {"--strum", "--cents", "0,0,0,0,1", "a.wav"}},
                      BadOptions{"AnOffsetTooLarge", {"--strum", "--cents", "0,0,0,0,0,50.5", "a.wav"}},
                      BadOptions{"AnOffsetNotANumber", {"--strum", "--cents", "0,0,x,0,0,0", "a.wav"}},
                      BadOptions{"AnEmptyOffset", {"--strum", "--cents", "0,0,0,0,0,", "a.wav"}},
                      BadOptions{"CapoPastTheLastFret", {"--strum", "--capo", "8", "a.wav"}},
                      BadOptions{"CapoNotANumber", {"--strum", "--capo", "two", "a.wav"}},
                      BadOptions{"CentsWithoutStrum", {"--cents", "0,0,0,0,0,0", "a.wav"}},
                      BadOptions{"CapoWithoutStrum", {"--capo", "2", "a.wav"}}),
    [](const auto& row) { return std::string(row.param.name); });

} // namespace
} // namespace corvale
