// Figures of the audio paths that no unit benchmark shows, measured against the running sound
// server (PULSE_SERVER):
//   corvale-audio-figures midi SOUNDFONT         time and resident memory that opening the tones adds
//   corvale-audio-figures capture SOURCE SECONDS  CPU of listening, and block-end-to-event latency
//   corvale-audio-figures tones SOUNDFONT...      the reference tones against the meter's zero
//                                                 (offline, no server needed)

#include "BlockAnalyzer.h"
#include "FakeSampleSource.h"
#include "FluidSynthMidiOut.h"
#include "FrequencySink.h"
#include "MidiTones.h"
#include "Placeholders.h"
#include "PulseRecorder.h"
#include "Tuning.h"
#include "UiThreadQueue.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QMetaObject>
#include <QTimer>

#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <numeric>
#include <set>
#include <string>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

// Takes the number from the VmRSS line of the process status, which Linux gives in kB; stol skips
// the blanks before it and stops at the unit. The result is -1 when the file or the line can't be
// read.
long residentKiB()
{
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind("VmRSS:", 0) == 0)
            return std::stol(line.substr(6));
    return -1;
}

// Sums user and system time over the whole process, so work on the audio threads counts as well as
// this one's. Two calls must be subtracted to get the cost of a stretch of work.
double cpuSeconds()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_utime.tv_sec + usage.ru_stime.tv_sec + (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

int midi(const char* soundfont)
{
    // Taken before the synthesiser is built, so that the soundfont and everything the open
    // allocates fall into the difference with the reading after the first note.
    const long before = residentKiB();
    const auto start = Clock::now();
    corvale::FluidSynthMidiOut out(soundfont);
    corvale::MidiTones tones(out);
    tones.OpenMidiOut();
    const auto opened = Clock::now();
    // The first note loads the guitar's samples.
    tones.SendMidiOut(corvale::MidiTones::kNoteOn, 40, 100);
    const auto played = Clock::now();
    const long after = residentKiB();
    std::printf("midi open: %s\n", tones.hMidiPlay() ? "ok" : corvale::messages::english(out.lastError()).c_str());
    std::printf("open time: %.1f ms\n", std::chrono::duration<double, std::milli>(opened - start).count());
    std::printf("first note (sample loading; it never waits for the notes' measurement): %.1f ms, playing by %s\n",
                std::chrono::duration<double, std::milli>(played - opened).count(),
                out.tonePlanSource() == corvale::TonePlan::Source::WholeCents ? "whole cents" : "a measured plan");
    std::printf("resident memory added: %.1f MB\n", (after - before) / 1024.0);
    // A note-on with velocity 0 is MIDI's way of releasing the note.
    tones.SendMidiOut(corvale::MidiTones::kNoteOn, 40, 0);
    // The measurement of every note a tuning may have, started by the open (no cache here).
    out.awaitTonePlan();
    // Counted from the end of the open, so the first note and the printing above lie inside this
    // time too.
    std::printf("the notes measured (from the open, at the lowest priority): %.1f ms\n",
                std::chrono::duration<double, std::milli>(Clock::now() - opened).count());
    // Press to sound on a fresh stream and on a stream still open: the synthesiser's part (its
    // first piece handed to the server; the 10 ms buffer and the sink's own latency follow).
    auto pressToAudio = [&](int note) {
        // Holds the note for 300 ms in a running event loop, then releases it. The count comes
        // back in microseconds and leaves as milliseconds.
        tones.SendMidiOut(corvale::MidiTones::kNoteOn, static_cast<std::int16_t>(note), 100);
        QEventLoop wait;
        QTimer::singleShot(300, &wait, &QEventLoop::quit);
        wait.exec();
        tones.SendMidiOut(corvale::MidiTones::kNoteOn, static_cast<std::int16_t>(note), 0);
        return out.lastNoteToAudio().count() / 1000.0;
    };
    // Each round idles 4 s and plays two notes of 0.3 s, so the five take about 23 s.
    for (int i = 0; i < 5; ++i) {
        QEventLoop idle;
        QTimer::singleShot(4000, &idle, &QEventLoop::quit); // past the stream's idle time: it is gone
        idle.exec();
        // Asked before the first press, since that press opens a stream itself. Only where this
        // prints "no" is the first figure really that of a new stream.
        const bool heldBefore = out.holdsStream();
        const double fresh = pressToAudio(45);
        // Must follow the other press directly: it measures the stream which that one left open.
        const double open = pressToAudio(50);
        std::printf("press to audio: %.1f ms on a new stream (one held before: %s), %.1f ms on an open one\n", fresh,
                    heldBefore ? "yes" : "no", open);
    }
    tones.CloseMidiOut();
    return tones.hMidiPlay() ? 0 : 1;
}

// Gathers the timings while capture() runs its event loop. Each block adds one entry to both
// vectors, so they have equal length and one emptiness check serves for both.
class Latencies : public corvale::AudioRecorderEvents {
public:
    explicit Latencies(corvale::PulseRecorder& r)
        : recorder(r)
    {
        r.setEventHandler(this);
    }
    void EndArrayRecord(std::int32_t) override
    {
        // The block is fetched as a real listener would do it, but its samples are dropped; only
        // its two timings are kept, turned from microseconds into milliseconds.
        recorder.GetSamples();
        latencyMs.push_back(recorder.LastBlockLatency().count() / 1000.0);
        handOverMs.push_back(recorder.LastBlockHandOver().count() / 1000.0);
    }
    void Timer(std::int32_t, std::int32_t, std::int32_t) override { ++levels; }
    void CaptureLost(const std::string&) override {}
    corvale::PulseRecorder& recorder;
    std::vector<double> latencyMs;
    std::vector<double> handOverMs;
    int levels = 0;
};

int capture(const std::string& source, int seconds)
{
    // The hand-over the program ships, so that its cost is in the figure.
    const corvale::UiThreadQueue queue;
    corvale::PulseRecorder recorder(queue.post());
    Latencies events(recorder);
    // The device list comes with the server's answer, which nothing waits for but this.
    for (int waited = 0; recorder.ServerPending() && waited < 5000; waited += 10) {
        // Waits in an event loop instead of sleeping, so that events go on being handled
        // meanwhile. The loop gives up after about 5 s of such pauses.
        QEventLoop pause;
        QTimer::singleShot(10, &pause, &QEventLoop::quit);
        pause.exec();
    }
    const int count = recorder.DeviceCount();
    // Devices are numbered from 1; 0 remains when no source has the wanted name. If several match,
    // the last one wins.
    int device = 0;
    for (int i = 1; i <= count; ++i) {
        // The source name is that of the selected device, so each has to be selected to be
        // compared. The choice is therefore made again after the loop.
        recorder.SelectDevice(static_cast<std::int16_t>(i));
        if (recorder.DeviceSourceName() == source)
            device = i;
    }
    recorder.SelectDevice(static_cast<std::int16_t>(device));
    recorder.SetFormat(44100, 1);
    recorder.SetBlockSize(recorder.BlockSizeForTime(100));
    recorder.SetTimerInterval(50);
    if (!recorder.StartRecord()) {
        std::printf("capture: %s\n", recorder.LastError().c_str());
        return 1;
    }
    // The two CPU readings enclose the listening alone: the search for the device and the start
    // come before, the stop after.
    const double cpuBefore = cpuSeconds();
    const auto start = Clock::now();
    QEventLoop loop;
    QTimer::singleShot(seconds * 1000, &loop, &QEventLoop::quit);
    loop.exec();
    const double wall = std::chrono::duration<double>(Clock::now() - start).count();
    const double cpu = cpuSeconds() - cpuBefore;
    recorder.StopRecord();

    auto& l = events.latencyMs;
    std::sort(l.begin(), l.end());
    auto& h = events.handOverMs;
    std::sort(h.begin(), h.end());
    std::printf("blocks: %zu, level reports: %d in %.1f s\n", l.size(), events.levels, wall);
    // Divided by the time that really passed, not the seconds asked for: 0.3 s of CPU in 30 s
    // gives 1 %. Several busy threads together could exceed 100 %.
    std::printf("capture CPU: %.2f %% of one core\n", 100.0 * cpu / wall);
    // The indexes below need at least one entry. With 300 sorted values the median is entry 150,
    // the 95th percentile entry 285 and the maximum entry 299.
    if (!l.empty()) {
        std::printf("block end to event (with the server's reported capture latency): median %.1f ms, 95th %.1f ms, "
                    "max %.1f ms\n",
                    l[l.size() / 2], l[l.size() * 95 / 100], l.back());
        std::printf("audio thread to event: median %.2f ms, 95th %.2f ms, max %.2f ms\n", h[h.size() / 2],
                    h[h.size() * 95 / 100], h.back());
    }
    std::printf("dropped blocks: %llu\n", static_cast<unsigned long long>(recorder.DroppedBlocks()));
    return 0;
}

// The analyzer needs a sink, but the figures here come from the outcome it returns for each block.
struct Discard : corvale::FrequencySink {
    void ShowFrequency(float) override {}
};

// Every note of every tuning held for 3 s, read by the meter's precise reading from 0.3 s on:
// the mean reading's cents against the note at the reference, and the held note's peak.
void tonesAgainstTheMeter(const char* soundfont, double referenceHz, corvale::FluidSynthMidiOut::Pitch pitch)
{
    using namespace corvale;
    // The set drops notes that tunings share and sorts the rest, so each is played once, from the
    // lowest up.
    std::set<std::int16_t> notes;
    for (const Tuning& tuning : Tuning::all())
        notes.insert(tuning.notes.begin(), tuning.notes.end());
    const auto start = Clock::now();
    FluidSynthMidiOut out(soundfont, FluidSynthMidiOut::Output::Offline, nullptr, MidiTones::kGuitarProgram, pitch);
    MidiTones tones(out);
    tones.OpenMidiOut();
    const auto opened = Clock::now();
    tones.SetReferencePitch(referenceHz);
    if (!tones.hMidiPlay()) {
        std::printf("%s: %s\n", soundfont, corvale::messages::english(out.lastError()).c_str());
        return;
    }
    // A lowPeak of 0 stands for "no note yet" and is replaced by the first note's peak.
    double worst = 0.0, sumAbs = 0.0, lowPeak = 0.0, highPeak = -100.0;
    double firstNoteMs = 0.0;
    for (const std::int16_t note : notes) {
        const auto before = Clock::now();
        tones.SendMidiOut(MidiTones::kNoteOn, note, MidiTones::kVelocity);
        // Only the first note played is timed, as it bears whatever loading the first use brings.
        if (note == *notes.begin())
            firstNoteMs = std::chrono::duration<double, std::milli>(Clock::now() - before).count();
        // 3 s are 132300 samples, exactly the 30 blocks of 4410 read below.
        const auto held = out.render(44100 * 3);
        tones.SendMidiOut(MidiTones::kNoteOn, note, 0);
        // A second is rendered and thrown away, to let the released note fade before the next one
        // starts.
        out.render(44100);
        testing::FakeSampleSource blocks;
        for (std::size_t at = 0; at + 4410 <= held.size(); at += 4410)
            blocks.push({held.begin() + static_cast<std::ptrdiff_t>(at),
                         held.begin() + static_cast<std::ptrdiff_t>(at + 4410)});
        Discard meter;
        // Built anew for each note, so no state carries over from the one before.
        BlockAnalyzer analyzer(blocks, meter, {});
        analyzer.setNoiseLevel(500);
        double sum = 0.0;
        int count = 0;
        for (int block = 0; block < 30; ++block) {
            const BlockOutcome outcome = analyzer.REC_EndArrayRecord();
            // The first three blocks are analysed all the same, as the analyzer sees them in
            // sequence; only their readings are left out, along with blocks that gave no pitch.
            if (block < 3 || outcome.readingHz <= 0.0f)
                continue;
            // Note 45 at 440 Hz is 440 * 2^-2 = 110 Hz; a reading of 110.5 Hz is then about 7.9
            // cents sharp. At 432 Hz the same note is expected at 108 Hz.
            sum += 1200.0 * std::log2(outcome.readingHz / (referenceHz * std::exp2((note - 69) / 12.0)));
            ++count;
        }
        // A note with no usable reading gives NaN, which makes the printed mean NaN, while
        // std::max keeps the earlier worst value.
        const double cents = count ? sum / count : NAN;
        worst = std::max(worst, std::abs(cents));
        sumAbs += std::abs(cents);
        int peak = 0;
        for (const std::int16_t s : held)
            peak = std::max(peak, std::abs(int{s}));
        // Full scale is 32768, so a peak of 16384 is about -6 dBFS. The samples are widened to int
        // above because -32768 has no positive 16-bit counterpart.
        const double dBFS = 20.0 * std::log10(peak / 32768.0);
        lowPeak = lowPeak == 0.0 ? dBFS : std::min(lowPeak, dBFS);
        highPeak = std::max(highPeak, dBFS);
    }
    std::printf("%-60s A4=%3.0f %-11s open %5.1f ms, first note %5.1f ms; against the meter's zero: mean |%.2f| c, "
                "worst %.2f c; "
                "peaks %.1f to %.1f dBFS\n",
                soundfont, referenceHz, pitch == FluidSynthMidiOut::Pitch::Reference ? "retuned" : "as recorded",
                std::chrono::duration<double, std::milli>(opened - start).count(), firstNoteMs,
                sumAbs / static_cast<double>(notes.size()), worst, lowPeak, highPeak);
}

int tones(int count, char** soundfonts)
{
    for (int i = 0; i < count; ++i) {
        // Three lines per soundfont: as recorded at 440 Hz, then retuned at 440 and at 432 Hz.
        tonesAgainstTheMeter(soundfonts[i], 440.0, corvale::FluidSynthMidiOut::Pitch::AsRecorded);
        for (const double reference : {440.0, 432.0})
            tonesAgainstTheMeter(soundfonts[i], reference, corvale::FluidSynthMidiOut::Pitch::Reference);
    }
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    // Must exist before midi() and capture() run their local event loops.
    QCoreApplication app(argc, argv);
    const std::string what = argc > 1 ? argv[1] : "";
    if (what == "midi" && argc == 3)
        return midi(argv[2]);
    if (what == "capture" && argc == 4)
        return capture(argv[2], std::stoi(argv[3]));
    if (what == "tones" && argc >= 3)
        return tones(argc - 2, argv + 2);
    std::fprintf(stderr, "usage: corvale-audio-figures midi SOUNDFONT | capture SOURCE SECONDS | tones SOUNDFONT...\n");
    // Sets wrong usage apart from a failed run, which returns 1.
    return 2;
}
