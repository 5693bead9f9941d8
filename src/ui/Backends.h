#pragma once

#include "AudioRecorder.h"
#include "MidiOutDevice.h"
#include "UiPost.h"

#include <memory>

namespace corvale {

class PulseConnection;

// The real recorder and MIDI output of this platform, both on the one connection to the sound
// server that the program's start routine owns, as it owns the user-interface thread's queue.
// The recorder's events are raised on the user-interface thread, through `post`.
std::unique_ptr<AudioRecorder> MakeRecorder(std::shared_ptr<PulseConnection> connection, UiPost post);
std::unique_ptr<MidiOutDevice> MakeMidiOut(std::shared_ptr<PulseConnection> connection);

} // namespace corvale
