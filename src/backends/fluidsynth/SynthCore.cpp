#include "SynthCore.h"

#include "Messages.h"
#include "Placeholders.h"
#include "SoundfontLoader.h"

namespace corvale {

namespace {
constexpr const char* kTuningName = "Corvale";
}

SynthCore::~SynthCore()
{
    if (m_synth)
        delete_fluid_synth(m_synth);
    if (m_settings)
        delete_fluid_settings(m_settings);
}

bool SynthCore::open(const std::string& soundfont, int onlyProgram, std::string& error)
{
    m_settings = new_fluid_settings();
    if (!m_settings) {
        error = messages::kSynthesiserSetup;
        return false;
    }
    fluid_settings_setint(m_settings, "synth.dynamic-sample-loading", 1);
    fluid_settings_setnum(m_settings, "synth.sample-rate", kSampleRate);
    fluid_settings_setint(m_settings, "synth.audio-channels", 1);
    fluid_settings_setint(m_settings, "synth.reverb.active", 0);
    fluid_settings_setint(m_settings, "synth.chorus.active", 0);
    // FluidSynth's default gain of 0.2 leaves a held string at -26 dBFS, faint beside any
    // other program; the measured notes set the gain that is used.
    fluid_settings_setnum(m_settings, "synth.gain", kGain);
    // One string sounds at a time (a repeated strike over a ringing one, at most a few
    // voices of the guitar preset): 16 voices are plenty, and 256 (the default) cost 2.7 MB.
    fluid_settings_setint(m_settings, "synth.polyphony", kPolyphony);

    m_synth = new_fluid_synth(m_settings);
    if (!m_synth) {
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
            if (fluid_sfloader_t* loader = SoundfontLoader::NewSubsetLoader(m_settings)) {
                fluid_synth_add_sfloader(m_synth, loader); // the synthesiser owns it now
                load = SoundfontLoader::SubsetName(*cut);
                m_subset = std::move(cut);
            }
        }
    }
    if (fluid_synth_sfload(m_synth, load.c_str(), load == soundfont ? 1 : 0) == FLUID_FAILED) {
        error = messages::compose(messages::kSoundfontNotLoaded, {soundfont});
        return false;
    }
    return true;
}

void SynthCore::selectKeyTuning(const std::array<double, TonePlan::kKeys>& pitch, bool soundingToo)
{
    const int apply = soundingToo ? 1 : 0;
    fluid_synth_activate_key_tuning(m_synth, 0, 0, kTuningName, pitch.data(), apply);
    for (int channel = 0; channel < kChannels; ++channel)
        fluid_synth_activate_tuning(m_synth, channel, 0, 0, apply);
}

} // namespace corvale
