#include "Backends.h"

#include "Config.h"
#include "FluidSynthMidiOut.h"
#include "PulseConnection.h"
#include "PulseRecorder.h"

#include <QFile>
#include <QStandardPaths>

namespace corvale {

std::unique_ptr<AudioRecorder> MakeRecorder(std::shared_ptr<PulseConnection> connection, UiPost post)
{
    return std::make_unique<PulseRecorder>(std::move(connection), std::move(post));
}

std::unique_ptr<MidiOutDevice> MakeMidiOut(std::shared_ptr<PulseConnection> connection)
{
    // The measured tone plans are kept in the user's cache folder: each soundfont is measured once
    // per machine and reference pitch.
    const QString cache = QStandardPaths::writableLocation(QStandardPaths::CacheLocation);
    return std::make_unique<FluidSynthMidiOut>(
        CORVALE_SOUNDFONT, FluidSynthMidiOut::Output::PulseAudio, std::move(connection), MidiTones::kGuitarProgram,
        FluidSynthMidiOut::Pitch::Reference,
        cache.isEmpty() ? std::string() : QFile::encodeName(cache + QStringLiteral("/tone-plans")).toStdString());
}

} // namespace corvale
