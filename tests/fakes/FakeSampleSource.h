#pragma once

#include "SampleSource.h"

#include <deque>

namespace corvale::testing {

// Hands out queued blocks one per GetSamples call; an empty queue hands out an empty block.
class FakeSampleSource : public SampleSource {
public:
    void push(std::vector<std::int16_t> block) { m_blocks.push_back(std::move(block)); }
    std::vector<std::int16_t> GetSamples() override
    {
        ++fetches;
        if (m_blocks.empty())
            return {};
        auto block = std::move(m_blocks.front());
        m_blocks.pop_front();
        return block;
    }
    int fetches = 0;

private:
    std::deque<std::vector<std::int16_t>> m_blocks;
};

} // namespace corvale::testing
