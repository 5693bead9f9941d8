#include "FluidSynthMidiOut.h"

#include "FinePitchStage.h"
#include "Messages.h"
#include "MidiTones.h"
#include "Placeholders.h"
#include "PulseConnection.h"
#include "SoundfontSubset.h"
#include "SynthOutput.h"
#include "ToneCalibration.h"
#include "TonePlan.h"
#include "TonePlanCache.h"
#include "Tuning.h"
#include "TuningReading.h"

#include <fluidsynth.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <functional>
#include <future>
#include <mutex>
#include <set>
#include <string>
#include <vector>

#ifdef __linux__
#include <pthread.h>
#include <sched.h>
#include <sys/resource.h>
#include <unistd.h>
#endif

namespace corvale {

namespace {

constexpr double kSampleRate = 44100.0;
// Until the soundfont's notes are measured (and where they cannot be), a gain that brings the
// default soundfont's held strings near -6 dBFS.
constexpr double kGain = 2.0;
constexpr int kPolyphony = 16;
constexpr int kChannels = 16;
constexpr const char* kTuningName = "Corvale";

// FluidSynth's own console log stays quiet: what goes wrong reaches the user through the open's
// result and the silent handler, in the program's words.
void quiet(int, const char*, void*)
{
}

} // namespace

namespace {

// The synthesiser reads the soundfont through these when it is a subset: the "file name" carries
// the subset's address, and each open gets a cursor of its own.
constexpr const char* kSubsetScheme = "corvale-subset:";

struct SubsetCursor {
    SoundfontSubset* subset;
    std::uint64_t position = 0;
};

void* subsetOpen(const char* name)
{
    const std::string text = name ? name : "";
    if (text.rfind(kSubsetScheme, 0) != 0)
        return nullptr;
    const auto address = static_cast<std::uintptr_t>(std::stoull(text.substr(std::strlen(kSubsetScheme))));
    // The address came from this program's own name for the subset, made from a live pointer.
    return new SubsetCursor{reinterpret_cast<SoundfontSubset*>(address)}; // NOLINT(performance-no-int-to-ptr)
}

int subsetRead(void* buffer, fluid_long_long_t count, void* handle)
{
    auto* cursor = static_cast<SubsetCursor*>(handle);
    if (count < 0 || !cursor->subset->read(cursor->position, buffer, static_cast<std::size_t>(count)))
        return FLUID_FAILED;
    cursor->position += static_cast<std::uint64_t>(count);
    return FLUID_OK;
}

int subsetSeek(void* handle, fluid_long_long_t offset, int origin)
{
    auto* cursor = static_cast<SubsetCursor*>(handle);
    const auto size = static_cast<fluid_long_long_t>(cursor->subset->size());
    const fluid_long_long_t base = origin == SEEK_SET ? 0
        : origin == SEEK_CUR                          ? static_cast<fluid_long_long_t>(cursor->position)
                                                      : size;
    const fluid_long_long_t target = base + offset;
    if (target < 0 || target > size)
        return FLUID_FAILED;
    cursor->position = static_cast<std::uint64_t>(target);
    return FLUID_OK;
}

fluid_long_long_t subsetTell(void* handle)
{
    return static_cast<fluid_long_long_t>(static_cast<SubsetCursor*>(handle)->position);
}

int subsetClose(void* handle)
{
    delete static_cast<SubsetCursor*>(handle);
    return FLUID_OK;
}

} // namespace

namespace {

// A synthesiser as the tones play it: mono at 44.1 kHz, no effects, few voices, and the soundfont
// (the one preset alone, where the file allows it to be cut).
struct SynthCore {
    fluid_settings_t* settings = nullptr;
    fluid_synth_t* synth = nullptr;
    std::unique_ptr<SoundfontSubset> subset;

