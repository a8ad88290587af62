// READER=NAME fuzz CORPUS [libFuzzer's flags]: fuzzes one reader of outside data. Without READER it lists them.
#include <fmt/format.h>

#include "engine/base/log.h"
#include "engine/io/files.h"
#include "fuzz/readers.h"

namespace {
// Set by LLVMFuzzerInitialize, which ends the process when no reader matches, so each input finds
// one here.
const tessara::FuzzedReader* reader = nullptr;
}

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  using namespace tessara;
  const char* wanted = std::getenv("READER");
  for (const FuzzedReader& each : fuzzedReaders()) {
    if (!wanted) fmt::print("{}\n", each.name);
    if (wanted && std::string_view(wanted) == each.name) reader = &each;
  }
  // Listing the names is a success and exits with 0; a READER that matches no name exits with 2.
  if (!reader) std::exit(wanted ? 2 : 0);
  setLogLevel(LogLevel::Off);
  // Samples are written only when the first argument is an existing folder.
  if (*argc < 2 || !std::filesystem::is_directory((*argv)[1])) return 0;
  const std::filesystem::path corpus = (*argv)[1];
  int count = 0;
  for (const std::string& sample : reader->samples()) writeFile(corpus / fmt::format("sample{}", ++count), sample);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const char* bytes, std::size_t size) {
  // The bytes have no closing zero, so the length goes with them.
  reader->read(std::string(bytes, size));
  return 0;
}
