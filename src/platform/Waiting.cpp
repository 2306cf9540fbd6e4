#include "Waiting.h"

#include <utility>

namespace platform {

namespace {
int depth = 0;
std::function<void()> ended;
}

Waiting::Waiting()
{
    ++depth;
}

Waiting::~Waiting()
{
    --depth;
    if (ended)
        ended();
}

int waitDepth()
{
    return depth;
}

void whenWaitEnds(std::function<void()> run)
{
    ended = std::move(run);
}

} // namespace platform
