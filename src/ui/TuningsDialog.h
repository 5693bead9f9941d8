#pragma once

#include "ui_TuningsDialog.h"

#include "Tuning.h"

#include <QDialog>

#include <array>
#include <string>
#include <vector>

class QComboBox;
class QDoubleSpinBox;
class QSpinBox;

namespace corvale {

// Tuner > Tuning > Edit Tunings...: the player's own tunings, made, renamed, copied and deleted.
// Each has a name (1 to 40 characters, none the menu shows already) and six strings, each a note
// from A1 to E5 chosen by name and octave and an offset of -50.0 to +50.0 cents in tenths. A new
// tuning starts as a copy of the one in use. Nothing is kept until OK, and OK keeps nothing while
// any tuning breaks a rule: the first one that does is shown, with what is wrong, and stays open.
class TuningsDialog : public QDialog, public Ui_frmTunings {
    Q_OBJECT
public:
    TuningsDialog(std::vector<Tuning> tunings, Tuning inUse, QWidget* parent = nullptr);

    // The tunings as edited, in their order.
    const std::vector<Tuning>& tunings() const { return m_tunings; }
    // For each of them, the key it had when the dialog opened; empty for a new one.
    const std::vector<std::string>& previousKeys() const { return m_previousKeys; }

    void accept() override;

private:
    struct StringEditors {
        QComboBox* note;
        QSpinBox* octave;
        QDoubleSpinBox* cents;
    };

    void addTuning(Tuning tuning);
    void showTuning(int row);
    void storeName();
    void storeStrings();
    void fillNoteNames(bool flats);
    // A name for a new tuning: `base`, or `base` with a number, that no tuning has yet.
    QString freeName(const QString& base) const;
    // The names the Tuning menu shows, but the tuning at `except`'s.
    std::vector<std::string> namesBut(int except) const;
    bool check(int row);

    std::vector<Tuning> m_tunings;
    std::vector<std::string> m_previousKeys;
    Tuning m_inUse;
    std::array<StringEditors, 6> m_strings{};
    bool m_showing = false; // the editors are being filled: their changes are not the user's
};

} // namespace corvale
