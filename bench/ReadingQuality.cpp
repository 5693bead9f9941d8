// How well the meter reads, measured against each tone's partial 1 (the string's fundamental):
// every block run through the same block handling as the live tuner (estimator, refined period,
// partial 1) and the needle filter.
//
// Generated tones, per open string: every kind of the test tones (sine, plucked, Karplus-Strong,
// weak fundamental, weak odd partials) and stiff strings (inharmonicity B = 1e-4, 5e-4, 1e-3),
// at eight detunings, with a noise floor 60 dB down; then the hard cases: vibrato (+-10 cents at
// 6 Hz), a peg turned (E2 gliding from -30 to 0 cents over 2 s), and plucks that start 8 cents
// sharp; strings off the stiff-string law, with weak partials 1 and open strings ringing along,
// beside aubiopitch's YIN on the same samples where aubio-tools is installed. Then the recorded
// notes of every soundfont named on the command line (default: the system's default-GM.sf2), each
// note of every tuning, each block judged against a long Fourier
// transform of partial 1 over the half second around it (a sample's pitch moves a little between
// its attack and its loop).
//
//   bias      mean error of the blocks from 0.3 s after the pluck, cents
//   jitter    block-to-block standard deviation within a tone, averaged over the tones, cents
//   needle    the same for the needle from 0.5 s
//   settle    from the pluck until the needle stays within 1 cent of partial 1 up to 1.5 s
//             (median, max); later the generated tones fade towards the noise gate
//   wrong     blocks from 0.3 s whose reading names another note than the string's, per cent
//   partial1  blocks read from partial 1 itself (the rest fall back to the refined period)

#include "BlockAnalyzer.h"
#include "FluidSynthMidiOut.h"
#include "FrequencySink.h"
#include "GuitarTones.h"
#include "MidiTones.h"
#include "NeedleFilter.h"
#include "PartialOneTruth.h"
#include "Placeholders.h"
#include "SampleSource.h"
#include "Tuning.h"
#include "TuningReading.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <random>
#include <set>
#include <string>
#include <vector>

namespace {

using namespace corvale;
using namespace corvale::testing;

constexpr std::size_t kBlock = 4410;

class Blocks : public SampleSource {
public:
    explicit Blocks(const std::vector<std::int16_t>& samples)
        : m_samples(samples)
    {
    }
    std::vector<std::int16_t> GetSamples() override
    {
        std::vector<std::int16_t> block(m_samples.begin() + static_cast<std::ptrdiff_t>(m_at),
                                        m_samples.begin() + static_cast<std::ptrdiff_t>(m_at + kBlock));
        m_at += kBlock;
        return block;
    }
    bool more() const { return m_at + kBlock <= m_samples.size(); }
    std::size_t at() const { return m_at; }

private:
    const std::vector<std::int16_t>& m_samples;
    std::size_t m_at = 0;
};

struct Discard : FrequencySink {
    void ShowFrequency(float) override {}
};

struct BlockRead {
    double seconds = 0.0; // the block's end
    double readingHz = 0.0;
    double truthHz = 0.0;
    double needleCents = 0.0; // against the truth's note, cents
    int note = 0;
    bool partialOne = false;
};

// Every block of `samples` through the block handling and the needle; `truth(first, count)` is
// partial 1's frequency over those samples.
std::vector<BlockRead> readAll(const std::vector<std::int16_t>& samples,
                               const std::function<double(std::size_t)>& truth)
{
    Blocks source(samples);
    Discard sink;
    BlockAnalyzer analyzer(source, sink, {});
    analyzer.setNoiseLevel(500);
    NeedleFilter filter;
    std::vector<BlockRead> reads;
    while (source.more()) {
        const std::size_t first = source.at();
        const BlockOutcome outcome = analyzer.REC_EndArrayRecord();
        if (outcome.source == ReadingSource::None)
            continue;
        BlockRead r;
        r.seconds = static_cast<double>(first + kBlock) / 44100.0;
        r.readingHz = outcome.readingHz;
        r.truthHz = truth(first);
        r.partialOne = outcome.source == ReadingSource::PartialOne;
        const TuningReading reading = ReadingFor(outcome.readingHz, 440.0);
        r.note = reading.midiNote;
        const double needle = filter.add(reading.midiNote, reading.cents);
        // The needle's deviation as a frequency, against the truth.
        const double needleHz = 440.0 * std::pow(2.0, (reading.midiNote - 69 + needle / 100.0) / 12.0);
        r.needleCents = centsBetween(needleHz, r.truthHz);
        reads.push_back(r);
    }
    return reads;
}

struct Tally {
    double errorSum = 0.0, needleSum = 0.0;
    int count = 0, needleCount = 0, wrong = 0, steady = 0, partialOne = 0;
    double jitterSum = 0.0, needleJitterSum = 0.0;
    int tones = 0, needleTones = 0;
    std::vector<double> settles;

