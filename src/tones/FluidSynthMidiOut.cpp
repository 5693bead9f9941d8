#include "FluidSynthMidiOut.h"

#include <fluidsynth.h>
#include <pulse/pulseaudio.h>

#include <chrono>
#include <filesystem>
#include <vector>

namespace corvale {

namespace {

constexpr double kSampleRate = 44100.0;

// FluidSynth logs to the console; MIDI problems are not the user's concern, and the open's
// result says all the program needs.
void quiet(int, const char*, void*) {}

} // namespace

// The synthesiser's own sound output: one PulseAudio playback stream that asks for audio in
// 10 ms pieces. It is corked whenever no voice sounds, so a tuner that is only listening costs
// nothing here, and uncorked by the next note, which then sounds within one piece.
class SynthOutput {
public:
    explicit SynthOutput(fluid_synth_t* synth)
        : m_synth(synth)
    {
    }

    ~SynthOutput()
    {
        if (!m_loop)
            return;
        pa_threaded_mainloop_lock(m_loop);
        if (m_stream) {
            pa_stream_set_write_callback(m_stream, nullptr, nullptr);
            pa_stream_set_state_callback(m_stream, nullptr, nullptr);
            pa_stream_disconnect(m_stream);
            pa_stream_unref(m_stream);
        }
        if (m_context) {
            pa_context_set_state_callback(m_context, nullptr, nullptr);
            pa_context_disconnect(m_context);
            pa_context_unref(m_context);
        }
        pa_threaded_mainloop_unlock(m_loop);
        pa_threaded_mainloop_stop(m_loop);
        pa_threaded_mainloop_free(m_loop);
    }

    bool open(std::string& error)
    {
        m_loop = pa_threaded_mainloop_new();
        if (!m_loop || pa_threaded_mainloop_start(m_loop) < 0) {
            error = "no audio output for the synthesiser";
            return false;
        }
        pa_threaded_mainloop_lock(m_loop);
        const bool ok = connect(error);
        pa_threaded_mainloop_unlock(m_loop);
        return ok;
    }

    // A note is about to sound: make sure the stream plays.
    void wake()
    {
        pa_threaded_mainloop_lock(m_loop);
        if (m_stream && m_corked) {
            m_corked = false;
            pa_operation* op = pa_stream_cork(m_stream, 0, nullptr, nullptr);
            if (op)
                pa_operation_unref(op);
        }
        pa_threaded_mainloop_unlock(m_loop);
    }

private:
    static void onState(pa_context*, void* self) { pa_threaded_mainloop_signal(static_cast<SynthOutput*>(self)->m_loop, 0); }
    static void onStreamState(pa_stream*, void* self)
    {
        pa_threaded_mainloop_signal(static_cast<SynthOutput*>(self)->m_loop, 0);
    }

    static void onDeadline(pa_mainloop_api*, pa_time_event*, const struct timeval*, void* userdata)
    {
        auto* self = static_cast<SynthOutput*>(userdata);
        self->m_expired = true;
        pa_threaded_mainloop_signal(self->m_loop, 0);
    }

    // With the lock held: waits for done() for at most two seconds.
    template <class Done>
    bool waitFor(Done done)
    {
        m_expired = false;
        struct timeval when;
        pa_gettimeofday(&when);
        pa_timeval_add(&when, 2 * PA_USEC_PER_SEC);
        pa_mainloop_api* api = pa_threaded_mainloop_get_api(m_loop);
        pa_time_event* deadline = api->time_new(api, &when, &SynthOutput::onDeadline, this);
        while (!done() && !m_expired)
            pa_threaded_mainloop_wait(m_loop);
        api->time_free(deadline);
        return done();
    }

