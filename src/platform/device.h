#pragma once

#include <string>

// Facts about the device: the real ones where a desktop has them.
namespace tessara::device {

// Made up at the first call and kept with the saved game, so it tells nothing about the machine.
std::string uniqueId();
std::string model();
std::string operatingSystem();
int memoryMegabytes();
// A name from kLanguages. English for any other, and under simulated time.
std::string systemLanguage();

}  // namespace tessara::device
