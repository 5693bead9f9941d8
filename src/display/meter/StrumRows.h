#pragma once

#include "StrumReading.h"
#include "StrumText.h"

#include <QWidget>

namespace corvale {

// A strum's six rows, one for each string of the tuning, the lowest at the bottom as the string
// buttons are: the string's note, its cents to a tenth and a small scale with a marker, green
// within the in-tune zone, or "-" where the string is not heard. It repaints only when what it
// shows changes.
class StrumRows : public QWidget {
    Q_OBJECT
public:
    explicit StrumRows(QWidget* parent = nullptr);

    void setReference(double referenceHz);
    // The strings' names; the rows start again with nothing heard.
    void setNames(const StrumNames& names);
    void setFocusShown(bool shown);
    // The mark that the input clips.
    void setClipping(bool clipping);
    // Nothing heard on any string.
    void clear();
    void showReading(const StrumReading& reading);

    const StrumNames& names() const { return m_names; }
    const StrumReading& reading() const { return m_reading; }
    // A row's cents as the face writes them, in the user's language ("-" for a string not heard).
    QString faceCents(std::size_t string) const;
    // The rows as one line, for assistive technology.
    QString description() const;
    // Where a row's marker stands, in the face's logical coordinates.
    static double markerX(double cents);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    // What the rows show, as text: they repaint only when it changes.
    QString shown() const;
    void showChanges();

    double m_referenceHz = 440.0;
    bool m_focusShown = false;
    bool m_clipping = false;
    StrumNames m_names;
    StrumReading m_reading;
    QString m_shown;
};

} // namespace corvale
