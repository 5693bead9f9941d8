#pragma once

#include "ChoiceList.h"

class QComboBox;

namespace corvale {

// A ChoiceList shown in a combo box. Changes made here never emit the box's signals: the
// choice handling is run by DeviceLists itself.
class ComboChoiceList : public ChoiceList {
public:
    explicit ComboChoiceList(QComboBox& box);
    void clear() override;
    void addItem(const std::string& text) override;
    void showSelected(int position) override;

private:
    QComboBox& m_box;
};

} // namespace corvale
