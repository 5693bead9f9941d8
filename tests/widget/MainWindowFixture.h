#pragma once

#include "FakeMidiOut.h"
#include "FakeRecorder.h"
#include "FakeSettingsStore.h"
#include "TraceLog.h"
#include "frmMain.h"

#include <QStringList>

#include <functional>

#include <memory>

namespace corvale::testing {

// A main window on fakes: a recorder with the devices the test sets up, a MIDI output, an
// in-memory store, and message boxes that are recorded instead of shown.
struct MainWindowFixture {
    TraceLog trace;
    FakeSettingsStore store{trace};
    FakeRecorder* recorder = nullptr; // owned by the window once it is loaded
    FakeMidiOut* midi = nullptr;
    QStringList messages;
    std::vector<FakeRecorder::Device> devices{{"Default", true, {"Microphone", "Line In", "Current input"}},
                                              {"USB Audio", true, {"Current input"}}};
    bool midiOpens = true;
    bool serverAnswers = true; // with no devices: a server that has none, or no server at all
    QString helpFile;
    // Runs while a message box would be open (its text given), as events arriving then would.
    std::function<void(const QString&)> whileMessageIsOpen;
    std::unique_ptr<frmMain> window;

    frmMain& create()
    {
        frmMainServices services;
        services.makeRecorder = [this] {
            auto fake = std::make_unique<FakeRecorder>(trace);
            fake->devices = devices;
            fake->serverAnswers = serverAnswers;
            recorder = fake.get();
            return std::unique_ptr<AudioRecorder>(std::move(fake));
        };
        auto fakeMidi = std::make_unique<FakeMidiOut>(trace, midiOpens);
        midi = fakeMidi.get();
        services.midiOut = std::move(fakeMidi);
        services.settings = &store;
        services.helpFile = helpFile;
        services.messageBox = [this](QWidget*, const QString& text, QMessageBox::Icon) {
            trace.add("message " + text.toStdString());
            messages << text;
            if (whileMessageIsOpen)
                whileMessageIsOpen(text);
        };
        window = std::make_unique<frmMain>(std::move(services));
        return *window;
    }

    frmMain& load()
    {
        create();
        window->Form_Load();
        return *window;
    }
};

} // namespace corvale::testing
