#include "FluidSynthMidiOut.h"

#include "FinePitchStage.h"
#include "Messages.h"
#include "MidiTones.h"
#include "Placeholders.h"
#include "PulseConnection.h"
#include "SoundfontLoader.h"
#include "SynthCore.h"
#include "SynthOutput.h"
#include "ToneCalibration.h"
#include "TonePlan.h"
#include "TonePlanMeasurement.h"
#include "Tuning.h"
#include "TuningReading.h"

#include <fluidsynth.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <future>
#include <mutex>
#include <string>
#include <vector>

namespace corvale {

namespace {

constexpr int kKeys = TonePlan::kKeys;
// The ceiling no output sample passes: the loudest measured note peaks there.
constexpr float kCeiling = 0.5f; // -6 dBFS

} // namespace

struct FluidSynthMidiOut::Impl {
    SynthCore core;
    std::unique_ptr<SynthOutput> output;
    MidiHandle handle = 0;

    // The fine stage between the synthesiser and the output; the note-on (user-interface thread)
    // and the output (the sound server's thread) share it, and the guard with it.
    std::mutex stageLock;
    FinePitchStage stage{ToneCalibration::kStepFrames};
    std::vector<float> mono;
    std::vector<float> scratch;
    // How far the output is turned down below the plan's gain so that nothing passes kCeiling:
    // a plan not yet measured does not know the soundfont's loudest note.
    float guard = 1.0f;

    // The plan the notes struck now play, and the one being measured for the current reference
    // pitch on a thread of its own, taken by the first strike after it is ready; a strike never
    // waits for it (but an offline render's, whose caller pulls the audio and has no deadline).
    std::shared_ptr<const TonePlan> plan;
    std::shared_ptr<const TonePlan> lastMeasured; // measured or kept, at whatever reference
    std::shared_ptr<std::atomic<bool>> cancel;
    std::future<std::shared_ptr<const TonePlan>> pending;
    std::vector<std::future<std::shared_ptr<const TonePlan>>> cancelled; // finishing on their own

    ~Impl()
    {
        dropCalibration();
        cancelled.clear(); // waits for each to stop
        output.reset(); // stops asking the synthesiser for audio before it goes
    }

    // A measurement no longer wanted stops at its next note; nobody waits for it.
    void dropCalibration()
    {
        if (cancel)
            cancel->store(true);
        std::erase_if(cancelled,
                      [](const auto& f) { return f.wait_for(std::chrono::seconds(0)) == std::future_status::ready; });
        if (pending.valid())
            cancelled.push_back(std::move(pending));
        pending = {};
    }

    // Until the measurement for `referenceHz` is ready, the best plan there is plays: the last
    // measured one moved to this reference, or the reference's whole cents alone.
    void startCalibration(const std::string& soundfont, int onlyProgram, double referenceHz,
                          const std::string& cacheFolder)
    {
        dropCalibration();
        apply(lastMeasured ? MovedPlan(*lastMeasured, referenceHz) : WholeCentsPlan(referenceHz));
        cancel = std::make_shared<std::atomic<bool>>(false);
        pending = std::async(std::launch::async, [soundfont, onlyProgram, referenceHz, cacheFolder, flag = cancel] {
            return MeasureTonePlan(soundfont, onlyProgram, referenceHz, cacheFolder, *flag);
        });
    }

    // Applies a plan to the notes struck from now on; the ringing ones stay as they are.
    void apply(std::shared_ptr<const TonePlan> next)
    {
        plan = std::move(next);
        if (plan->source == TonePlan::Source::Measured || plan->source == TonePlan::Source::Cached)
            lastMeasured = plan;
        core.selectKeyTuning(plan->pitch, false);
        fluid_synth_set_gain(core.synth(), static_cast<float>(plan->gain));
        std::lock_guard<std::mutex> lock(stageLock);
        guard = 1.0f;
    }

    // Takes the measured plan when it is ready, or waits for it first.
    void takePlan(bool wait)
    {
        if (!pending.valid())
            return;
        if (!wait && pending.wait_for(std::chrono::seconds(0)) != std::future_status::ready)
            return;
        std::shared_ptr<const TonePlan> ready = pending.get();
        if (ready)
            apply(std::move(ready));
    }

    // `offset`: the key's sweetening, in cents, on top of its plan.
    void strike(int key, float offset)
    {
        std::vector<float> schedule;
        if (plan && key >= 0 && key < kKeys)
            schedule = plan->rest[static_cast<std::size_t>(key)];
        if (offset != 0.0f) {
            if (schedule.empty())
                schedule.push_back(0.0f);
            for (float& cents : schedule)
                cents += offset;
        }
        std::lock_guard<std::mutex> lock(stageLock);
        stage.strike(std::move(schedule));
    }

