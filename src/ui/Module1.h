#pragma once

namespace corvale {

// The start routine: creates the main window, loads it, shows it, and lives on its events until
// the last window is gone.
class Module1 {
public:
    static int Main(int argc, char** argv);
};

} // namespace corvale
