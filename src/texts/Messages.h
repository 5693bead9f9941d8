#pragma once

// Every message Corvale shows its user, in one place: the controls' own captions live in the
// window's form, these are what the program says about what happened. Plain text, so that the
// libraries without Qt say the same as the window.

namespace corvale::messages {

// The title of every message box.
inline constexpr const char* kTitle = "Corvale";

// Beside the switch, when the lists are empty.
inline constexpr const char* kNoServer = "No sound server";
inline constexpr const char* kNoDevice = "No sound device";

// Message boxes of the switch; the recorder's or the server's reason follows.
inline constexpr const char* kStartFailed = "Listening could not be started: ";
inline constexpr const char* kCaptureLost = "Listening stopped: ";

// The repeat box, for a period it cannot take.
inline constexpr const char* kRepeatPeriod = "The number of seconds must be greater than zero and less than 32.";

// Status-bar notices. %1 is the reason, a number of seconds, or the device's name.
inline constexpr const char* kTonesSilent = "The reference tones cannot sound: %1.";
inline constexpr const char* kNoSoundArrives =
    "No sound has arrived for %1 seconds: the sound server may be stopped or busy.";
inline constexpr const char* kDeviceGone = "The sound device \"%1\" is gone; Default is chosen instead.";

// At unload: %1 the settings file, %2 the reason.
inline constexpr const char* kSettingsNotSaved = "Corvale could not save its settings to \"%1\": %2.";

// Help > Contents without a help file.
inline constexpr const char* kNoHelp =
    "Unable to display Help Contents. There is no Help associated with this project.";

} // namespace corvale::messages
