#pragma once

// Every message Corvale shows its user, in one place: the controls' own captions live in the
// window's form, these are what the program says about what happened. Plain English text, so
// that the libraries without Qt say the same as the window; the window shows each in the user's
// language (TranslatedMessage.h), and the markers below are what the translation tools collect.

#ifndef QT_TRANSLATE_NOOP
#define QT_TRANSLATE_NOOP(scope, x) x
#endif

namespace corvale::messages {

// The title of every message box.
inline constexpr const char* kTitle = QT_TRANSLATE_NOOP("Messages", "Corvale");

// Beside the switch, when the lists are empty.
inline constexpr const char* kNoServer = QT_TRANSLATE_NOOP("Messages", "No sound server");
inline constexpr const char* kNoDevice = QT_TRANSLATE_NOOP("Messages", "No sound device");

// Message boxes of the switch; the recorder's or the server's reason follows.
inline constexpr const char* kStartFailed = QT_TRANSLATE_NOOP("Messages", "Listening could not be started: ");
inline constexpr const char* kCaptureLost = QT_TRANSLATE_NOOP("Messages", "Listening stopped: ");

// The repeat box, for a period it cannot take.
inline constexpr const char* kRepeatPeriod = QT_TRANSLATE_NOOP(
    "Messages", "The number of seconds must be greater than zero and less than 32.");

// Status-bar notices. %1 is the reason, a number of seconds, or the device's name.
inline constexpr const char* kTonesSilent = QT_TRANSLATE_NOOP("Messages", "The reference tones cannot sound: %1.");
inline constexpr const char* kNoSoundArrives = QT_TRANSLATE_NOOP(
    "Messages", "No sound has arrived for %1 seconds: the sound server may be stopped or busy.");
inline constexpr const char* kDeviceGone = QT_TRANSLATE_NOOP(
    "Messages", "The sound device \"%1\" is gone; Default is chosen instead.");

// At unload: %1 the settings file, %2 the reason.
inline constexpr const char* kSettingsNotSaved = QT_TRANSLATE_NOOP(
    "Messages", "Corvale could not save its settings to \"%1\": %2.");

// Help > Contents without a help file.
inline constexpr const char* kNoHelp = QT_TRANSLATE_NOOP(
    "Messages", "Unable to display Help Contents. There is no Help associated with this project.");

// The switch's caption and the first status panel, and the label beside the switch while
// listening.
inline constexpr const char* kOn = QT_TRANSLATE_NOOP("Messages", "ON");
inline constexpr const char* kOff = QT_TRANSLATE_NOOP("Messages", "OFF");
inline constexpr const char* kRecording = QT_TRANSLATE_NOOP("Messages", "Recording");

// The lists' own entries: the server's default source, and a device's input as it is.
inline constexpr const char* kDefaultDevice = QT_TRANSLATE_NOOP("Messages", "Default");
inline constexpr const char* kCurrentInput = QT_TRANSLATE_NOOP("Messages", "Current input");

// The string buttons' captions: %1 is the string's note name, %2 its number.
inline constexpr const char* kLowestString = QT_TRANSLATE_NOOP("Messages", "%1 (String #1 - Top String)");
inline constexpr const char* kMiddleString = QT_TRANSLATE_NOOP("Messages", "%1 (String #%2)");
inline constexpr const char* kHighestString = QT_TRANSLATE_NOOP("Messages", "%1 (String #6 - Bottom String)");

// The meter's face and its name for assistive technology.
inline constexpr const char* kMeterName = QT_TRANSLATE_NOOP("Messages", "Tuning meter");
inline constexpr const char* kNoReading = QT_TRANSLATE_NOOP("Messages", "No reading");
inline constexpr const char* kCents = QT_TRANSLATE_NOOP("Messages", "cents");
// The mark on the meter while the input clips; also after the description, for assistive technology.
inline constexpr const char* kInputClips = QT_TRANSLATE_NOOP("Messages", "Input clips");
// Guitar mode's hint which way to turn the peg, on the face and after the description.
// At load, once: the player's stored tunings that cannot be read; %1 lists them.
inline constexpr const char* kTuningsUnreadable = QT_TRANSLATE_NOOP(
    "Messages",
    "These tunings of your own cannot be read and are left out of the Tuning menu: %1. They stay in the settings "
    "file as they are.");
// In the status bar, when the tuning in use was deleted.
inline constexpr const char* kTuningDeleted = QT_TRANSLATE_NOOP(
    "Messages", "The tuning in use was deleted; Standard is chosen instead.");

// The tunings dialog: a new tuning's name, a copy's (%1 the name copied), and what may be wrong.
inline constexpr const char* kNewTuning = QT_TRANSLATE_NOOP("Messages", "New Tuning");
inline constexpr const char* kTuningCopy = QT_TRANSLATE_NOOP("Messages", "%1 (copy)");
inline constexpr const char* kTuningNameEmpty = QT_TRANSLATE_NOOP("Messages", "A tuning needs a name.");
inline constexpr const char* kTuningNameTooLong = QT_TRANSLATE_NOOP("Messages",
                                                                    "A tuning's name can have at most %1 characters.");
inline constexpr const char* kTuningNameTaken = QT_TRANSLATE_NOOP(
    "Messages", "The name \"%1\" is taken: each tuning needs a name of its own.");
inline constexpr const char* kTuningNoteRange = QT_TRANSLATE_NOOP("Messages",
                                                                  "String #%1: the note must lie between A1 and E5.");

inline constexpr const char* kTuneUp = QT_TRANSLATE_NOOP("Messages", "tune up");
inline constexpr const char* kTuneDown = QT_TRANSLATE_NOOP("Messages", "tune down");
// The reference pitch dialog's Listen: while it listens, and what it found (%1 the new A4 in hertz).
inline constexpr const char* kListening = QT_TRANSLATE_NOOP("Messages", "Listening: play one note and let it ring...");
inline constexpr const char* kNoSteadyNote = QT_TRANSLATE_NOOP(
    "Messages", "No steady note was heard: the reference pitch is unchanged.");
inline constexpr const char* kReferenceHeard = QT_TRANSLATE_NOOP("Messages",
                                                                 "The note heard reads 0 cents at A4 = %1 Hz.");
// The meter's accessible description: %1 the note ("E2"), %2 the cents ("+3.1"), %3 the hertz
// ("82.41"). The numbers keep this form in every language, for the tools that read them.
inline constexpr const char* kReadingDescription = QT_TRANSLATE_NOOP("Messages", "%1, %2 cents, %3 Hz");

// Reasons the sound server or the synthesiser give, shown after the messages above.
inline constexpr const char* kNoServerFound = QT_TRANSLATE_NOOP("Messages", "no sound server was found");
inline constexpr const char* kSoundSystemFailed = QT_TRANSLATE_NOOP("Messages",
                                                                    "the sound system could not be started");
inline constexpr const char* kServerTooSlow = QT_TRANSLATE_NOOP("Messages", "the sound server did not answer in time");
inline constexpr const char* kServerNotYet = QT_TRANSLATE_NOOP("Messages", "the sound server has not answered yet");
inline constexpr const char* kServerGone = QT_TRANSLATE_NOOP("Messages", "the sound server went away");
inline constexpr const char* kSynthesiserMissing = QT_TRANSLATE_NOOP("Messages", "the synthesiser is not available");
inline constexpr const char* kSynthesiserSetup = QT_TRANSLATE_NOOP("Messages", "the synthesiser could not be set up");
inline constexpr const char* kSynthesiserCreate = QT_TRANSLATE_NOOP("Messages", "the synthesiser could not be created");
// Reasons with values (composed with messages::compose): %1 a soundfont's path, a note ("E2"), a
// reason of the sound server's; %2 cents.
inline constexpr const char* kNoSoundfont = QT_TRANSLATE_NOOP("Messages", "no soundfont at %1");
inline constexpr const char* kSoundfontNotLoaded = QT_TRANSLATE_NOOP("Messages",
                                                                     "the soundfont %1 could not be loaded");
inline constexpr const char* kServerUnreachable = QT_TRANSLATE_NOOP("Messages",
                                                                    "the sound server cannot be reached (%1)");
inline constexpr const char* kNoteSilent = QT_TRANSLATE_NOOP("Messages", "the soundfont sounds nothing for %1");
inline constexpr const char* kNoteOff = QT_TRANSLATE_NOOP(
    "Messages", "the soundfont's %1 sounds %2 cents off its note, further than its tuning can be corrected");

// The first status panel before anything else has been said there.
inline constexpr const char* kStatus = QT_TRANSLATE_NOOP("Messages", "Status");

} // namespace corvale::messages
