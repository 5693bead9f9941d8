#pragma once

#include <cstdint>
#include <vector>

namespace corvale {

// Where the block handler fetches the block that has just been completed. An empty vector means
// the fetch failed or there was nothing to hand over.
class SampleSource {
public:
    virtual ~SampleSource() = default;
    virtual std::vector<std::int16_t> GetSamples() = 0;
};

} // namespace corvale
