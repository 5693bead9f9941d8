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

    // Reads the next block of up to blockSamples samples; false at the end of the file.
    bool readBlock(std::int32_t blockSamples);

    std::vector<std::int16_t> GetSamples() override;

private:
    struct Impl;
    std::unique_ptr<Impl> m_impl;
    std::string m_error;
    std::vector<std::int16_t> m_block;
};

} // namespace corvale
