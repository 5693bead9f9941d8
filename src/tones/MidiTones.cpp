#include "MidiTones.h"

#include "Messages.h"

namespace corvale {

MidiTones::MidiTones(MidiOutDevice& device)
    : m_device(device)
{
}

std::uint32_t MidiTones::PackShortMessage(std::int16_t status, std::int16_t data1, std::int16_t data2)
{
    // Callers pass a status of 128..255 and data of 0..127; masking keeps any other value from
    // spilling into the neighbouring byte.
    return (static_cast<std::uint32_t>(status) & 0xFFu) | ((static_cast<std::uint32_t>(data1) & 0xFFu) << 8)
        | ((static_cast<std::uint32_t>(data2) & 0xFFu) << 16);
}

void MidiTones::OpenMidiOut()
{
    m_device.midiOutClose(m_hMidiOut);
    if (m_device.midiOutOpen(&m_hMidiOut) == 0) {
        m_hMidiPlay = m_hMidiOut;
    } else {
        m_device.midiOutClose(m_hMidiOut);
    }
    // Sent through hMidiOut whatever the outcome; after a failed open it goes nowhere.
    m_device.midiOutShortMsg(m_hMidiOut, PackShortMessage(kProgramChange, kGuitarProgram, 0));
}

void MidiTones::SendMidiOut(std::int16_t MidiEventOut, std::int16_t MidiNoteOut, std::int16_t MidiVelOut)
{
    const std::uint32_t result = m_device.midiOutShortMsg(m_hMidiPlay,
                                                          PackShortMessage(MidiEventOut, MidiNoteOut, MidiVelOut));
    const bool noteOn = (MidiEventOut & 0xF0) == 0x90 && MidiVelOut > 0;
    if (!noteOn)
        return;
    if (result == 0) {
        m_silenceReported = false;
    } else if (!m_silenceReported) {
        m_silenceReported = true;
        if (m_silent) {
            const std::string reason = m_device.lastError();
            m_silent(reason.empty() ? std::string(messages::kSynthesiserMissing) : reason);
        }
    }
}

void MidiTones::CloseMidiOut()
{
    m_device.midiOutClose(m_hMidiOut);
}

} // namespace corvale
