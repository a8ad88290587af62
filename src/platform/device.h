#pragma once

#include <string>

// Facts about the device: the real ones where a desktop has them.
namespace tessara::device {

// Made up at the first call and kept with the saved game, so it tells nothing about the machine.
std::string uniqueId();
std::string model();
std::string operatingSystem();
int memoryMegabytes();
// Of the data folder's disk. Scripted as "storage": "low" is 30, and "full" 5.
int freeMegabytes();
// A name from kLanguages. English for any other, and under simulated time.
std::string systemLanguage();

}  // namespace tessara::device
