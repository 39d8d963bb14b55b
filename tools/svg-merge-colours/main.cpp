#include <iostream>

#include "engine/log/Log.h"
#include "tools/svg-authoring/MergeCommand.h"

int main(int argc, char** argv) {
    // The tool prints its own results; the run's log lines are for the tool scene.
    engine::Log::SetEcho(false);
    return svg_authoring::RunMerge({argv + 1, argv + argc}, std::cout, std::cerr);
}
