#include "Backends.h"

#include "Config.h"
#include "FluidSynthMidiOut.h"
#include "PulseConnection.h"
#include "PulseRecorder.h"
#include "UiThreadQueue.h"

namespace corvale {

std::unique_ptr<AudioRecorder> MakeRecorder(std::shared_ptr<PulseConnection> connection)
{
    // The recorder's events are raised on the user-interface thread.
    return std::make_unique<PulseRecorder>(std::move(connection), UiThreadQueue::post());
}

std::unique_ptr<MidiOutDevice> MakeMidiOut(std::shared_ptr<PulseConnection> connection)
{
    return std::make_unique<FluidSynthMidiOut>(CORVALE_SOUNDFONT, FluidSynthMidiOut::Output::PulseAudio,
                                               std::move(connection));
}

} // namespace corvale