    bool connect(std::string& error)
    {
        m_context = pa_context_new(pa_threaded_mainloop_get_api(m_loop), "Corvale reference tones");
        pa_context_set_state_callback(m_context, &SynthOutput::onState, this);
        if (pa_context_connect(m_context, nullptr, PA_CONTEXT_NOAUTOSPAWN, nullptr) < 0
            || !waitFor([this] { return !PA_CONTEXT_IS_GOOD(pa_context_get_state(m_context))
                                     || pa_context_get_state(m_context) == PA_CONTEXT_READY; })
            || pa_context_get_state(m_context) != PA_CONTEXT_READY) {
            error = "no audio output for the synthesiser";
            return false;
        }
        pa_sample_spec sampleFormat{};
        sampleFormat.format = PA_SAMPLE_S16NE;
        sampleFormat.rate = static_cast<std::uint32_t>(kSampleRate);
        sampleFormat.channels = 1;
        pa_proplist* props = pa_proplist_new();
        pa_proplist_sets(props, PA_PROP_MEDIA_ROLE, "music");
        m_stream = pa_stream_new_with_proplist(m_context, "Reference tones", &sampleFormat, nullptr, props);
        pa_proplist_free(props);
        if (!m_stream) {
            error = "no audio output for the synthesiser";
            return false;
        }
        pa_buffer_attr attr;
        attr.maxlength = static_cast<std::uint32_t>(-1);
        attr.tlength = static_cast<std::uint32_t>(pa_usec_to_bytes(10 * PA_USEC_PER_MSEC, &sampleFormat));
        attr.prebuf = 0; // play what there is at once, and never stall on an underrun
        attr.minreq = static_cast<std::uint32_t>(pa_usec_to_bytes(5 * PA_USEC_PER_MSEC, &sampleFormat));
        attr.fragsize = static_cast<std::uint32_t>(-1);
        pa_stream_set_state_callback(m_stream, &SynthOutput::onStreamState, this);
        pa_stream_set_write_callback(m_stream, &SynthOutput::onWrite, this);
        const auto flags = static_cast<pa_stream_flags_t>(PA_STREAM_ADJUST_LATENCY | PA_STREAM_START_CORKED);
        if (pa_stream_connect_playback(m_stream, nullptr, &attr, flags, nullptr, nullptr) < 0
            || !waitFor([this] { return !PA_STREAM_IS_GOOD(pa_stream_get_state(m_stream))
                                     || pa_stream_get_state(m_stream) == PA_STREAM_READY; })
            || pa_stream_get_state(m_stream) != PA_STREAM_READY) {
            error = "no audio output for the synthesiser";
            return false;
        }
        m_corked = true;
        return true;
    }

    // Audio thread, lock held: the server wants `bytes` more.
    static void onWrite(pa_stream* stream, std::size_t bytes, void* userdata)
    {
        auto* self = static_cast<SynthOutput*>(userdata);
        const std::size_t frames = bytes / sizeof(std::int16_t);
        self->m_left.resize(frames);
        self->m_right.resize(frames);
        fluid_synth_write_s16(self->m_synth, static_cast<int>(frames), self->m_left.data(), 0, 1,
                              self->m_right.data(), 0, 1);
        pa_stream_write(stream, self->m_left.data(), frames * sizeof(std::int16_t), nullptr, 0, PA_SEEK_RELATIVE);
        // Silence from here on: stop asking until the next note.
        if (fluid_synth_get_active_voice_count(self->m_synth) == 0 && !self->m_corked) {
            self->m_corked = true;
            pa_operation* op = pa_stream_cork(stream, 1, nullptr, nullptr);
            if (op)
                pa_operation_unref(op);
        }
    }

    fluid_synth_t* m_synth;
    pa_threaded_mainloop* m_loop = nullptr;
    pa_context* m_context = nullptr;
    pa_stream* m_stream = nullptr;
    bool m_corked = true;
    bool m_expired = false;
    std::vector<std::int16_t> m_left;
    std::vector<std::int16_t> m_right;
};

struct FluidSynthMidiOut::Impl {
    fluid_settings_t* settings = nullptr;
    fluid_synth_t* synth = nullptr;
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

FluidSynthMidiOut::FluidSynthMidiOut(std::string soundfont, Output output)
    : m_soundfont(std::move(soundfont))
    , m_output(output)
{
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

    impl->synth = new_fluid_synth(impl->settings);
    if (!impl->synth) {
        m_error = "the synthesiser could not be created";
        return kNoDevice;
    }
    if (fluid_synth_sfload(impl->synth, m_soundfont.c_str(), 1) == FLUID_FAILED) {
        m_error = "the soundfont " + m_soundfont + " could not be loaded";
        return kNoDevice;
    }
    if (m_output == Output::PulseAudio) {
        impl->output = std::make_unique<SynthOutput>(impl->synth);
        if (!impl->output->open(m_error))
            return kNoDevice;
    }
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
            if (m_impl->output)
                m_impl->output->wake();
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
