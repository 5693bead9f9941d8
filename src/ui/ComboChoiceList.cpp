#include "ComboChoiceList.h"

#include "TranslatedMessage.h"

#include <QComboBox>
#include <QSignalBlocker>

namespace corvale {

ComboChoiceList::ComboChoiceList(QComboBox& box)
    : m_box(box)
{
}

void ComboChoiceList::clear()
{
    const QSignalBlocker block(&m_box);
    m_box.clear();
    // An editable box keeps its text through clear(); an empty list shows nothing.
    m_box.clearEditText();
}

void ComboChoiceList::addItem(const std::string& text)
{
    const QSignalBlocker block(&m_box);
    // The lists' own entries ("Default", "Current input") in the user's language; the devices'
    // and inputs' names as the server gives them.
    m_box.addItem(translated(text));
    // QComboBox selects its first entry by itself; the list has no selection until one is made.
    if (m_box.count() == 1)
        m_box.setCurrentIndex(-1);
}

void ComboChoiceList::showSelected(int position)
{
    const QSignalBlocker block(&m_box);
    m_box.setCurrentIndex(position);
}

} // namespace corvale
