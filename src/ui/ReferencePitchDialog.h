#pragma once

#include "ui_ReferencePitchDialog.h"

#include <QDialog>
#include <QTimer>

#include <vector>

namespace corvale {

// Sets the meter's reference pitch (the A above middle C) to a tenth of a hertz, 220 to 880, the
// range the meter takes; "Reset to 440" goes back to concert pitch. "Listen" takes it from a
// played note: for two seconds the dialog hears what the meter is handed, and where that was one
// steady note, A4 becomes the pitch at which the note reads 0 cents.
class ReferencePitchDialog : public QDialog, public Ui_frmReferencePitch {
    Q_OBJECT
public:
    static constexpr double kLowestHz = 220.0;
    static constexpr double kHighestHz = 880.0;
    static constexpr double kConcertHz = 440.0;
    static constexpr int kListenMs = 2000;
    // Beside the title in a title bar the program draws itself: the close, maximise and minimise
    // buttons and the margins.
    static constexpr int kTitleBarButtonsPixels = 110;

    explicit ReferencePitchDialog(double currentHz, QWidget* parent = nullptr);
    double referenceHz() const;

    // A frequency the meter was handed; kept while the dialog listens.
    void heard(float frequencyHz);
    bool isListening() const { return m_listening.isActive(); }

private:
    void listen();
    void finishListening();

    QTimer m_listening;
    std::vector<float> m_heard;
};

} // namespace corvale