    SynthCore() = default;
    SynthCore(const SynthCore&) = delete;
    SynthCore& operator=(const SynthCore&) = delete;
    ~SynthCore()
    {
        if (synth)
            delete_fluid_synth(synth);
        if (settings)
            delete_fluid_settings(settings);
    }

    bool open(const std::string& soundfont, int onlyProgram, std::string& error)
    {
        settings = new_fluid_settings();
        if (!settings) {
            error = messages::kSynthesiserSetup;
            return false;
        }
        fluid_settings_setint(settings, "synth.dynamic-sample-loading", 1);
        fluid_settings_setnum(settings, "synth.sample-rate", kSampleRate);
        fluid_settings_setint(settings, "synth.audio-channels", 1);
        fluid_settings_setint(settings, "synth.reverb.active", 0);
        fluid_settings_setint(settings, "synth.chorus.active", 0);
        // FluidSynth's default gain of 0.2 leaves a held string at -26 dBFS, faint beside any
        // other program; the measured notes set the gain that is used.
        fluid_settings_setnum(settings, "synth.gain", kGain);
        // One string sounds at a time (a repeated strike over a ringing one, at most a few
        // voices of the guitar preset): 16 voices are plenty, and 256 (the default) cost 2.7 MB.
        fluid_settings_setint(settings, "synth.polyphony", kPolyphony);

        synth = new_fluid_synth(settings);
        if (!synth) {
            error = messages::kSynthesiserCreate;
            return false;
        }
        // The one preset the tones play, as a soundfont of its own, where the file allows; else
        // the whole soundfont. No preset is given to the channels yet: the program change does that.
        std::string load = soundfont;
        if (onlyProgram >= 0) {
            auto cut = std::make_unique<SoundfontSubset>();
            std::string why;
            if (cut->open(soundfont, 0, onlyProgram, why)) {
                fluid_sfloader_t* loader = new_fluid_defsfloader(settings);
                if (loader
                    && fluid_sfloader_set_callbacks(loader, subsetOpen, subsetRead, subsetSeek, subsetTell, subsetClose)
                        == FLUID_OK) {
                    fluid_synth_add_sfloader(synth, loader); // the synthesiser owns it now
                    load = kSubsetScheme + std::to_string(reinterpret_cast<std::uintptr_t>(cut.get()));
                    subset = std::move(cut);
                } else if (loader) {
                    delete_fluid_sfloader(loader);
                }
            }
        }
        if (fluid_synth_sfload(synth, load.c_str(), load == soundfont ? 1 : 0) == FLUID_FAILED) {
            error = messages::compose(messages::kSoundfontNotLoaded, {soundfont});
            return false;
        }
        return true;
    }
};

constexpr int kKeys = TonePlan::kKeys;
// The ceiling no output sample passes: the loudest measured note peaks there.
constexpr float kCeiling = 0.5f; // -6 dBFS

// The notes Corvale plays: those of every tuning.
std::set<int> tuningKeys()
{
    std::set<int> keys;
    for (const Tuning& tuning : Tuning::all())
        keys.insert(tuning.notes.begin(), tuning.notes.end());
    return keys;
}

void selectKeyTuning(fluid_synth_t* synth, const std::array<double, kKeys>& pitch, bool soundingToo)
{
    const int apply = soundingToo ? 1 : 0;
    fluid_synth_activate_key_tuning(synth, 0, 0, kTuningName, pitch.data(), apply);
    for (int channel = 0; channel < kChannels; ++channel)
        fluid_synth_activate_tuning(synth, channel, 0, 0, apply);
}

// The plan without a measurement: the reference's shift, whole cents in the key tuning and the
// fraction in the fine stage.
std::shared_ptr<const TonePlan> wholeCentsPlan(double referenceHz)
{
    auto plan = std::make_shared<TonePlan>();
    const double wanted = ToneCalibration::CentsFrom440(referenceHz);
    const int whole = ToneCalibration::WholeCentsFor(wanted);
    for (int key = 0; key < kKeys; ++key) {
        plan->pitch[static_cast<std::size_t>(key)] = 100.0 * key + whole;
        plan->rest[static_cast<std::size_t>(key)] = {static_cast<float>(wanted - whole)};
    }
    plan->gain = kGain;
    plan->referenceHz = referenceHz;
    plan->source = TonePlan::Source::WholeCents;
    return plan;
}

// A measured plan moved to another reference pitch: what the soundfont's samples were measured
// to sound still holds; only the shift changes.
std::shared_ptr<const TonePlan> movedPlan(const TonePlan& measured, double referenceHz)
{
    auto plan = std::make_shared<TonePlan>(measured);
    const double shift = ToneCalibration::CentsFrom440(referenceHz)
        - ToneCalibration::CentsFrom440(measured.referenceHz);
    const int whole = ToneCalibration::WholeCentsFor(shift);
    for (std::size_t key = 0; key < plan->pitch.size(); ++key) {
        plan->pitch[key] += whole;
        for (float& rest : plan->rest[key])
            rest += static_cast<float>(shift - whole);
    }
    plan->referenceHz = referenceHz;
    plan->source = TonePlan::Source::Earlier;
    return plan;
}

// The measurement gives way to everything else the machine does: a tuner's tones are only
// worth measuring with time nobody else wants (and until then the best plan there is plays).
void lowerThisThreadsPriority()
{
#ifdef __linux__
    const sched_param none{};
    if (pthread_setschedparam(pthread_self(), SCHED_IDLE, &none) != 0)
        setpriority(PRIO_PROCESS, static_cast<id_t>(gettid()), 19);
#endif
}

// The plan for `referenceHz`: the one kept in `cacheFolder` for this soundfont where there is
// one, else every note the tunings use rendered on a synthesiser of its own, measured and planned,
// and then kept there. Null when cancelled; keys that cannot be measured (or a soundfont that
// cannot be opened here) get the reference's shift alone.
std::shared_ptr<const TonePlan> calibrate(const std::string& soundfont, int onlyProgram, double referenceHz,
                                          const std::string& cacheFolder, const std::atomic<bool>& cancelled)
{
    const TonePlanCache cache(cacheFolder);
    const std::string identity = cacheFolder.empty() ? std::string()
                                                     : TonePlanCache::IdentityOf(soundfont, onlyProgram, referenceHz);
    if (auto kept = cache.load(identity)) {
        kept->referenceHz = referenceHz;
        return std::make_shared<const TonePlan>(std::move(*kept));
    }
    lowerThisThreadsPriority();

    auto plan = std::make_shared<TonePlan>(*wholeCentsPlan(referenceHz));
    const double wanted = ToneCalibration::CentsFrom440(referenceHz);
    const int whole = ToneCalibration::WholeCentsFor(wanted);
    SynthCore core;
    std::string error;
    if (!core.open(soundfont, onlyProgram, error))
        return plan;
    fluid_synth_set_gain(core.synth, 1.0f);
    fluid_synth_program_change(core.synth, 0, onlyProgram >= 0 ? onlyProgram : MidiTones::kGuitarProgram);

    std::vector<float> left(ToneCalibration::kRenderFrames);
    std::vector<float> right(ToneCalibration::kRenderFrames);
    auto measure = [&](int key, int cents) {
        std::array<double, kKeys> pitch{};
        for (int k = 0; k < kKeys; ++k)
            pitch[static_cast<std::size_t>(k)] = 100.0 * k + cents;
        selectKeyTuning(core.synth, pitch, true);
        fluid_synth_noteon(core.synth, 0, key, MidiTones::kVelocity);
        fluid_synth_write_float(core.synth, static_cast<int>(left.size()), left.data(), 0, 1, right.data(), 0, 1);
        fluid_synth_all_sounds_off(core.synth, 0);
        return ToneCalibration::Measure(key, cents, left);
    };
    std::vector<KeyMeasurement> measured;
    for (const int key : tuningKeys()) {
        if (cancelled.load())
            return nullptr;
        KeyMeasurement m = measure(key, whole);
        const int wantedWhole = ToneCalibration::WholeCentsWanted(m, wanted);
        if (!ToneCalibration::SameZone(wantedWhole, whole))
            m = measure(key, wantedWhole);
        KeyCorrection correction = ToneCalibration::Correct(m, wanted);
        plan->pitch[static_cast<std::size_t>(key)] = 100.0 * key + correction.wholeCents;
        plan->rest[static_cast<std::size_t>(key)] = std::move(correction.restCents);
        if (m.silent) {
            plan->silentKeys.insert(key);
        } else if (m.uncorrectableCents != 0.0) {
            plan->offKeys[key] = m.uncorrectableCents;
        } else if (const int residual = correction.wholeCents - ToneCalibration::WholeCentsWanted(m, wanted);
                   !m.errorCents.empty() && std::abs(residual) >= 1) {
            // Its sample in the zone the correction would select plays another pitch again.
            plan->offKeys[key] = residual;
        }
        measured.push_back(std::move(m));
    }
    plan->gain = ToneCalibration::GainFor(measured, 1.0);
    plan->source = TonePlan::Source::Measured;
    cache.store(identity, *plan);
    return plan;
}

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
        apply(lastMeasured ? movedPlan(*lastMeasured, referenceHz) : wholeCentsPlan(referenceHz));
        cancel = std::make_shared<std::atomic<bool>>(false);
        pending = std::async(std::launch::async, [soundfont, onlyProgram, referenceHz, cacheFolder, flag = cancel] {
            return calibrate(soundfont, onlyProgram, referenceHz, cacheFolder, *flag);
        });
    }

