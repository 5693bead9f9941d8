#include "FluidSynthMidiOut.h"

#include "MidiTones.h"
#include "PulseConnection.h"
#include "SoundfontSubset.h"

#include <fluidsynth.h>
#include <pulse/pulseaudio.h>

#include <chrono>
#include <cstring>
#include <string>
#include <filesystem>
#include <vector>

namespace corvale {

namespace {

constexpr double kSampleRate = 44100.0;
constexpr double kGain = 2.0;
constexpr int kPolyphony = 16;

// FluidSynth logs to the console; MIDI problems are not the user's concern, and the open's
// result says all the program needs.
void quiet(int, const char*, void*) {}

} // namespace

// The synthesiser's sound output: a PulseAudio playback stream on the shared connection that
// asks for audio in 10 ms pieces. It is made by a note and goes again once nothing has sounded
// for kIdleStreamMs, so a tuner that only listens keeps no stream (and no sink) busy on the
// server. A note does not wait for the stream: the synthesiser has the note already, and the
// first piece the server asks for carries it.
class SynthOutput : public PulseConnection::Listener {
public:
    static constexpr int kIdleStreamMs = 1500;

    SynthOutput(std::shared_ptr<PulseConnection> connection, fluid_synth_t* synth)
        : m_connection(std::move(connection))
        , m_synth(synth)
    {
        PulseConnection::Lock lock(*m_connection);
        m_connection->addListener(this);
    }

    ~SynthOutput() override
    {
        PulseConnection::Lock lock(*m_connection);
        m_connection->removeListener(this);
        cancelIdleCheck();
        dropStream();
    }

    // A note is about to sound; false with `error` set when it cannot reach the server.
    bool play(std::string& error)
    {
        PulseConnection::Lock lock(*m_connection);
        m_sounding = true;
        m_noteAt = std::chrono::steady_clock::now();
        m_noteWaiting = true;
        if (m_stream && PA_STREAM_IS_GOOD(pa_stream_get_state(m_stream)))
            return true;
        dropStream();
        if (!m_connection->ensureConnected(error)) {
            error = "the sound server cannot be reached (" + error + ")";
            return false;
        }
        return makeStream(error);
    }

    bool holdsStream() const
    {
        PulseConnection::Lock lock(*m_connection);
        return m_stream != nullptr;
    }

    std::chrono::microseconds noteToAudio() const
    {
        PulseConnection::Lock lock(*m_connection);
        return m_noteToAudio;
    }

private:
    // The server went away: the stream went with it.
    void connectionLost(const std::string&) override
    {
        cancelIdleCheck();
        dropStream();
    }

    bool makeStream(std::string& error)
    {
        pa_context* context = m_connection->context();
        pa_sample_spec sampleFormat{};
        sampleFormat.format = PA_SAMPLE_S16NE;
        sampleFormat.rate = static_cast<std::uint32_t>(kSampleRate);
        sampleFormat.channels = 1;
        pa_proplist* props = pa_proplist_new();
        pa_proplist_sets(props, PA_PROP_MEDIA_ROLE, "music");
        m_stream = pa_stream_new_with_proplist(context, "Reference tones", &sampleFormat, nullptr, props);
        pa_proplist_free(props);
        if (!m_stream) {
            error = pa_strerror(pa_context_errno(context));
            return false;
        }
        pa_buffer_attr attr;
        attr.maxlength = static_cast<std::uint32_t>(-1);
        attr.tlength = static_cast<std::uint32_t>(pa_usec_to_bytes(10 * PA_USEC_PER_MSEC, &sampleFormat));
        attr.prebuf = 0; // play what there is at once, and never stall on an underrun
        attr.minreq = static_cast<std::uint32_t>(pa_usec_to_bytes(5 * PA_USEC_PER_MSEC, &sampleFormat));
        attr.fragsize = static_cast<std::uint32_t>(-1);
        pa_stream_set_write_callback(m_stream, &SynthOutput::onWrite, this);
        pa_stream_set_state_callback(m_stream, &SynthOutput::onStreamState, this);
        if (pa_stream_connect_playback(m_stream, nullptr, &attr, PA_STREAM_ADJUST_LATENCY, nullptr, nullptr) < 0) {
            error = pa_strerror(pa_context_errno(context));
            dropStream();
            return false;
        }
        return true;
    }