    void produce(std::int16_t* into, std::size_t frames)
    {
        std::lock_guard<std::mutex> lock(stageLock);
        mono.resize(frames);
        stage.render(mono, [this](std::span<float> input) {
            scratch.resize(input.size());
            fluid_synth_write_float(core.synth(), static_cast<int>(input.size()), input.data(), 0, 1, scratch.data(), 0,
                                    1);
        });
        // Turned down before any of it leaves, so that not one sample passes the ceiling.
        float peak = 0.0f;
        for (const float v : mono)
            peak = std::max(peak, std::abs(v));
        if (peak * guard > kCeiling)
            guard = kCeiling / peak;
        for (std::size_t i = 0; i < frames; ++i)
            into[i] = static_cast<std::int16_t>(
                std::clamp<long>(std::lround(mono[i] * guard * 32768.0f), -32768, 32767));
    }
};

FluidSynthMidiOut::FluidSynthMidiOut(std::string soundfont, Output output, std::shared_ptr<PulseConnection> connection,
                                     int onlyProgram, Pitch pitch, std::string planCache)
    : m_soundfont(std::move(soundfont))
    , m_output(output)
    , m_connection(std::move(connection))
    , m_onlyProgram(onlyProgram)
    , m_pitch(pitch)
    , m_planCache(std::move(planCache))
{
    if (m_output == Output::PulseAudio && !m_connection)
        m_connection = std::make_shared<PulseConnection>("Corvale reference tones");
}

bool FluidSynthMidiOut::holdsStream() const
{
    return m_impl && m_impl->output && m_impl->output->holdsStream();
}

std::chrono::microseconds FluidSynthMidiOut::lastNoteToAudio() const
{
    return m_impl && m_impl->output ? m_impl->output->noteToAudio() : std::chrono::microseconds(0);
}

FluidSynthMidiOut::~FluidSynthMidiOut() = default;

TonePlan::Source FluidSynthMidiOut::awaitTonePlan()
{
    if (!m_impl)
        return TonePlan::Source::WholeCents;
    m_impl->takePlan(true);
    return m_impl->plan->source;
}

TonePlan::Source FluidSynthMidiOut::tonePlanSource() const
{
    return m_impl && m_impl->plan ? m_impl->plan->source : TonePlan::Source::WholeCents;
}

std::uint32_t FluidSynthMidiOut::midiOutOpen(MidiHandle* handle)
{
    if (m_impl)
        return kNoDevice; // one open at a time, like a device
    SoundfontLoader::QuietLog();

    std::error_code ec;
    if (!std::filesystem::is_regular_file(m_soundfont, ec)) {
        m_error = messages::compose(messages::kNoSoundfont, {m_soundfont});
        return kNoDevice;
    }

    auto impl = std::make_unique<Impl>();
    if (!impl->core.open(m_soundfont, m_onlyProgram, m_error))
        return kNoDevice;
    if (m_pitch == Pitch::Reference)
        impl->startCalibration(m_soundfont, m_onlyProgram, m_referenceHz, m_planCache);
    if (m_output == Output::PulseAudio) {
        Impl* raw = impl.get();
        fluid_synth_t* synth = impl->core.synth();
        impl->output = std::make_unique<SynthOutput>(
            m_connection, static_cast<int>(SynthCore::kSampleRate),
            [raw](std::int16_t* into, std::size_t frames) { raw->produce(into, frames); },
            [synth] { return fluid_synth_get_active_voice_count(synth) > 0; });
    }
    impl->handle = 1;
    *handle = impl->handle;
    m_impl = std::move(impl);
    m_error.clear();
    return kNoError;
}

void FluidSynthMidiOut::setKeyOffset(std::int16_t key, double cents)
{
    if (key < 0 || key >= kKeys || !std::isfinite(cents))
        return;
    const float offset = static_cast<float>(std::clamp(cents, -Tuning::kMostCents, Tuning::kMostCents));
    m_offsets[static_cast<std::size_t>(key)] = offset;
}

void FluidSynthMidiOut::setReferencePitch(double hz)
{
    if (!std::isfinite(hz) || hz <= 0.0 || hz == m_referenceHz)
        return;
    m_referenceHz = hz;
    if (m_impl && m_pitch == Pitch::Reference)
        m_impl->startCalibration(m_soundfont, m_onlyProgram, m_referenceHz, m_planCache);
}

std::uint32_t FluidSynthMidiOut::midiOutShortMsg(MidiHandle handle, std::uint32_t message)
{
    if (!m_impl || handle != m_impl->handle)
        return kInvalidHandle;
    const int status = static_cast<int>(message & 0xFFu);
    const int data1 = static_cast<int>((message >> 8) & 0x7Fu);
    const int data2 = static_cast<int>((message >> 16) & 0x7Fu);
    const int channel = status & 0x0F;
    switch (status & 0xF0) {
    case 0x90:
        if (data2 > 0) {
            m_impl->takePlan(m_output == Output::Offline);
            m_impl->strike(data1, m_offsets[static_cast<std::size_t>(data1)]);
            fluid_synth_noteon(m_impl->core.synth(), channel, data1, data2);
            if (m_impl->output && !m_impl->output->play(m_error))
                return kNoDevice;
            // What the measurement found wrong with the note, said as a note that cannot sound is.
            if (!m_impl->plan) {
                // played as recorded: nothing was measured
            } else if (const TonePlan& plan = *m_impl->plan; plan.silentKeys.contains(data1)) {
                m_error = messages::compose(messages::kNoteSilent, {NoteLabel(ReadingOfNote(data1, 0.0, 440.0))});
                return kNoDevice;
            } else if (const auto off = plan.offKeys.find(data1); off != plan.offKeys.end()) {
                m_error = messages::compose(messages::kNoteOff,
                                            {NoteLabel(ReadingOfNote(data1, 0.0, 440.0)), FormatCents(off->second)});
                return kNoDevice;
            }
        } else
            fluid_synth_noteoff(m_impl->core.synth(), channel, data1);
        break;
    case 0xC0:
        fluid_synth_program_change(m_impl->core.synth(), channel, data1);
        break;
    default:
        break;
    }
    return kNoError;
}

std::uint32_t FluidSynthMidiOut::midiOutClose(MidiHandle handle)
{
    if (!m_impl || handle != m_impl->handle)
        return kInvalidHandle;
    m_impl.reset();
    return kNoError;
}

std::vector<std::int16_t> FluidSynthMidiOut::render(std::size_t frames)
{
    std::vector<std::int16_t> samples(frames, 0);
    if (!m_impl || m_impl->output)
        return samples;
    m_impl->produce(samples.data(), frames);
    return samples;
}

} // namespace corvale