    // Applies a plan to the notes struck from now on; the ringing ones stay as they are.
    void apply(std::shared_ptr<const TonePlan> next)
    {
        plan = std::move(next);
        if (plan->source == TonePlan::Source::Measured || plan->source == TonePlan::Source::Cached)
            lastMeasured = plan;
        selectKeyTuning(core.synth, plan->pitch, false);
        fluid_synth_set_gain(core.synth, static_cast<float>(plan->gain));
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

    void strike(int key)
    {
        std::vector<float> schedule;
        if (plan && key >= 0 && key < kKeys)
            schedule = plan->rest[static_cast<std::size_t>(key)];
        std::lock_guard<std::mutex> lock(stageLock);
        stage.strike(std::move(schedule));
    }

    void produce(std::int16_t* into, std::size_t frames)
    {
        std::lock_guard<std::mutex> lock(stageLock);
        mono.resize(frames);
        stage.render(mono, [this](std::span<float> input) {
            scratch.resize(input.size());
            fluid_synth_write_float(core.synth, static_cast<int>(input.size()), input.data(), 0, 1, scratch.data(), 0,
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
    for (const int level : {FLUID_PANIC, FLUID_ERR, FLUID_WARN, FLUID_INFO, FLUID_DBG})
        fluid_set_log_function(level, quiet, nullptr);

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
        fluid_synth_t* synth = impl->core.synth;
        impl->output = std::make_unique<SynthOutput>(
            m_connection, static_cast<int>(kSampleRate),
            [raw](std::int16_t* into, std::size_t frames) { raw->produce(into, frames); },
            [synth] { return fluid_synth_get_active_voice_count(synth) > 0; });
    }
    impl->handle = 1;
    *handle = impl->handle;
    m_impl = std::move(impl);
    m_error.clear();
    return kNoError;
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
            m_impl->strike(data1);
            fluid_synth_noteon(m_impl->core.synth, channel, data1, data2);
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
            fluid_synth_noteoff(m_impl->core.synth, channel, data1);
        break;
    case 0xC0:
        fluid_synth_program_change(m_impl->core.synth, channel, data1);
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