    void dropStream() { PulseConnection::releaseStream(m_stream); }

    static void onStreamState(pa_stream* stream, void* userdata)
    {
        auto* self = static_cast<SynthOutput*>(userdata);
        if (!PA_STREAM_IS_GOOD(pa_stream_get_state(stream)))
            self->dropStream();
    }

    // Libpulse's thread, lock held: the server wants `bytes` more.
    static void onWrite(pa_stream* stream, std::size_t bytes, void* userdata)
    {
        auto* self = static_cast<SynthOutput*>(userdata);
        const std::size_t frames = bytes / sizeof(std::int16_t);
        self->m_left.resize(frames);
        self->m_right.resize(frames);
        fluid_synth_write_s16(self->m_synth, static_cast<int>(frames), self->m_left.data(), 0, 1,
                              self->m_right.data(), 0, 1);
        pa_stream_write(stream, self->m_left.data(), frames * sizeof(std::int16_t), nullptr, 0, PA_SEEK_RELATIVE);
        if (self->m_noteWaiting) {
            self->m_noteWaiting = false;
            self->m_noteToAudio = std::chrono::duration_cast<std::chrono::microseconds>(
                std::chrono::steady_clock::now() - self->m_noteAt);
        }
        if (fluid_synth_get_active_voice_count(self->m_synth) == 0 && self->m_sounding) {
            self->m_sounding = false;
            self->scheduleIdleCheck();
        }
    }

    void scheduleIdleCheck()
    {
        cancelIdleCheck();
        pa_mainloop_api* api = pa_threaded_mainloop_get_api(m_connection->loop());
        struct timeval when;
        pa_gettimeofday(&when);
        pa_timeval_add(&when, static_cast<pa_usec_t>(kIdleStreamMs) * PA_USEC_PER_MSEC);
        m_idleCheck = api->time_new(api, &when, &SynthOutput::onIdleCheck, this);
    }

    void cancelIdleCheck()
    {
        if (!m_idleCheck)
            return;
        pa_mainloop_api* api = pa_threaded_mainloop_get_api(m_connection->loop());
        api->time_free(m_idleCheck);
        m_idleCheck = nullptr;
    }

    static void onIdleCheck(pa_mainloop_api* api, pa_time_event* event, const struct timeval*, void* userdata)
    {
        auto* self = static_cast<SynthOutput*>(userdata);
        api->time_free(event);
        self->m_idleCheck = nullptr;
        // Still silent since the last voice ended: give the stream back.
        if (!self->m_sounding && fluid_synth_get_active_voice_count(self->m_synth) == 0)
            self->dropStream();
    }

    std::shared_ptr<PulseConnection> m_connection;
    fluid_synth_t* m_synth;
    pa_stream* m_stream = nullptr;
    pa_time_event* m_idleCheck = nullptr;
    bool m_sounding = false;
    std::chrono::steady_clock::time_point m_noteAt;
    bool m_noteWaiting = false;
    std::chrono::microseconds m_noteToAudio{0};
    std::vector<std::int16_t> m_left;
    std::vector<std::int16_t> m_right;
};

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
    return new SubsetCursor{reinterpret_cast<SoundfontSubset*>(address)};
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
    const fluid_long_long_t base = origin == SEEK_SET ? 0 : origin == SEEK_CUR ? static_cast<fluid_long_long_t>(cursor->position) : size;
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

struct FluidSynthMidiOut::Impl {
    fluid_settings_t* settings = nullptr;
    fluid_synth_t* synth = nullptr;
    std::unique_ptr<SoundfontSubset> subset;
    std::unique_ptr<SynthOutput> output;
    MidiHandle handle = 0;

