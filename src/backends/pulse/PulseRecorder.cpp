#include "PulseRecorder.h"

#include "Messages.h"

#include "PulseCaptureStream.h"
#include "PulseConnection.h"
#include "PulseSourceList.h"

#include <algorithm>

namespace corvale {

namespace {

constexpr const char* kDefaultName = messages::kDefaultDevice;
constexpr const char* kCurrentInput = messages::kCurrentInput;

} // namespace

struct PulseRecorder::Impl : PulseConnection::Listener, std::enable_shared_from_this<PulseRecorder::Impl> {
    Impl(PulseRecorder& recorder, std::shared_ptr<PulseConnection> shared, Post toUi)
        : owner(recorder)
        , connection(std::move(shared))
        , post(std::move(toUi))
        , sourceList(*this->connection, [this] { postChange(); })
    {
    }

    ~Impl() override
    {
        PulseConnection::Lock lock(*connection);
        connection->removeListener(this);
    }

    void listen()
    {
        PulseConnection::Lock lock(*connection);
        connection->addListener(this);
        // The first look at the devices starts now; nothing waits for it.
        if (connection->isConnected()) {
            sourceList.refresh();
        } else {
            std::string notYet;
            connection->connectedOrStart(notYet);
        }
    }

    PulseRecorder& owner;
    std::shared_ptr<PulseConnection> connection;
    Post post;
    PulseSourceList sourceList;
    std::shared_ptr<PulseCaptureStream> capture;
    std::string error;

    // User-interface thread only.
    std::vector<PulseSource> sources;
    int device = -1;
    std::string deviceSource; // the current device's source name, to find it again after a change
    std::string captureSource; // what the running capture records from, "" for the default
    // The server's default source the capture records from while "Default" is chosen: named
    // explicitly, so that the server's memory of an earlier choice (stream-restore) cannot send
    // the capture elsewhere, and followed when the server's default changes.
    std::string followedDefault;
    int input = -1;
    PulseCaptureStream::Format format;
    std::vector<std::int16_t> current;
    std::int32_t blockNumber = 0;

    // Libpulse's thread, lock held (and the source list's copy, read under the lock).
    bool changePosted = false;

    const PulseSource* currentSource() const
    {
        if (device < 1 || device > static_cast<int>(sources.size()))
            return nullptr;
        return &sources[static_cast<std::size_t>(device - 1)];
    }

    void readSources()
    {
        {
            // The copy the server last sent; the connection tries again on its own while there
            // is no server, and its answer posts a change.
            PulseConnection::Lock lock(*connection);
            if (connection->isConnected())
                sources = sourceList.sources();
            else
                sources.clear();
        }
        // The same source may sit at another place in the new list.
        if (device >= 1) {
            const auto found = std::find_if(sources.begin(), sources.end(),
                                            [this](const PulseSource& s) { return s.name == deviceSource; });
            device = found == sources.end() ? -1 : static_cast<int>(found - sources.begin()) + 1;
        }
    }

    void ensureCapture()
    {
        if (capture)
            return;
        PulseCaptureStream::Handlers handlers;
        std::weak_ptr<Impl> weak = weak_from_this();
        handlers.block = [weak](std::vector<std::int16_t> block) {
            if (auto self = weak.lock()) {
                self->current = std::move(block);
                if (AudioRecorderEvents* events = self->owner.events())
                    events->EndArrayRecord(++self->blockNumber);
            }
        };
        handlers.level = [weak](std::int32_t samplesSoFar, std::int32_t level) {
            if (auto self = weak.lock())
                if (AudioRecorderEvents* events = self->owner.events())
                    events->Timer(samplesSoFar, level, level);
        };
        handlers.lost = [weak](const std::string& reason) {
            if (auto self = weak.lock())
                if (AudioRecorderEvents* events = self->owner.events())
                    events->CaptureLost(reason);
        };
        auto made = std::make_shared<PulseCaptureStream>(connection, post, std::move(handlers));
        // Libpulse's thread reads it (the connection lost) under the lock.
        PulseConnection::Lock lock(*connection);
        capture = std::move(made);
    }

