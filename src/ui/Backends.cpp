#include "Backends.h"

#include "NoDeviceRecorder.h"
#include "NoMidiOut.h"

namespace corvale {

std::unique_ptr<AudioRecorder> MakeRecorder()
{
    return std::make_unique<NoDeviceRecorder>();
}

std::unique_ptr<MidiOutDevice> MakeMidiOut()
{
    return std::make_unique<NoMidiOut>();
}

} // namespace corvale
