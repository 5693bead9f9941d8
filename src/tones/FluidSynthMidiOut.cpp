#include "FluidSynthMidiOut.h"

#include <fluidsynth.h>

#include <filesystem>

namespace corvale {

namespace {

constexpr double kSampleRate = 44100.0;

// FluidSynth logs to the console; MIDI problems are not the user's concern, and the open's
// result says all the program needs.
void quiet(int, const char*, void*) {}

} // namespace

struct FluidSynthMidiOut::Impl {
    fluid_settings_t* settings = nullptr;
    fluid_synth_t* synth = nullptr;
    fluid_audio_driver_t* driver = nullptr;
    MidiHandle handle = 0;

    ~Impl()
    {
        if (driver)
            delete_fluid_audio_driver(driver);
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
    // 8 periods of 64 frames: under 12 ms from a press to the sound.
    fluid_settings_setint(impl->settings, "audio.period-size", 64);
    fluid_settings_setint(impl->settings, "audio.periods", 8);
    fluid_settings_setstr(impl->settings, "audio.driver", "pulseaudio");
    fluid_settings_setstr(impl->settings, "audio.pulseaudio.media-role", "music");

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
        impl->driver = new_fluid_audio_driver(impl->settings, impl->synth);
        if (!impl->driver) {
            m_error = "no audio output for the synthesiser";
            return kNoDevice;
        }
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
        if (data2 > 0)
            fluid_synth_noteon(m_impl->synth, channel, data1, data2);
        else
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
    if (!m_impl || m_impl->driver)
        return samples;
    std::vector<std::int16_t> right(frames, 0);
    fluid_synth_write_s16(m_impl->synth, static_cast<int>(frames), samples.data(), 0, 1, right.data(), 0, 1);
    return samples;
}

} // namespace corvale
