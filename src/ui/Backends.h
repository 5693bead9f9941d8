#pragma once

#include "AudioRecorder.h"
#include "MidiOutDevice.h"

#include <memory>

namespace corvale {

class PulseConnection;

// The real recorder and MIDI output of this platform, both on the one connection to the sound
// server that the program's start routine owns.
std::unique_ptr<AudioRecorder> MakeRecorder(std::shared_ptr<PulseConnection> connection);
std::unique_ptr<MidiOutDevice> MakeMidiOut(std::shared_ptr<PulseConnection> connection);

} // namespace corvale
