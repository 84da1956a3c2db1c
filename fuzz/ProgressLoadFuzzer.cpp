// Feeds arbitrary bytes to every step of loading the progress file: the service's file layout, the save
// listener's "load" (as the stored ciphertext, and as the deciphered text so the JSON decoder and the record
// check see arbitrary text), and the record read from whatever the listener accepts. Nothing may crash, and
// whatever the listener accepts must read as a record of at least nine pairs.

#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "app/progress/RecordJson.h"
#include "app/progress/SaveListener.h"
#include "engine/app/Log.h"
#include "engine/storage/SaveState.h"
#include "engine/storage/Xxtea.h"

namespace {

constexpr const char* kCipherKey = "qmxf";
constexpr const char* kSaveKey = "7305";

nlohmann::json tableOf(const std::string& bytes) {
  return nlohmann::json{{"data", nlohmann::json::binary({bytes.begin(), bytes.end()})}};
}

void checkRecord(const std::optional<nlohmann::json>& loaded) {
  if (!loaded) return;
  auto record = progress::recordFromJson(*loaded);
  if (!record || record->size() < progress::kPairs) std::abort();
  for (const auto& pair : *record) {
    if (pair.starCount() < 0 || pair.starCount() > 5) std::abort();
  }
}

// A folder of its own for the whole run, so the service's file steps are fuzzed too.
const std::filesystem::path& scratchFolder() {
  static const std::filesystem::path folder = [] {
    char pattern[] = "/tmp/progress-fuzz-XXXXXX";
    return std::filesystem::path(mkdtemp(pattern));
  }();
  return folder;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const auto listener = progress::makeSaveListener(kCipherKey);
  static const bool quiet = (engine::setLogSink([](const std::string&) {}), true);
  (void)quiet;
  std::string bytes(reinterpret_cast<const char*>(data), size);

  checkRecord(listener("load", tableOf(bytes), std::nullopt));
  checkRecord(listener("load", tableOf(engine::xxtea::encipher(bytes, kCipherKey)), std::nullopt));

  std::ofstream(scratchFolder() / "data.txt", std::ios::binary | std::ios::trunc) << bytes;
  engine::SaveState service;
  service.open(listener, "data.txt", kSaveKey, scratchFolder());
  checkRecord(service.load());
  return 0;
}
