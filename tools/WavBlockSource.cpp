/*
 * Reads a 16-bit mono 44100 Hz sound file through libsndfile and hands it out in blocks. open()
 * checks the format and works out how many samples the file should hold; each readBlock() then
 * replaces the current block, which GetSamples() returns. When readBlock() gives false, the number
 * of samples read is compared with the promised one, so a file cut short can be told from one that
 * ended properly.
 */
#include "WavBlockSource.h"

#include "LittleEndian.h"

#include <sndfile.h>

#include <cstdint>
#include <filesystem>
#include <fstream>

namespace corvale {

namespace {

// The bytes of sample data a RIFF WAVE header promises, -1 when it is no such file or does not
// say (0 and 0xFFFFFFFF are what a recorder writes while it does not know the length yet). The
// sound library quietly shortens a promise that the file does not keep, so it is read here.
std::int64_t promisedDataBytes(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    unsigned char riff[12];
    if (!in.read(reinterpret_cast<char*>(riff), sizeof riff) || std::string(reinterpret_cast<char*>(riff), 4) != "RIFF"
        || std::string(reinterpret_cast<char*>(riff) + 8, 4) != "WAVE")
        return -1;
    // The limit ends the search in a file made up of very many small chunks.
    for (int chunks = 0; chunks < 64; ++chunks) {
        unsigned char header[8];
        if (!in.read(reinterpret_cast<char*>(header), sizeof header))
            return -1;
        const std::uint32_t size = little_endian::read32(header + 4);
        if (std::string(reinterpret_cast<char*>(header), 4) == "data")
            return size == 0 || size == 0xFFFFFFFFu ? -1 : static_cast<std::int64_t>(size);
        // RIFF pads chunks to an even length, so a chunk of 5 bytes is skipped as 6. A size that
        // leads past the end makes the next read fail, which gives -1.
        in.seekg(static_cast<std::streamoff>(size) + (size & 1u), std::ios::cur);
    }
    return -1;
}

} // namespace

// Owns the open file and closes it when the source is destroyed.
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

// Defined here, where Impl is complete, because unique_ptr needs the full type to delete it.
WavBlockSource::~WavBlockSource() = default;

bool WavBlockSource::open(const std::string& path)
{
    std::error_code ec;
    // With `ec` the test does not throw; a path that cannot be examined goes on to sf_open, which
    // reports the reason.
    if (std::filesystem::is_directory(path, ec)) {
        m_error = "is a directory, not a sound file";
        return false;
    }
    SF_INFO info{};
    SNDFILE* file = sf_open(path.c_str(), SFM_READ, &info);
    if (!file) {
        m_error = std::string("cannot read it as a sound file (") + sf_strerror(nullptr) + ")";
        return false;
    }
    // Stored before the format checks, so a file refused below is still closed by Impl.
    m_impl->file = file;

    const int subtype = info.format & SF_FORMAT_SUBMASK;
    if (subtype != SF_FORMAT_PCM_16) {
        m_error = "samples are not 16-bit PCM; only 16-bit PCM, mono, 44100 Hz is analysed";
        return false;
    }
    if (info.channels != 1) {
        m_error = std::to_string(info.channels) + " channels; only 16-bit PCM, mono, 44100 Hz is analysed";
        return false;
    }
    if (info.samplerate != 44100) {
        m_error = "sample rate " + std::to_string(info.samplerate) + " Hz; only 16-bit PCM, mono, 44100 Hz is analysed";
        return false;
    }
    const std::int64_t promisedBytes = promisedDataBytes(path);
    // A mono 16-bit sample takes two bytes: 88200 bytes are 44100 samples. The library's own count
    // serves only when the header gives no usable length.
    if (promisedBytes >= 0)
        m_promised = promisedBytes / 2;
    else if (info.frames > 0 && info.frames < SF_COUNT_MAX)
        m_promised = info.frames;
    return true;
}

bool WavBlockSource::readBlock(std::int32_t blockSamples)
{
    m_block.assign(static_cast<std::size_t>(blockSamples), 0);
    const sf_count_t got = m_impl->file ? sf_read_short(m_impl->file, m_block.data(), blockSamples) : 0;
    // Cuts the block to what was read. With blocks of 4410, a file of 10000 samples gives 4410,
    // 4410 and 1180.
    m_block.resize(static_cast<std::size_t>(got > 0 ? got : 0));
    if (got > 0) {
        m_read += got;
        return true;
    }
    // A read error is looked for first, since it would also leave fewer samples than promised and
    // its message says more.
    if (m_impl->file && sf_error(m_impl->file) != SF_ERR_NO_ERROR) {
        m_complete = false;
        m_error = std::string("reading stopped after ") + std::to_string(m_read)
            + " samples: " + sf_strerror(m_impl->file);
    } else if (m_promised >= 0 && m_read < m_promised) {
        m_complete = false;
        m_error = "the file ends before its header says: " + std::to_string(m_read) + " of "
            + std::to_string(m_promised) + " samples";
    }
    return false;
}

std::vector<std::int16_t> WavBlockSource::GetSamples()
{
    // Returns a copy, which is empty once readBlock() has given false.
    return m_block;
}

} // namespace corvale