    static double sd(const std::vector<double>& v)
    {
        double mean = 0.0;
        for (double e : v)
            mean += e;
        mean /= static_cast<double>(v.size());
        double var = 0.0;
        for (double e : v)
            var += (e - mean) * (e - mean);
        return std::sqrt(var / static_cast<double>(v.size()));
    }

    void add(const std::vector<BlockRead>& reads, int note)
    {
        std::vector<double> errors, needles;
        std::size_t unsettled = 0;
        bool any = false;
        for (std::size_t i = 0; i < reads.size(); ++i) {
            const BlockRead& r = reads[i];
            if (r.seconds <= 1.5 && (std::abs(r.needleCents) > 1.0 || r.note != note))
                unsettled = i + 1;
            any = true;
            if (r.seconds < 0.3 + 0.1)
                continue;
            ++steady;
            if (r.note != note) {
                ++wrong;
                continue;
            }
            partialOne += r.partialOne;
            if (std::isnan(r.truthHz))
                continue;
            errors.push_back(centsBetween(r.readingHz, r.truthHz));
            if (r.seconds >= 0.5 + 0.1)
                needles.push_back(r.needleCents);
        }
        if (any)
            settles.push_back(unsettled < reads.size() ? (unsettled == 0 ? reads[0].seconds : reads[unsettled].seconds)
                                                       : reads.back().seconds);
        for (double e : errors)
            errorSum += e;
        count += static_cast<int>(errors.size());
        for (double e : needles)
            needleSum += e;
        needleCount += static_cast<int>(needles.size());
        if (errors.size() > 1) {
            jitterSum += sd(errors);
            ++tones;
        }
        if (needles.size() > 1) {
            needleJitterSum += sd(needles);
            ++needleTones;
        }
    }
    void print(const char* name) const
    {
        std::vector<double> s = settles;
        std::sort(s.begin(), s.end());
        std::printf("%-14s | %+7.3f %6.3f | %+7.3f %6.3f | %4.2f s / %4.2f s | %5.2f %% | %5.1f %%\n", name,
                    count ? errorSum / count : 0.0, tones ? jitterSum / tones : 0.0,
                    needleCount ? needleSum / needleCount : 0.0, needleTones ? needleJitterSum / needleTones : 0.0,
                    s.empty() ? 0.0 : s[s.size() / 2], s.empty() ? 0.0 : s.back(),
                    steady ? 100.0 * wrong / steady : 0.0, steady ? 100.0 * partialOne / steady : 0.0);
    }
};

void header(const char* title)
{
    std::printf("\n%s\n%-14s | %-14s | %-14s | %-17s | %-7s | %s\n", title, "", "reading: bias jitter",
                "needle: bias jitter", "settle med/max", "wrong", "partial1");
}

void addNoise(std::vector<std::int16_t>& samples, std::uint32_t seed)
{
    std::mt19937 noise(seed);
    std::normal_distribution<double> floor(0.0, 12.0); // about -60 dB under the peak
    for (auto& s : samples)
        s = toneSample(s + floor(noise));
}

void generated()
{
    header("Generated tones (against partial 1)");
    const ToneKind kinds[] = {ToneKind::Sine, ToneKind::Plucked, ToneKind::KarplusStrong, ToneKind::WeakFundamental,
                              ToneKind::WeakOddPartials};
    const double detunings[] = {-19.7, -11.3, -4.1, 0.0, 1.94, 7.6, 13.2, 19.5};
    Tally all;
    for (const OpenString& string : kOpenStrings) {
        Tally tally;
        std::uint32_t seed = 100u + static_cast<std::uint32_t>(string.midiNote);
        for (const ToneKind kind : kinds) {
            for (const double cents : detunings) {
                Tone tone = makeTone(kind, equalTemperedHz(string.midiNote, cents), 2.0, ++seed);
                addNoise(tone.samples, seed);
                const auto reads = readAll(tone.samples, [&](std::size_t) { return tone.fundamentalHz; });
                tally.add(reads, string.midiNote);
                all.add(reads, string.midiNote);
            }
        }
        for (const double b : {1e-4, 5e-4, 1e-3}) {
            for (const double cents : detunings) {
                StringTone tone = stringTone(equalTemperedHz(string.midiNote, cents), 2.0, ++seed,
                                             {.inharmonicity = b});
                addNoise(tone.samples, seed);
                const auto reads = readAll(tone.samples, [&](std::size_t first) { return tone.meanHz(first, kBlock); });
                tally.add(reads, string.midiNote);
                all.add(reads, string.midiNote);
            }
        }
        tally.print(string.name);
    }
    all.print("all");
}

void hardCases()
{
    std::printf("\nHard cases\n");
    // Vibrato: the reading against each block's own mean pitch.
    for (const OpenString& string : kOpenStrings) {
        const StringTone tone = stringTone(equalTemperedHz(string.midiNote), 3.0, 7u,
                                           {.inharmonicity = 1e-4, .vibratoCents = 10.0});
        const auto reads = readAll(tone.samples, [&](std::size_t first) { return tone.meanHz(first, kBlock); });
        std::vector<double> errors;
        for (const BlockRead& r : reads) {
            if (r.seconds >= 0.4)
                errors.push_back(centsBetween(r.readingHz, r.truthHz));
        }
        double worst = 0.0;
        for (double e : errors)
            worst = std::max(worst, std::abs(e));
        std::printf("vibrato +-10 c at 6 Hz, %-3s: reading minus block mean: spread %.2f c, worst %.2f c\n",
                    string.name, Tally::sd(errors), worst);
    }
    // A peg turned: E2 from -30 cents to 0 over 2 s, then held.
    {
        const double e2 = equalTemperedHz(40);
        const StringTone glide = stringTone(
            e2, 3.5, 9u,
            {.inharmonicity = 1e-4, .glideCentsPerSecond = 15.0, .glideSeconds = 2.0, .startCents = -30.0});
        const auto reads = readAll(glide.samples, [&](std::size_t first) { return glide.meanHz(first, kBlock); });
        double worst = 0.0, within = 0.0;
        for (const BlockRead& r : reads) {
            if (r.seconds >= 0.5)
                worst = std::max(worst, std::abs(r.needleCents));
            if (std::abs(r.needleCents) > 1.0)
                within = r.seconds + 0.1;
        }
        std::printf("peg turned, E2 -30 -> 0 c over 2 s, then held: needle off by at most %.2f c from 0.5 s on; "
                    "within 1 c to stay %.2f s after the glide began\n",
                    worst, within);
    }
    // Plucks that start 8 cents sharp and settle.
    std::vector<double> settles;
    for (const OpenString& string : kOpenStrings) {
        for (const double cents : {-11.3, 0.0, 7.6}) {
            const Tone tone = additiveTone(equalTemperedHz(string.midiNote, cents), 2.0, 50u + string.midiNote, 0.0,
                                           0.0, 8.0);
            const auto reads = readAll(tone.samples, [&](std::size_t) { return tone.fundamentalHz; });
            std::size_t unsettled = 0;
            for (std::size_t i = 0; i < reads.size(); ++i) {
                if (std::abs(reads[i].needleCents) > 1.0)
                    unsettled = i + 1;
            }
            settles.push_back(unsettled < reads.size() ? reads[unsettled].seconds : 2.0);
        }
    }
    std::sort(settles.begin(), settles.end());
    std::printf("plucks 8 c sharp: needle within 1 c of partial 1 after %.2f s (median), %.2f s (max)\n",
                settles[settles.size() / 2], settles.back());
}

void recorded(const std::string& soundfont)
{
    std::set<int> notes;
    for (const Tuning& tuning : Tuning::all())
        notes.insert(tuning.notes.begin(), tuning.notes.end());
    header(("Recorded notes of " + soundfont + " (each note of every tuning, against its own partial 1)").c_str());
    Tally all;
    for (const int note : notes) {
        FluidSynthMidiOut synth(soundfont, FluidSynthMidiOut::Output::Offline, nullptr, MidiTones::kGuitarProgram,
                                FluidSynthMidiOut::Pitch::AsRecorded);
        MidiTones tones(synth);
        tones.OpenMidiOut();
        if (!tones.hMidiPlay()) {
            std::printf("cannot open %s: %s\n", soundfont.c_str(), messages::english(synth.lastError()).c_str());
            return;
        }
        tones.SendMidiOut(MidiTones::kNoteOn, static_cast<std::int16_t>(note), MidiTones::kVelocity);
        const std::vector<std::int16_t> samples = synth.render(44100 * 3);
        tones.CloseMidiOut();
        const std::span<const std::int16_t> steady(samples.data() + 13230, samples.size() - 13230);
        const double truth = spectralPeakHz(steady, equalTemperedHz(note));
        // A sampled note's own pitch moves a little (the attack, the sample's loop): each block is
        // judged against partial 1 over the half second around it, where that half second holds
        // one pitch (its halves within a cent); across a step of the sample's pitch there is no
        // truth to judge the block by (NaN), and it counts for wrong notes and settling only.
        const auto reads = readAll(samples, [&](std::size_t first) {
            const std::size_t from = first >= 2 * kBlock ? first - 2 * kBlock : 0;
            const std::size_t to = std::min(samples.size(), from + 5 * kBlock);
            const std::size_t middle = (from + to) / 2;
            auto peak = [&](std::size_t a, std::size_t b) {
                return spectralPeakHz(std::span<const std::int16_t>(samples.data() + a, b - a), truth, 44100.0, 12.0);
            };
            if (std::abs(centsBetween(peak(from, middle), peak(middle, to))) > 1.0)
                return std::nan("");
            return peak(from, to);
        });
        Tally one;
        one.add(reads, note);
        all.add(reads, note);
        one.print(ReadingFor(static_cast<float>(truth), 440.0).noteName.append(std::to_string(note / 12 - 1)).c_str());
    }
    all.print("all");
}

// A mono 16-bit WAV file, for a peer to read the same samples.
void writeWav(const std::filesystem::path& path, const std::vector<std::int16_t>& samples)
{
    std::ofstream out(path, std::ios::binary);
    const auto put = [&out](std::uint32_t value, int bytes) {
        for (int i = 0; i < bytes; ++i)
            out.put(static_cast<char>((value >> (8 * i)) & 0xFFu));
    };
    const auto dataBytes = static_cast<std::uint32_t>(samples.size() * 2);
    out.write("RIFF", 4);
    put(36 + dataBytes, 4);
    out.write("WAVEfmt ", 8);
    put(16, 4);
    put(1, 2); // PCM
    put(1, 2); // mono
    put(44100, 4);
    put(44100 * 2, 4);
    put(2, 2);
    put(16, 2);
    out.write("data", 4);
    put(dataBytes, 4);
    for (const std::int16_t sample : samples)
        put(static_cast<std::uint16_t>(sample), 2);
}

// Whether a program of that name is on the PATH.
bool onPath(const std::string& program)
{
    const char* path = std::getenv("PATH"); // NOLINT(concurrency-mt-unsafe): read once, before any thread
    std::string folders = path ? path : "";
    std::size_t from = 0;
    while (from <= folders.size()) {
        const std::size_t to = std::min(folders.find(':', from), folders.size());
        std::error_code error;
        if (to > from
            && std::filesystem::exists(std::filesystem::path(folders.substr(from, to - from)) / program, error))
            return true;
        from = to + 1;
    }
    return false;
}

// aubiopitch -p yin over a file: its estimate per hop (0 where it found none), with the time.
std::vector<std::pair<double, double>> aubioYin(const std::filesystem::path& wav)
{
    std::vector<std::pair<double, double>> frames;
    const std::string command = "aubiopitch -p yin -r 44100 -i '" + wav.string() + "' 2>/dev/null";
    FILE* pipe = ::popen(command.c_str(), "r");
    if (!pipe)
        return frames;
    double seconds = 0.0, hz = 0.0;
    while (std::fscanf(pipe, "%lf %lf", &seconds, &hz) == 2)
        frames.emplace_back(seconds, hz);
    ::pclose(pipe);
    return frames;
}

double median(std::vector<double> values)
{
    if (values.empty())
        return std::nan("");
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// Strings as recorded guitars have them, not as the stiff-string law would: partials 2 to 8
// 3 to 8 cents off at random, those above 10 to 30 cents sharp, partial 1 10 to 25 dB weak, and
// the open low E and A strings ringing along 33 and 37 dB down where another string is played.
// Each block from 0.3 s after the pluck against the played string's partial 1, and beside it
// aubiopitch's YIN over the same samples (every hop from 0.3 s).
void lawlessStrings()
{
    const bool aubio = onPath("aubiopitch");
    std::printf("\nStrings off the stiff-string law, weak partial 1, open strings ringing along\n"
                "%-6s | corvale: median |error| c, wrong note %% | aubiopitch yin: median |error| c, wrong note %%, no "
                "pitch %%\n",
                "");
    const std::filesystem::path folder = std::filesystem::temp_directory_path() / "corvale-lawless";
    std::filesystem::create_directories(folder);
    std::vector<double> allCorvale, allAubio;
    int allBlocks = 0, allWrong = 0, allFrames = 0, allAubioWrong = 0, allAubioNone = 0;
    for (const OpenString& string : kOpenStrings) {
        std::vector<double> corvaleErrors, aubioErrors;
        int blocks = 0, wrong = 0, frames = 0, aubioWrong = 0, aubioNone = 0;
        std::uint32_t seed = 900u + static_cast<std::uint32_t>(string.midiNote);
        for (const double weakDb : {-10.0, -18.0, -25.0}) { // partial 1 under partial 2
            for (const double cents : {-7.3, 0.0, 4.1}) {
                ++seed;
                StringTone tone = stringTone(equalTemperedHz(string.midiNote, cents), 2.5, seed,
                                             {.fundamentalGainDb = weakDb + 6.02, .lawless = true});
                for (const auto& [open, downDb] : {std::pair{40, -33.0}, std::pair{45, -37.0}}) {
                    if (open == string.midiNote)
                        continue;
                    const StringTone along = stringTone(
                        equalTemperedHz(open, 1.0), 2.5, seed * 31u + static_cast<std::uint32_t>(open),
                        {.peak = 12000.0 * std::pow(10.0, downDb / 20.0), .lawless = true});
                    for (std::size_t i = 0; i < tone.samples.size(); ++i)
                        tone.samples[i] = toneSample(tone.samples[i] + along.samples[i]);
                }
                addNoise(tone.samples, seed);
                for (const BlockRead& r :
                     readAll(tone.samples, [&](std::size_t first) { return tone.meanHz(first, kBlock); })) {
                    if (r.seconds < 0.3 + 0.1)
                        continue;
                    ++blocks;
                    if (r.note != string.midiNote)
                        ++wrong;
                    else
                        corvaleErrors.push_back(std::abs(centsBetween(r.readingHz, r.truthHz)));
                }
                if (!aubio)
                    continue;
                const std::filesystem::path wav = folder / ("string-" + std::to_string(seed) + ".wav");
                writeWav(wav, tone.samples);
                for (const auto& [at, hz] : aubioYin(wav)) {
                    if (at < 0.3 || at > 2.4)
                        continue;
                    ++frames;
                    if (hz <= 0.0) {
                        ++aubioNone;
                        continue;
                    }
                    const auto first = static_cast<std::size_t>(at * 44100.0);
                    const double truth = tone.partialOneHz[std::min(first, tone.partialOneHz.size() - 1)];
                    if (ReadingFor(static_cast<float>(hz), 440.0).midiNote != string.midiNote)
                        ++aubioWrong;
                    else
                        aubioErrors.push_back(std::abs(centsBetween(hz, truth)));
                }
                std::filesystem::remove(wav);
            }
        }
        std::printf("%-6s | %6.3f  %5.2f %% | %6.3f  %5.2f %%  %5.2f %%\n", string.name, median(corvaleErrors),
                    blocks ? 100.0 * wrong / blocks : 0.0, median(aubioErrors),
                    frames ? 100.0 * aubioWrong / frames : 0.0, frames ? 100.0 * aubioNone / frames : 0.0);
        allCorvale.insert(allCorvale.end(), corvaleErrors.begin(), corvaleErrors.end());
        allAubio.insert(allAubio.end(), aubioErrors.begin(), aubioErrors.end());
        allBlocks += blocks;
        allWrong += wrong;
        allFrames += frames;
        allAubioWrong += aubioWrong;
        allAubioNone += aubioNone;
    }
    std::printf("%-6s | %6.3f  %5.2f %% | %6.3f  %5.2f %%  %5.2f %%%s\n", "all", median(allCorvale),
                allBlocks ? 100.0 * allWrong / allBlocks : 0.0, median(allAubio),
                allFrames ? 100.0 * allAubioWrong / allFrames : 0.0, allFrames ? 100.0 * allAubioNone / allFrames : 0.0,
                aubio ? "" : "  (aubiopitch not installed: apt-get install aubio-tools)");
}

} // namespace

int main(int argc, char** argv)
{
    // --recorded: the recorded notes alone, for a quick look at a change.
    const bool recordedOnly = argc > 1 && std::string(argv[1]) == "--recorded";
    // --lawless: the strings off the stiff-string law alone, beside aubiopitch.
    if (argc > 1 && std::string(argv[1]) == "--lawless") {
        lawlessStrings();
        return 0;
    }
    if (!recordedOnly) {
        generated();
        hardCases();
        lawlessStrings();
    }
    std::vector<std::string> soundfonts;
    for (int i = recordedOnly ? 2 : 1; i < argc; ++i)
        soundfonts.emplace_back(argv[i]);
    if (soundfonts.empty())
        soundfonts.emplace_back(CORVALE_SOUNDFONT);
    for (const std::string& soundfont : soundfonts)
        recorded(soundfont);
    std::printf(
        "\ngoal: |bias| <= 0.5 c from 0.3 s (partial 1), needle jitter <= 0.3 c, settle <= 0.5 s, no wrong note,\n"
        "vibrato spread <= 1 c, a peg turned at 15 c/s followed within 2 c\n");
    return 0;
}
