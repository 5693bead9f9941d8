#pragma once

#include "ui_ReferencePitchDialog.h"

#include <QDialog>

namespace corvale {

// Sets the meter's reference pitch (the A above middle C) in whole hertz, 220 to 880, the range
// the meter takes; "Reset to 440" goes back to concert pitch.
class ReferencePitchDialog : public QDialog, public Ui_frmReferencePitch {
    Q_OBJECT
public:
    static constexpr int kLowestHz = 220;
    static constexpr int kHighestHz = 880;
    static constexpr int kConcertHz = 440;
    // Beside the title in a title bar the program draws itself: the close, maximise and minimise
    // buttons and the margins.
    static constexpr int kTitleBarButtonsPixels = 110;

    explicit ReferencePitchDialog(int currentHz, QWidget* parent = nullptr);
    int referenceHz() const;
};

} // namespace corvale
