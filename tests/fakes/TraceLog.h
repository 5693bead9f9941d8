#pragma once

#include <string>
#include <vector>

namespace corvale::testing {

// One ordered record of what the fakes were asked, shared by all of them, so a test can check the
// order of steps across components.
struct TraceLog {
    std::vector<std::string> calls;
    void add(std::string call) { calls.push_back(std::move(call)); }
    // The calls that start with the given prefix, in order.
    std::vector<std::string> only(const std::string& prefix) const
    {
        std::vector<std::string> picked;
        for (const auto& c : calls)
            if (c.rfind(prefix, 0) == 0)
                picked.push_back(c);
        return picked;
    }
};

} // namespace corvale::testing
