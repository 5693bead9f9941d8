#pragma once

// The names the settings are stored under, spelled exactly as earlier versions wrote them.
namespace corvale::keys {

inline constexpr const char* kApplication = "Corvale";

inline constexpr const char* kSectionSettings = "Settings";
inline constexpr const char* kMainLeft = "MainLeft";
inline constexpr const char* kMainTop = "MainTop";
inline constexpr const char* kMainWidth = "MainWidth";
inline constexpr const char* kMainHeight = "MainHeight";
inline constexpr const char* kPreciseReading = "precise_reading";
inline constexpr const char* kTuning = "tuning";
inline constexpr const char* kStrumMode = "strum_mode";
inline constexpr const char* kCapo = "capo";
inline constexpr const char* kGuitarMode = "guitar_mode";

// The player's own tunings: custom_N_name, custom_N_notes and custom_N_cents, N from 1.
inline constexpr const char* kSectionTunings = "Tunings";
inline constexpr const char* kTuningName = "_name";
inline constexpr const char* kTuningNotes = "_notes";
inline constexpr const char* kTuningCents = "_cents";

inline constexpr const char* kSectionStartup = "Startup";
inline constexpr const char* kTuningFreq = "tuning_freq";
inline constexpr const char* kNoiseFilter = "noise_filter";
inline constexpr const char* kRepeatSec = "repeat_sec";

// Defaults, as the text the store hands back for a missing key.
inline constexpr const char* kDefaultMainLeft = "0";
inline constexpr const char* kDefaultMainTop = "0";
inline constexpr const char* kDefaultMainWidth = "11550";
inline constexpr const char* kDefaultMainHeight = "9885";
inline constexpr const char* kDefaultTuningFreq = "440";
inline constexpr const char* kDefaultNoiseFilter = "500";
inline constexpr const char* kDefaultRepeatSec = "5";
inline constexpr const char* kDefaultPreciseReading = "1";
inline constexpr const char* kDefaultTuning = "standard";
inline constexpr const char* kDefaultStrumMode = "0";
inline constexpr const char* kDefaultCapo = "0";
inline constexpr const char* kDefaultGuitarMode = "0";

} // namespace corvale::keys
