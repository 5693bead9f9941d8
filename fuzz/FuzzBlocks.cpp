// The block handler on arbitrary blocks, block sizes and noise levels: every block is counted,
// the meter only ever sees positive frequencies.

#include "BlockAnalyzer.h"
#include "FrequencySink.h"
#include "SampleSource.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <string>
#include <vector>

namespace {

// Hands blocks out in the order they were queued, one per call, and an empty block once the queue
// has run out.
struct Source : corvale::SampleSource {
    std::deque<std::vector<std::int16_t>> blocks;
    std::vector<std::int16_t> GetSamples() override
    {
        if (blocks.empty())
            return {};
        auto b = std::move(blocks.front());
        blocks.pop_front();
        return b;
    }
};

struct Meter : corvale::FrequencySink {
    void ShowFrequency(float hz) override
    {
        // Negated so that NaN aborts too; hz <= 0 would let it through.
        if (!(hz > 0.0f))
            std::abort();
    }
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 4)
        return 0;
    std::int16_t level = 0;
    std::memcpy(&level, data, 2);
    std::uint16_t blockBits = 0;
    std::memcpy(&blockBits, data + 2, 2);
    data += 4;
    size -= 4;

    Source source;
    Meter meter;
    std::string panel;
    // The analyzer keeps references to source, meter and panel, so all three are declared before
    // it and outlive it.
    corvale::BlockAnalyzer analyzer(source, meter, [&panel](const std::string& t) { panel = t; });
    analyzer.setNoiseLevel(level);

    // Blocks of the chosen size, the samples repeated from the input to fill them.
    const std::size_t blockSize = blockBits % 6000;
    // One to four blocks: no bytes left give 1, six or more give 4.
    const std::size_t count = std::min<std::size_t>(4, size / 2 + 1);
    for (std::size_t b = 0; b < count; ++b) {
        std::vector<std::int16_t> block(blockSize);
        for (std::size_t i = 0; i < blockSize && size >= 2; ++i) {
            // The modulus keeps at + 1 inside the input: with 6 bytes, sample 3 wraps from offset
            // 6 to 1, pairing bytes differently. The size >= 2 test prevents division by zero;
            // shorter input leaves silence.
            const std::size_t at = ((b * blockSize + i) * 2) % (size - 1);
            block[i] = static_cast<std::int16_t>(data[at] | (data[at + 1] << 8));
        }
        source.blocks.push_back(std::move(block));
    }
    for (std::size_t b = 0; b < count; ++b)
        analyzer.REC_EndArrayRecord();
    // The panel holds only the last text, which must equal the final count.
    if (analyzer.BlockCount() != static_cast<std::int32_t>(count) || panel != std::to_string(count))
        std::abort();
    return 0;
}