    // A device chosen while listening: the running capture moves to it, so the user hears at
    // once what they picked. Run when an input is made active, which every device choice ends
    // with, and not on SelectDevice itself: listing the devices selects each in turn.
    void followDevice()
    {
        if (!capture || (device != 0 && !currentSource()))
            return;
        const std::string target = device == 0 ? std::string() : currentSource()->name;
        if (target == captureSource)
            return;
        const std::int64_t index = capture->streamIndex();
        if (index < 0)
            return;
        PulseConnection::Lock lock(*connection);
        const std::string destination = target.empty() ? sourceList.defaultSourceName() : target;
        sourceList.moveCapture(static_cast<unsigned>(index), destination);
        captureSource = target;
        followedDefault = target.empty() ? destination : std::string();
    }

    // The server's default source changed while the capture follows it: it moves along.
    void followDefault()
    {
        if (!capture || !captureSource.empty() || followedDefault.empty())
            return;
        const std::int64_t index = capture->streamIndex();
        if (index < 0)
            return;
        PulseConnection::Lock lock(*connection);
        const std::string now = sourceList.defaultSourceName();
        if (now.empty() || now == followedDefault)
            return;
        sourceList.moveCapture(static_cast<unsigned>(index), now);
        followedDefault = now;
    }

    // --- PulseConnection::Listener: libpulse's thread, lock held ---

    // The lists change when the server's answer to a look arrives, not before.
    void connectionReady() override { sourceList.refresh(); }
    void sourcesChanged() override { sourceList.refresh(); }
    void connectionLost(const std::string& reason) override
    {
        if (capture)
            capture->connectionLost(reason);
        sourceList.clear();
        postChange();
    }
    // The first look found no server (or none that answered): the window can say so now.
    void connectionFailed(const std::string&) override { postChange(); }

