/*
 * Plays mono 16-bit sound from a producer callback through a stream that exists only around the
 * time notes sound. play() reuses or makes the stream, and from then on the server pulls:
 * onWrite() has m_produce fill each request and, once the voices fall silent, starts a timer that
 * gives the stream back. A lost connection drops the stream, and connectionReady() makes a new one
 * if a note still rings. The connection's lock guards all of this state; callbacks arrive with it
 * already held.
 */
#include "SynthOutput.h"

#include "Messages.h"
#include "Placeholders.h"

#include <pulse/pulseaudio.h>

namespace corvale {

SynthOutput::SynthOutput(std::shared_ptr<PulseConnection> connection, int sampleRate, Produce produce,
                         Sounding voicesSound)
    : m_connection(std::move(connection))
    , m_sampleRate(sampleRate)
    , m_produce(std::move(produce))
    , m_voicesSound(std::move(voicesSound))
{
    PulseConnection::Lock lock(*m_connection);
    m_connection->addListener(this);
}

SynthOutput::~SynthOutput()
{
    // Callbacks run under this lock, so none is halfway through while the listener, the timer and
    // the stream, which all point to this object, are taken away.
    PulseConnection::Lock lock(*m_connection);
    m_connection->removeListener(this);
    cancelIdleCheck();
    dropStream();
}

bool SynthOutput::play(std::string& error)
{
    PulseConnection::Lock lock(*m_connection);
    // Set before any return below, because connectionReady() looks at it when the server comes
    // later. The note must already be in the synthesiser, or a write could find silence and clear
    // it again.
    m_sounding = true;
    m_noteAt = std::chrono::steady_clock::now();
    m_noteWaiting = true;
    // Good covers a stream still being created as well as a ready one, so quick notes share one
    // stream.
    if (m_stream && PA_STREAM_IS_GOOD(pa_stream_get_state(m_stream)))
        return true;
    dropStream();
    // Never waits for the server: the note is in the synthesiser already, and sounds when the
    // connection is there (connectionReady makes its stream then).
    if (!m_connection->connectedOrStart(error)) {
        error = messages::compose(messages::kServerUnreachable, {error});
        return false;
    }
    return makeStream(error);
}

bool SynthOutput::holdsStream() const
{
    PulseConnection::Lock lock(*m_connection);
    return m_stream != nullptr;
}

std::chrono::microseconds SynthOutput::noteToAudio() const
{
    PulseConnection::Lock lock(*m_connection);
    return m_noteToAudio;
}

// The server went away: the stream went with it.
void SynthOutput::connectionLost(const std::string&)
{
    cancelIdleCheck();
    dropStream();
}

// The server came: a note struck while it was not there sounds now, if it still rings.
void SynthOutput::connectionReady()
{
    if (!m_sounding || m_stream || !m_voicesSound())
        return;
    std::string error;
    makeStream(error);
}

bool SynthOutput::makeStream(std::string& error)
{
    pa_context* context = m_connection->context();
    pa_sample_spec sampleFormat{};
    sampleFormat.format = PA_SAMPLE_S16NE;
    sampleFormat.rate = static_cast<std::uint32_t>(m_sampleRate);
    sampleFormat.channels = 1;
    pa_proplist* props = pa_proplist_new();
    pa_proplist_sets(props, PA_PROP_MEDIA_ROLE, "music");
    m_stream = pa_stream_new_with_proplist(context, "Reference tones", &sampleFormat, nullptr, props);
    pa_proplist_free(props);
    if (!m_stream) {
        error = pa_strerror(pa_context_errno(context));
        return false;
    }
    pa_buffer_attr attr;
    attr.maxlength = static_cast<std::uint32_t>(-1);
    // At 44100 Hz, 10 ms is 441 frames of 2 bytes, so 882 bytes. With PA_STREAM_ADJUST_LATENCY the
    // server aims at this for the whole way to the device, not just its own buffer.
    attr.tlength = static_cast<std::uint32_t>(pa_usec_to_bytes(10 * PA_USEC_PER_MSEC, &sampleFormat));
    attr.prebuf = 0; // play what there is at once, and never stall on an underrun
    attr.minreq = static_cast<std::uint32_t>(pa_usec_to_bytes(5 * PA_USEC_PER_MSEC, &sampleFormat));
    attr.fragsize = static_cast<std::uint32_t>(-1);
    pa_stream_set_write_callback(m_stream, &SynthOutput::onWrite, this);
    pa_stream_set_state_callback(m_stream, &SynthOutput::onStreamState, this);
    // The callbacks are set first so that no early request or state change is missed. Success here
    // only means the request was sent; a later refusal arrives in onStreamState().
    if (pa_stream_connect_playback(m_stream, nullptr, &attr, PA_STREAM_ADJUST_LATENCY, nullptr, nullptr) < 0) {
        error = pa_strerror(pa_context_errno(context));
        dropStream();
        return false;
    }
    return true;
}

void SynthOutput::dropStream()
{
    PulseConnection::releaseStream(m_stream);
}

void SynthOutput::onStreamState(pa_stream* stream, void* userdata)
{
    auto* self = static_cast<SynthOutput*>(userdata);
    // Clearing m_stream on failure lets the next play() start afresh.
    if (!PA_STREAM_IS_GOOD(pa_stream_get_state(stream)))
        self->dropStream();
}

// Libpulse's thread, lock held: the server wants `bytes` more.
void SynthOutput::onWrite(pa_stream* stream, std::size_t bytes, void* userdata)
{
    auto* self = static_cast<SynthOutput*>(userdata);
    const std::size_t frames = bytes / sizeof(std::int16_t);
    self->m_samples.resize(frames);
    self->m_produce(self->m_samples.data(), frames);
    // Without a free callback libpulse copies the data, so m_samples can be reused for the next
    // request.
    pa_stream_write(stream, self->m_samples.data(), frames * sizeof(std::int16_t), nullptr, 0, PA_SEEK_RELATIVE);
    // Measured once per play(), up to the first write after it; the server's own delay is not
    // included.
    if (self->m_noteWaiting) {
        self->m_noteWaiting = false;
        self->m_noteToAudio = std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now()
                                                                                    - self->m_noteAt);
    }
    // Only the change from sounding to silent starts the timer; later silent writes do not push it
    // back.
    if (self->m_sounding && !self->m_voicesSound()) {
        self->m_sounding = false;
        self->scheduleIdleCheck();
    }
}

void SynthOutput::scheduleIdleCheck()
{
    cancelIdleCheck();
    m_idleCheck = m_connection->timerIn(std::chrono::milliseconds(kIdleStreamMs), [this] {
        // The event is gone once fired, so the pointer must not reach cancelTimer() again.
        m_idleCheck = nullptr;
        // Still silent since the last voice ended: give the stream back.
        if (!m_sounding && !m_voicesSound())
            dropStream();
    });
}

void SynthOutput::cancelIdleCheck()
{
    m_connection->cancelTimer(m_idleCheck);
}

} // namespace corvale
