#pragma once

#include "AudioRecorder.h"
#include "MidiOutDevice.h"

#include <memory>

namespace corvale {

// The real recorder and MIDI output of this platform.
std::unique_ptr<AudioRecorder> MakeRecorder();
std::unique_ptr<MidiOutDevice> MakeMidiOut();

} // namespace corvale
