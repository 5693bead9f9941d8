#pragma once

#include "SampleSource.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace corvale {

// Cuts a 16-bit PCM, mono, 44100 Hz sound file into consecutive blocks, the way the recorder
// delivers them while capturing. libsndfile stays behind this class.
class WavBlockSource : public SampleSource {
public:
    WavBlockSource();
    ~WavBlockSource() override;
    WavBlockSource(const WavBlockSource&) = delete;
    WavBlockSource& operator=(const WavBlockSource&) = delete;

    // Opens the file and checks its format; on failure returns false and error() says why.
    bool open(const std::string& path);
    const std::string& error() const { return m_error; }

    // Reads the next block of up to blockSamples samples; false at the end of the file, or where
    // reading stopped early (then complete() is false and error() says why).
    bool readBlock(std::int32_t blockSamples);
    // After the last block: whether the file held every sample its header promised and decoded
    // without error.
    bool complete() const { return m_complete; }

    std::vector<std::int16_t> GetSamples() override;

private:
    struct Impl;
    std::unique_ptr<Impl> m_impl;
    std::string m_error;
    std::vector<std::int16_t> m_block;
    std::int64_t m_promised = -1; // samples the header promises, -1 when it does not say
    std::int64_t m_read = 0;
    bool m_complete = true;
};

} // namespace corvale
