/*
 * Builds each font from one family name, whose substitutes are registered with Qt before the first
 * font is made.
 */
#include "Fonts.h"

#include <QStringList>

namespace corvale {

namespace {

const QString& designFamily()
{
    // The static's initialiser runs once, so later calls do not append the same substitutes again.
    static const QString family = [] {
        QString name = QStringLiteral("MS Sans Serif");
        QFont::insertSubstitutions(
            name, {QStringLiteral("Liberation Sans"), QStringLiteral("Arimo"), QStringLiteral("Arial")});
        return name;
    }();
    return family;
}

} // namespace

QFont Fonts::design(double pointSize, bool bold)
{
    QFont font(designFamily());
    font.setStyleHint(QFont::SansSerif);
    font.setPointSizeF(pointSize);
    font.setBold(bold);
    return font;
}

} // namespace corvale
