#include "WavBlockSource.h"

#include <sndfile.h>

namespace corvale {

struct WavBlockSource::Impl {
    SNDFILE* file = nullptr;
    ~Impl()
    {
        if (file)
            sf_close(file);
    }
};

WavBlockSource::WavBlockSource()
    : m_impl(std::make_unique<Impl>())
{
}

WavBlockSource::~WavBlockSource() = default;

bool WavBlockSource::open(const std::string& path)
{
    SF_INFO info{};
    SNDFILE* file = sf_open(path.c_str(), SFM_READ, &info);
    if (!file) {
        m_error = std::string("cannot read it as a sound file (") + sf_strerror(nullptr) + ")";
        return false;
    }
    m_impl->file = file;

    const int subtype = info.format & SF_FORMAT_SUBMASK;
    if (subtype != SF_FORMAT_PCM_16) {
        m_error = "samples are not 16-bit PCM; only 16-bit PCM, mono, 44100 Hz is analysed";
        return false;
    }
    if (info.channels != 1) {
        m_error = std::to_string(info.channels)
            + " channels; only 16-bit PCM, mono, 44100 Hz is analysed";
        return false;
    }
    if (info.samplerate != 44100) {
        m_error = "sample rate " + std::to_string(info.samplerate)
            + " Hz; only 16-bit PCM, mono, 44100 Hz is analysed";
        return false;
    }
    return true;
}

bool WavBlockSource::readBlock(std::int32_t blockSamples)
{
    m_block.assign(static_cast<std::size_t>(blockSamples), 0);
    const sf_count_t got = m_impl->file ? sf_read_short(m_impl->file, m_block.data(), blockSamples) : 0;
    m_block.resize(static_cast<std::size_t>(got > 0 ? got : 0));
    return got > 0;
}

std::vector<std::int16_t> WavBlockSource::GetSamples()
{
    return m_block;
}

} // namespace corvale
