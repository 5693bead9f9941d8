#pragma once

class QMenu;

namespace corvale {

// Access keys for a menu's items that have none: each gets the first letter of its text that no
// other item of the menu uses yet, in whatever language the texts are, so that the keyboard
// reaches every item without arrows. Items that name their own key keep it.
class Mnemonics {
public:
    static void Give(QMenu& menu);
};

} // namespace corvale
