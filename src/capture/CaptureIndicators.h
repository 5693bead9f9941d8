#pragma once

#include <cstdint>
#include <string>

namespace corvale {

// The window's indicators of the capture state, in the order the switch sets them.
class CaptureIndicators {
public:
    virtual ~CaptureIndicators() = default;
    virtual void setCommandCaption(const std::string& caption) = 0;
    virtual void setStatusText(const std::string& text) = 0;
    virtual void setOnChecked(bool checked) = 0;
    virtual void setOffChecked(bool checked) = 0;
    virtual void setRecordingLabel(const std::string& caption) = 0;
    virtual void setRecordingLabelColor(std::uint8_t red, std::uint8_t green, std::uint8_t blue) = 0;
    virtual void setLevel(int percent) = 0;
    // A modal message box with the application title: one of the messages, then the reason
    // (as the recorder or the server gave it); returns once it is closed.
    virtual void showMessage(const char* message, const std::string& reason) = 0;
};

} // namespace corvale