    void postChange()
    {
        if (changePosted)
            return;
        changePosted = true;
        post([weak = weak_from_this()] {
            auto self = weak.lock();
            if (!self)
                return;
            {
                PulseConnection::Lock lock(*self->connection);
                self->changePosted = false;
            }
            self->followDefault();
            if (AudioRecorderEvents* events = self->owner.events())
                events->DevicesChanged();
        });
    }
};

PulseRecorder::PulseRecorder(std::shared_ptr<PulseConnection> connection, Post post)
    : m_impl(std::make_shared<Impl>(*this, std::move(connection), std::move(post)))
{
    m_impl->listen();
}

PulseRecorder::PulseRecorder(Post post, std::chrono::milliseconds serverTimeout)
    : PulseRecorder(std::make_shared<PulseConnection>("Corvale", serverTimeout), std::move(post))
{
}

PulseRecorder::~PulseRecorder() = default;

std::int16_t PulseRecorder::DeviceCount()
{
    m_impl->readSources();
    return static_cast<std::int16_t>(std::min<std::size_t>(m_impl->sources.size(), 32766));
}

bool PulseRecorder::ServerAnswers()
{
    PulseConnection::Lock lock(*m_impl->connection);
    return m_impl->connection->isConnected() && m_impl->sourceList.listed();
}

bool PulseRecorder::ServerPending()
{
    PulseConnection::Lock lock(*m_impl->connection);
    return m_impl->connection->connecting() || (m_impl->connection->isConnected() && !m_impl->sourceList.listed());
}

std::int16_t PulseRecorder::DefaultDevice()
{
    return 0;
}

void PulseRecorder::SelectDevice(std::int16_t index)
{
    m_impl->device = index;
    m_impl->input = -1;
    const PulseSource* source = m_impl->currentSource();
    m_impl->deviceSource = source ? source->name : std::string();
}

bool PulseRecorder::DeviceUsable()
{
    return m_impl->device == 0 || m_impl->currentSource() != nullptr;
}

std::string PulseRecorder::DeviceName()
{
    if (m_impl->device == 0)
        return kDefaultName;
    const PulseSource* s = m_impl->currentSource();
    return s ? s->description : std::string();
}

std::string PulseRecorder::DeviceSourceName()
{
    const PulseSource* s = m_impl->currentSource();
    return s ? s->name : std::string();
}

std::int16_t PulseRecorder::InputCount()
{
    if (m_impl->device == 0)
        return 0;
    const PulseSource* s = m_impl->currentSource();
    return s ? static_cast<std::int16_t>(s->ports.size()) : -1;
}

void PulseRecorder::SelectInput(std::int16_t index)
{
    m_impl->input = index;
}

void PulseRecorder::InputActive(bool active)
{
    // A source always has one active port; releasing one is a no-op, and "Current input" (the
    // last entry) leaves the user's choice as it is.
    if (!active)
        return;
    m_impl->followDevice();
    const PulseSource* s = m_impl->currentSource();
    if (!s || m_impl->input < 0 || m_impl->input >= static_cast<int>(s->ports.size()))
        return;
    PulseConnection::Lock lock(*m_impl->connection);
    m_impl->sourceList.setPort(*s, s->ports[static_cast<std::size_t>(m_impl->input)]);
}

std::string PulseRecorder::InputName()
{
    const PulseSource* s = m_impl->currentSource();
    const int count = m_impl->device == 0 ? 0 : (s ? static_cast<int>(s->ports.size()) : -1);
    if (m_impl->input == count)
        return kCurrentInput;
    if (s && m_impl->input >= 0 && m_impl->input < count)
        return s->ports[static_cast<std::size_t>(m_impl->input)].description;
    return {};
}

void PulseRecorder::SetFormat(std::int32_t sampleRate, std::int32_t channels)
{
    m_impl->format.rate = sampleRate;
    m_impl->format.channels = channels;
}

std::int32_t PulseRecorder::BlockSizeForTime(std::int32_t milliseconds)
{
    return static_cast<std::int32_t>(static_cast<std::int64_t>(m_impl->format.rate) * m_impl->format.channels
                                     * milliseconds / 1000);
}

void PulseRecorder::SetBlockSize(std::int32_t samples)
{
    m_impl->format.blockSamples = std::max<std::int32_t>(1, samples);
}

void PulseRecorder::SetTimerInterval(std::int32_t milliseconds)
{
    m_impl->format.timerMs = std::max<std::int32_t>(1, milliseconds);
}

bool PulseRecorder::StartRecord()
{
    m_impl->ensureCapture();
    const PulseSource* source = m_impl->currentSource();
    m_impl->captureSource = source ? source->name : std::string();
    // "Default" is the server's default source now, by name (unnamed, the server would pick the
    // source it remembers for this program instead).
    {
        PulseConnection::Lock lock(*m_impl->connection);
        m_impl->followedDefault = source ? std::string() : m_impl->sourceList.defaultSourceName();
    }
    const std::string from = source ? m_impl->captureSource : m_impl->followedDefault;
    return m_impl->capture->start(m_impl->format, from, m_impl->error);
}

bool PulseRecorder::StopRecord()
{
    if (m_impl->capture)
        m_impl->capture->stop();
    return true;
}

std::string PulseRecorder::LastError()
{
    return m_impl->error;
}

std::vector<std::int16_t> PulseRecorder::GetSamples()
{
    return std::move(m_impl->current);
}

std::uint64_t PulseRecorder::DroppedBlocks() const
{
    return m_impl->capture ? m_impl->capture->droppedBlocks() : 0;
}

std::uint64_t PulseRecorder::LostSamples() const
{
    return m_impl->capture ? m_impl->capture->holeSamples() : 0;
}

std::chrono::microseconds PulseRecorder::LastBlockLatency() const
{
    return m_impl->capture ? m_impl->capture->lastLatency() : std::chrono::microseconds(0);
}

std::chrono::microseconds PulseRecorder::LastBlockHandOver() const
{
    return m_impl->capture ? m_impl->capture->lastHandOver() : std::chrono::microseconds(0);
}

} // namespace corvale
