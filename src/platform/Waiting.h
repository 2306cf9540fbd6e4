#pragma once

#include <functional>

namespace platform {

// Held while the program's code waits on a box, a file dialog or a modal
// window it opened: the code after it has not run yet.
class Waiting {
public:
    Waiting();
    ~Waiting();
    Waiting(const Waiting&) = delete;
    Waiting& operator=(const Waiting&) = delete;
};

// How many such waits are open, one inside the other.
int waitDepth();

// Runs run as each wait ends, before the code after it goes on.
void whenWaitEnds(std::function<void()> run);

} // namespace platform
