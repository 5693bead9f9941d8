/*
 * Turns the command line into settings, then takes a recording block by block through the analyzer
 * and writes one comma-separated row for each block. The options are read and checked against one
 * another before the file is opened, so a refused command writes no rows. In both output modes
 * readBlock() loads the next block into the source, and REC_EndArrayRecord() then analyses it and
 * returns the values to print. The loop ends in the same way at the end of the file and on a read
 * error, so the output stream and the source are both asked afterwards whether all went well.
 */
#include "AnalyzeCommand.h"

#include "BlockAnalyzer.h"
#include "FrequencySink.h"
#include "StrumText.h"
#include "Tuning.h"
#include "WavBlockSource.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <charconv>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <limits>
#include <optional>
#include <ostream>
#include <sstream>
#include <string_view>
#include <system_error>
#include <vector>

namespace corvale {

namespace {

constexpr const char* kUsage = "usage: corvale-analyze [--noise-level L] [--block-samples B] [--reading] FILE.wav\n"
                               "       corvale-analyze --strum [--tuning KEY|NOTES] [--cents C,C,C,C,C,C] [--capo N]\n"
                               "                       [--reference HZ] [--noise-level L] [--block-samples B] FILE.wav";
// 16,777,216 samples, about 380 seconds at 44100 Hz. The limit also keeps the later cast to 32
// bits from losing anything.
constexpr std::int32_t kMaxBlockSamples = 1 << 24;

// The analyzer needs a meter to report to, but the rows are printed from the BlockOutcome it
// returns, so the value handed here is dropped.
class NullMeter : public FrequencySink {
public:
    void ShowFrequency(float) override {}
};

// The whole of `text` as a number of type T, or nothing.
template <typename T> std::optional<T> parseWhole(const std::string& text)
{
    T value{};
    const char* first = text.data();
    const char* last = first + text.size();
    const auto [ptr, ec] = std::from_chars(first, last, value);
    // Stopping before the end means that something follows the number, as in "12x", and is
    // refused. from_chars also takes no leading blank or plus sign, and it reports a number too
    // large for T through `ec`.
    if (ec != std::errc() || ptr != last || text.empty())
        return std::nullopt;
    return value;
}

constexpr const char* kHelp =
    "Runs a recording through the tuner's block handling and prints one line per block:\n"
    "  block      the block's number, from 1\n"
    "  gate       1 when the noise gate opened\n"
    "  frequency  the estimator's frequency in Hz, 0 when it found none\n"
    "  reading    (with --reading) the value the meter is handed, 0 where it is not called\n"
    "  source     (with --reading) where that value came from: partial1 (the string's partial 1,\n"
    "             measured on its own), period (the refined period: partial 1 too weak to\n"
    "             measure), estimator (the estimator's note stood against the refinement);\n"
    "             empty where the meter is not called\n"
    "\n"
    "  --noise-level L    the noise gate's level, -32768 to 32767 (default 500)\n"
    "  --block-samples B  samples per block (default 4410, 100 ms)\n"
    "  --reading          add the reading and source columns\n"
    "\n"
    "With --strum, every string of a strum at once, one line per block: the block's number, then\n"
    "each string's cents against its note, lowest string first, empty where the string is not\n"
    "heard (the header names the notes):\n"
    "  --tuning KEY       the tuning, as the settings store it: standard (the default), drop_d,\n"
    "                     half_step_down, full_step_down, dadgad, open_g, open_d, open_e, drop_c,\n"
    "                     drop_b, c_standard, b_standard, open_c, open_a\n"
    "  --tuning NOTES     or six notes from A1 to E5, lowest string first: D2,A2,D3,G3,A3,D4\n"
    "  --cents C,...      each string's offset from its note, -50 to +50 cents (a sweetened\n"
    "                     tuning): 0,0,0,0,-1.5,2\n"
    "  --capo N           a capo at fret N, 0 (none) to 7: every string N semitones up\n"
    "  --reference HZ     the pitch of A4, 220 to 880 (default 440)\n"
    "  --help             this text\n"
    "\n"
    "Exit status: 0 when every block was analysed and written, 2 otherwise (with a message).\n";

// The output could not be written (closed, or the disk is full): the result is lost, and the
// exit says so.
int writeError(std::ostream& err)
{
    // errno is read first, because writing to `err` may change it. When it is 0 the message goes
    // out without a reason.
    const int error = errno;
    err << "corvale-analyze: cannot write the results"
        << (error ? ": " + std::generic_category().message(error) : std::string()) << '\n';
    return 2;
}

// Bad options end here: the problem, then the usage text, and status 2 for the caller to return.
int usageError(std::ostream& err, const std::string& problem)
{
    err << "corvale-analyze: " << problem << '\n' << kUsage << '\n';
    return 2;
}

// "a,b,c" as its parts.
std::vector<std::string> splitAtCommas(const std::string& text)
{
    std::vector<std::string> parts;
    std::string part;
    std::istringstream in(text);
    while (std::getline(in, part, ','))
        parts.push_back(part);
    // getline gives no empty part after a final comma. Adding it makes "1,2," three parts, so
    // callers that count the parts see the missing value.
    if (!text.empty() && text.back() == ',')
        parts.emplace_back();
    return parts;
}

// Returns a pointer into the list of built-in tunings, or null for an unknown key, which lets the
// caller try the text as six notes.
const Tuning* tuningNamed(const std::string& key)
{
    for (const Tuning& tuning : Tuning::all())
        if (key == tuning.key)
            return &tuning;
    return nullptr;
}

std::string formatCents(const StringReading& string)
{
    // An empty field means that the string was not heard, "?" that the analyzer could not tell.
    if (!string.present)
        return string.cannotTell ? "?" : std::string();
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.2f", string.cents);
    return buffer;
}

std::string formatFrequency(float hz)
{
    char buffer[32];
    // Writes the shortest text that reads back as the same float, so 0 prints as "0". to_chars
    // adds no terminating zero, hence the string built from the two ends.
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, hz);
    return std::string(buffer, result.ptr);
}

} // namespace

int RunAnalyzeCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err)
{
    std::int64_t noiseLevel = 500;
    std::int64_t blockSamples = 4410;
    std::optional<std::string> path;
    bool withReading = false;
    bool strum = false;
    // Points at a built-in tuning or into `ownTuning`, which is declared at this level so that it
    // outlives the option loop.
    const Tuning* tuning = &Tuning::standard();
    double referenceHz = 440.0;
    bool tuningGiven = false;
    bool referenceGiven = false;
    std::optional<Tuning> ownTuning;
    std::array<double, StrumReading::kStrings> offsets{};
    bool centsGiven = false;
    int capo = 0;
    bool capoGiven = false;

    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (arg == "--help" || arg == "-h") {
            // Help ends the run as soon as it is reached, without a file being needed; a bad
            // option before it has already been reported.
            out << kUsage << "\n\n" << kHelp;
            out.flush();
            return out ? 0 : writeError(err);
        }
        if (arg == "--noise-level" || arg == "--block-samples") {
            if (i + 1 >= args.size())
                return usageError(err, arg + " needs a value");
            // Steps onto the value, so from here args[i] is the value, while `arg` still refers to
            // the option's name. A value such as -500 is therefore not taken for an option.
            const auto value = parseWhole<std::int64_t>(args[++i]);
            if (arg == "--noise-level") {
                // Parsing in 64 bits lets 40000 be read and then refused by range, and makes the
                // later cast to 16 bits exact.
                if (!value || *value < std::numeric_limits<std::int16_t>::min()
                    || *value > std::numeric_limits<std::int16_t>::max())
                    return usageError(err,
                                      "--noise-level takes a whole number from -32768 to 32767, not '" + args[i] + "'");
                noiseLevel = *value;
            } else {
                if (!value || *value < 1 || *value > kMaxBlockSamples)
                    return usageError(err,
                                      "--block-samples takes a whole number from 1 to "
                                          + std::to_string(kMaxBlockSamples) + ", not '" + args[i] + "'");
                blockSamples = *value;
            }
        } else if (arg == "--tuning") {
            if (i + 1 >= args.size())
                return usageError(err, arg + " needs a value");
            tuning = tuningNamed(args[++i]);
            tuningGiven = true;
            if (!tuning) {
                const std::vector<std::string> notes = splitAtCommas(args[i]);
                // The array below holds exactly six names, so any other count must not reach the
                // copy.
                if (notes.size() == StrumReading::kStrings) {
                    // These views point into `notes`, so the tuning has to be made before that
                    // vector goes out of scope.
                    std::array<std::string_view, StrumReading::kStrings> names;
                    std::copy(notes.begin(), notes.end(), names.begin());
                    ownTuning = Tuning::fromNoteNames(names);
                }
                if (!ownTuning) {
                    std::string keys;
                    for (const Tuning& known : Tuning::all())
                        keys += std::string(keys.empty() ? "" : ", ") + known.key;
                    return usageError(err,
                                      "--tuning takes one of " + keys
                                          + ", or six notes from A1 to E5 such as D2,A2,D3,G3,A3,D4, not '" + args[i]
                                          + "'");
                }
                tuning = &*ownTuning;
            }
        } else if (arg == "--cents") {
            if (i + 1 >= args.size())
                return usageError(err, arg + " needs a value");
            const std::vector<std::string> parts = splitAtCommas(args[++i]);
            bool good = parts.size() == offsets.size();
            for (std::size_t k = 0; good && k < parts.size(); ++k) {
                // "+2" as a player writes a sharp offset.
                const std::string& part = parts[k];
                // parseWhole refuses a leading plus, so it is cut off first: "+2" is read as "2".
                const auto value = parseWhole<double>(!part.empty() && part[0] == '+' ? part.substr(1) : part);
                // "nan" parses as a number but fails both comparisons, so it is refused together
                // with offsets out of range.
                good = value && *value >= -50.0 && *value <= 50.0;
                if (good)
                    offsets[k] = *value;
            }
            if (!good)
                return usageError(err,
                                  "--cents takes six offsets from -50 to +50 cents such as 0,0,0,0,-1.5,2, not '"
                                      + args[i] + "'");
            centsGiven = true;
        } else if (arg == "--capo") {
            if (i + 1 >= args.size())
                return usageError(err, arg + " needs a value");
            const auto value = parseWhole<std::int64_t>(args[++i]);
            if (!value || *value < 0 || *value > Tuning::kHighestCapo)
                return usageError(err,
                                  "--capo takes a fret from 0 to " + std::to_string(Tuning::kHighestCapo) + ", not '"
                                      + args[i] + "'");
            capo = static_cast<int>(*value);
            capoGiven = true;
        } else if (arg == "--reference") {
            if (i + 1 >= args.size())
                return usageError(err, arg + " needs a value");
            const auto value = parseWhole<double>(args[++i]);
            // Written as the negation of "within range" so that "nan", for which every comparison
            // is false, is refused too.
            if (!value || !(*value >= 220.0 && *value <= 880.0))
                return usageError(err, "--reference takes a pitch from 220 to 880 Hz, not '" + args[i] + "'");
            referenceHz = *value;
            referenceGiven = true;
        } else if (arg == "--strum") {
            strum = true;
        } else if (arg == "--reading") {
            withReading = true;
        } else if (arg.size() > 1 && arg[0] == '-') {
            // Only arguments longer than one character count as options, so a lone "-" goes on as
            // a file name.
            return usageError(err, "unknown option '" + arg + "'");
        } else if (path) {
            return usageError(err, "only one file can be analysed at a time");
        } else {
            path = arg;
        }
    }
    if (!path)
        return usageError(err, "no file given");
    if (strum && withReading)
        return usageError(err, "--reading and --strum cannot be combined");
    // The flags record that an option was given, whatever its value: "--capo 0" equals the default
    // but is still refused without --strum.
    if (!strum && (tuningGiven || referenceGiven || centsGiven || capoGiven)) {
        // With several of them given, the message names one, in this order.
        const char* option = tuningGiven ? "--tuning"
            : referenceGiven             ? "--reference"
            : centsGiven                 ? "--cents"
                                         : "--capo";
        return usageError(err, std::string(option) + " names the strings' targets, which only --strum reads against");
    }

    WavBlockSource source;
    if (!source.open(*path)) {
        err << "corvale-analyze: " << *path << ": " << source.error() << '\n';
        return 2;
    }

    // The analyzer is built on the source and the meter, so both are declared before it and are
    // destroyed after it.
    NullMeter meter;
    BlockAnalyzer analyzer(source, meter, {});
    analyzer.setNoiseLevel(static_cast<std::int16_t>(noiseLevel));

    if (strum) {
        analyzer.setStrumMode(true);
        // The capo moves the notes first; for A3 and capo 2 the string's target becomes B3. The
        // offsets are then set on the result, all zero when --cents was not given.
        Tuning sounding = tuning->withCapo(capo);
        sounding.cents = offsets;
        std::array<double, StrumReading::kStrings> targets{};
        // Reference pitch, capo and offsets reach the analyzer only through these frequencies, so
        // the tuning must be complete before this loop.
        for (std::size_t k = 0; k < targets.size(); ++k)
            targets[k] = sounding.noteHz(k, referenceHz);
        analyzer.setStrumTargets(targets);
        out << "block";
        // The header uses the notes after the capo, in the same string order as the targets, so
        // each column is headed by the note it is measured against.
        for (const std::string& name :
             StrumStringNames(sounding.notes, sounding.flats ? NoteSpelling::Flats : NoteSpelling::Sharps))
            out << ',' << name;
        out << '\n';
        while (source.readBlock(static_cast<std::int32_t>(blockSamples))) {
            // Called once after each successful readBlock(). The last block may hold fewer samples
            // than were asked for and still gets its row.
            const BlockOutcome outcome = analyzer.REC_EndArrayRecord();
            out << outcome.blockNumber;
            for (const StringReading& string : outcome.strum.strings)
                out << ',' << formatCents(string);
            out << '\n';
        }
    } else {
        out << (withReading ? "block,gate,frequency,reading,source\n" : "block,gate,frequency\n");
        while (source.readBlock(static_cast<std::int32_t>(blockSamples))) {
            const BlockOutcome outcome = analyzer.REC_EndArrayRecord();
            out << outcome.blockNumber << ',' << (outcome.gateOpen ? 1 : 0) << ','
                << formatFrequency(outcome.frequencyHz);
            // The same flag chose the header above, which keeps the number of columns equal in the
            // header and the rows.
            if (withReading)
                out << ',' << formatFrequency(outcome.readingHz) << ',' << ReadingSourceName(outcome.source);
            out << '\n';
        }
    }
    // Rows may still sit in the stream's buffer, and a full disk may show only when they are
    // written out, so the flush comes before the test.
    out.flush();
    if (!out)
        return writeError(err);
    // The rows are already out by now, so the message says that they are incomplete and the status
    // becomes 2.
    if (!source.complete()) {
        err << "corvale-analyze: " << *path << ": " << source.error() << "; the rows above are incomplete\n";
        return 2;
    }
    return 0;
}

} // namespace corvale
