#pragma once

#include <functional>

namespace corvale {

// Hands work from a library's thread (the sound server's) to the user-interface thread, where it
// runs later, in the order it was handed over. The program's is UiThreadQueue's.
using UiPost = std::function<void(std::function<void()>)>;

} // namespace corvale
