#include "Mnemonics.h"

#include <QAction>
#include <QMenu>
#include <QSet>

namespace corvale {

namespace {

// The letter after a single ampersand; a null character when there is none.
QChar accessKey(const QString& text)
{
    for (qsizetype i = 0; i + 1 < text.size(); ++i) {
        if (text[i] != QLatin1Char('&'))
            continue;
        if (text[i + 1] != QLatin1Char('&'))
            return text[i + 1].toLower();
        ++i; // "&&" is an ampersand shown as it is
    }
    return {};
}

} // namespace

void Mnemonics::Give(QMenu& menu)
{
    QSet<QChar> used;
    const QList<QAction*> items = menu.actions();
    for (const QAction* item : items) {
        if (const QChar key = accessKey(item->text()); !key.isNull())
            used.insert(key);
    }
    for (QAction* item : items) {
        const QString text = item->text();
        if (item->isSeparator() || !accessKey(text).isNull())
            continue;
        bool given = false;
        for (qsizetype i = 0; i < text.size() && !given; ++i) {
            const QChar c = text[i].toLower();
            if (c.isLetterOrNumber() && !used.contains(c)) {
                used.insert(c);
                item->setText(text.left(i) + QLatin1Char('&') + text.mid(i));
                given = true;
            }
        }
        // Every letter of the text is taken: a free one after it in brackets, as menus in
        // languages without Latin letters give theirs.
        const QString spare = QStringLiteral("abcdefghijklmnopqrstuvwxyz0123456789");
        for (qsizetype i = 0; i < spare.size() && !given; ++i) {
            if (!used.contains(spare[i])) {
                used.insert(spare[i]);
                item->setText(text + QStringLiteral(" (&") + spare[i].toUpper() + QLatin1Char(')'));
                given = true;
            }
        }
    }
}

} // namespace corvale
