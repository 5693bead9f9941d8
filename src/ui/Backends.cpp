#include "Backends.h"

#include "Config.h"
#include "FluidSynthMidiOut.h"
#include "PulseRecorder.h"

#include <QCoreApplication>
#include <QMetaObject>

namespace corvale {

std::unique_ptr<AudioRecorder> MakeRecorder()
{
    // The recorder's events are raised on the user-interface thread, through its event queue.
    return std::make_unique<PulseRecorder>([](std::function<void()> work) {
        QMetaObject::invokeMethod(QCoreApplication::instance(), std::move(work), Qt::QueuedConnection);
    });
}

std::unique_ptr<MidiOutDevice> MakeMidiOut()
{
    return std::make_unique<FluidSynthMidiOut>(CORVALE_SOUNDFONT);
}

} // namespace corvale
