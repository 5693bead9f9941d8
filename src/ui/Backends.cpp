#include "Backends.h"

#include "Config.h"
#include "FluidSynthMidiOut.h"
#include "PulseConnection.h"
#include "PulseRecorder.h"
#include "UiThreadQueue.h"


namespace corvale {

namespace {

// Capture and the tones share one connection to the sound server; it lives while either does.
std::shared_ptr<PulseConnection> sharedConnection()
{
    static std::weak_ptr<PulseConnection> shared;
    std::shared_ptr<PulseConnection> connection = shared.lock();
    if (!connection) {
        connection = std::make_shared<PulseConnection>("Corvale");
        shared = connection;
    }
    return connection;
}

} // namespace

std::unique_ptr<AudioRecorder> MakeRecorder()
{
    // The recorder's events are raised on the user-interface thread.
    return std::make_unique<PulseRecorder>(sharedConnection(), UiThreadQueue::post());
}

std::unique_ptr<MidiOutDevice> MakeMidiOut()
{
    return std::make_unique<FluidSynthMidiOut>(CORVALE_SOUNDFONT, FluidSynthMidiOut::Output::PulseAudio,
                                               sharedConnection());
}

} // namespace corvale
