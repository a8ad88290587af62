#pragma once

#include <string>

#include "engine/base/json.h"

namespace tessara {

class Driver;

// Carries out one line of drive's language. The answer holds "ok", and "error" when it is false.
Json runCommand(Driver& driver, const std::string& line);

}  // namespace tessara
