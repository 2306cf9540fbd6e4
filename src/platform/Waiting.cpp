#include "Waiting.h"

namespace platform {

namespace {
int depth = 0;
}

Waiting::Waiting()
{
    ++depth;
}

Waiting::~Waiting()
{
    --depth;
}

int waitDepth()
{
    return depth;
}

} // namespace platform
