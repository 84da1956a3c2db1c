#pragma once
// SaveState: the save-state service. One table, kept in one file of the data folder, passed through a
// listener on its way in and out.
//  - open(listener, file name, key): once, before the first load or save; the name is a plain file name.
//  - load(): reads the file and returns what the listener makes of ("load", the stored table); the table has
//    one field "data", a byte string. When the file is missing, cannot be read, is larger than 64 KiB or is
//    not in this service's layout, the listener hears the failure as an error code first and load gives
//    nothing.
//  - A file that exists but yields nothing is copied beside itself as NAME.bad (one log line) before the next
//    save can replace it.
//  - save(table): writes what the listener makes of ("save", table), whose field "data" must be a byte
//    string. The file is replaced atomically: a temporary file in the same folder, flushed to disk, renamed
//    over the old one, so it holds the old table or the new one whatever moment the process dies. A failed
//    write leaves the old file and reaches the listener as an error code.
//  - The layout: an 8-byte tag naming the format and derived from the key, the byte count of "data" as a
//    32-bit little-endian word, the bytes. A file written under another key does not load.
//  - Neither the key nor the stored bytes are ever logged.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace engine {

enum class SaveError : int { NoFile = 1, ReadFailed = 2, BadLayout = 3, WriteFailed = 4, BadTable = 5 };

// Called with the event name ("load" or "save"), the table, and the error code when the service reports a
// failure (then the table is empty). Returns the record (on load), the table to store (on save), or nothing.
using SaveListener = std::function<std::optional<nlohmann::json>(
    const std::string& event, const nlohmann::json& table, std::optional<int> errorCode)>;

inline constexpr std::size_t kMaxSaveFileBytes = 64 * 1024;

// The file's own layout, apart from any file: the bytes of "data" framed under the key, and back.
std::string frameSaveData(std::string_view data, std::string_view key);
std::optional<std::string> unframeSaveData(std::string_view file, std::string_view key);

class SaveState {
 public:
  void open(SaveListener listener, const std::string& fileName, std::string key,
            std::filesystem::path folder);
  std::optional<nlohmann::json> load();
  void save(const nlohmann::json& table);

  std::filesystem::path path() const { return folder_ / fileName_; }

 private:
  std::optional<nlohmann::json> fail(const std::string& event, SaveError error);
  std::optional<std::string> readData(SaveError& error) const;
  void keepUnreadable();
  bool writeAtomically(const std::string& bytes);

  SaveListener listener_;
  std::string fileName_;
  std::string key_;
  std::filesystem::path folder_;
};

}  // namespace engine
