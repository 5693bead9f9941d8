#pragma once

#include <cstdint>
#include <string>

namespace corvale {

// A drop-down list as the device and input selection drives it. It shows what it is told;
// which entry is selected, and what a change of selection does, is DeviceLists' business.
class ChoiceList {
public:
    virtual ~ChoiceList() = default;
    virtual void clear() = 0;
    virtual void addItem(const std::string& text) = 0;
    // -1 shows no selection.
    virtual void showSelected(int position) = 0;
};

} // namespace corvale