    ~Impl()
    {
        output.reset(); // stops asking the synthesiser for audio before it goes
        if (synth)
            delete_fluid_synth(synth);
        if (settings)
            delete_fluid_settings(settings);
    }
};

FluidSynthMidiOut::FluidSynthMidiOut(std::string soundfont, Output output, std::shared_ptr<PulseConnection> connection,
                                     int onlyProgram)
    : m_soundfont(std::move(soundfont))
    , m_output(output)
    , m_connection(std::move(connection))
    , m_onlyProgram(onlyProgram)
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

std::uint32_t FluidSynthMidiOut::midiOutOpen(MidiHandle* handle)
{
    if (m_impl)
        return kNoDevice; // one open at a time, like a device
    for (const int level : {FLUID_PANIC, FLUID_ERR, FLUID_WARN, FLUID_INFO, FLUID_DBG})
        fluid_set_log_function(level, quiet, nullptr);

    std::error_code ec;
    if (!std::filesystem::is_regular_file(m_soundfont, ec)) {
        m_error = "no soundfont at " + m_soundfont;
        return kNoDevice;
    }

    auto impl = std::make_unique<Impl>();
    impl->settings = new_fluid_settings();
    if (!impl->settings) {
        m_error = "the synthesiser could not be set up";
        return kNoDevice;
    }
    fluid_settings_setint(impl->settings, "synth.dynamic-sample-loading", 1);
    fluid_settings_setnum(impl->settings, "synth.sample-rate", kSampleRate);
    fluid_settings_setint(impl->settings, "synth.audio-channels", 1);
    fluid_settings_setint(impl->settings, "synth.reverb.active", 0);
    fluid_settings_setint(impl->settings, "synth.chorus.active", 0);
    // A held open string peaks near -6 dBFS at velocity 100 (FluidSynth's default gain of 0.2
    // leaves it at -26 dBFS, faint beside any other program), with room for a repeated strike
    // over the ringing one.
    fluid_settings_setnum(impl->settings, "synth.gain", kGain);
    // One string sounds at a time (a repeated strike over a ringing one, at most a few voices
    // of the guitar preset): 16 voices are plenty, and 256 (the default) cost 2.7 MB.
    fluid_settings_setint(impl->settings, "synth.polyphony", kPolyphony);

    impl->synth = new_fluid_synth(impl->settings);
    if (!impl->synth) {
        m_error = "the synthesiser could not be created";
        return kNoDevice;
    }
    // The one preset the tones play, as a soundfont of its own, where the file allows; else the
    // whole soundfont. No preset is given to the channels yet: the program change does that.
    std::string load = m_soundfont;
    if (m_onlyProgram >= 0) {
        auto subset = std::make_unique<SoundfontSubset>();
        std::string why;
        if (subset->open(m_soundfont, 0, m_onlyProgram, why)) {
            fluid_sfloader_t* loader = new_fluid_defsfloader(impl->settings);
            if (loader && fluid_sfloader_set_callbacks(loader, subsetOpen, subsetRead, subsetSeek, subsetTell, subsetClose) == FLUID_OK) {
                fluid_synth_add_sfloader(impl->synth, loader); // the synthesiser owns it now
                load = kSubsetScheme + std::to_string(reinterpret_cast<std::uintptr_t>(subset.get()));
                impl->subset = std::move(subset);
            } else if (loader) {
                delete_fluid_sfloader(loader);
            }
        }
    }
    if (fluid_synth_sfload(impl->synth, load.c_str(), load == m_soundfont ? 1 : 0) == FLUID_FAILED) {
        m_error = "the soundfont " + m_soundfont + " could not be loaded";
        return kNoDevice;
    }
    if (m_output == Output::PulseAudio)
        impl->output = std::make_unique<SynthOutput>(m_connection, impl->synth);
    impl->handle = 1;
    *handle = impl->handle;
    m_impl = std::move(impl);
    m_error.clear();
    return kNoError;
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
            fluid_synth_noteon(m_impl->synth, channel, data1, data2);
            if (m_impl->output && !m_impl->output->play(m_error))
                return kNoDevice;
        } else
            fluid_synth_noteoff(m_impl->synth, channel, data1);
        break;
    case 0xC0:
        fluid_synth_program_change(m_impl->synth, channel, data1);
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
    std::vector<std::int16_t> right(frames, 0);
    fluid_synth_write_s16(m_impl->synth, static_cast<int>(frames), samples.data(), 0, 1, right.data(), 0, 1);
    return samples;
}

} // namespace corvale
