#include "engine/storage/SaveState.h"

#include <fcntl.h>
#include <unistd.h>

#include <fstream>
#include <iterator>

#include "engine/app/ErrorBoundary.h"
#include "engine/app/Log.h"

namespace engine {

namespace {

constexpr std::string_view kFormat = "ZDS1";
constexpr std::size_t kHeaderBytes = 12;  // format, key mark, length

void appendWord(std::string& out, std::uint32_t w) {
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<char>((w >> (8 * i)) & 0xff));
}

std::uint32_t readWord(std::string_view bytes, std::size_t at) {
  std::uint32_t w = 0;
  for (std::size_t i = 0; i < 4; ++i)
    w |= std::uint32_t(static_cast<unsigned char>(bytes[at + i])) << (8 * i);
  return w;
}

// FNV-1a: the file carries a mark of its key, so a file of another key is refused before it is deciphered.
std::uint32_t keyMark(std::string_view key) {
  std::uint32_t h = 2166136261u;
  for (char c : key) {
    h ^= static_cast<unsigned char>(c);
    h *= 16777619u;
  }
  return h;
}

std::string formatTag(std::string_view key) {
  std::string tag(kFormat);
  appendWord(tag, keyMark(key));
  return tag;
}

bool writeAll(int fd, const std::string& bytes) {
  std::size_t done = 0;
  while (done < bytes.size()) {
    ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0) return false;
    done += static_cast<std::size_t>(n);
  }
  return true;
}

// Makes the rename itself durable.
void syncFolder(const std::filesystem::path& folder) {
  int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

bool isPlainFileName(const std::string& name) {
  return !name.empty() && name != "." && name != ".." && name.find_first_of("/\\") == std::string::npos;
}

std::optional<std::string> storedData(const nlohmann::json& table) {
  if (!table.is_object() || !table.contains("data")) return std::nullopt;
  const auto& data = table.at("data");
  if (data.is_binary()) return std::string(data.get_binary().begin(), data.get_binary().end());
  if (data.is_string()) return data.get<std::string>();
  return std::nullopt;
}

}  // namespace

std::string frameSaveData(std::string_view data, std::string_view key) {
  std::string file = formatTag(key);
  appendWord(file, static_cast<std::uint32_t>(data.size()));
  file.append(data);
  return file;
}

std::optional<std::string> unframeSaveData(std::string_view file, std::string_view key) {
  if (file.size() < kHeaderBytes || file.substr(0, 8) != formatTag(key)) return std::nullopt;
  if (readWord(file, 8) != file.size() - kHeaderBytes) return std::nullopt;
  return std::string(file.substr(kHeaderBytes));
}

void SaveState::open(SaveListener listener, const std::string& fileName, std::string key,
                     std::filesystem::path folder) {
  if (!isPlainFileName(fileName)) throw Error("a save file name may not name a folder: " + fileName);
  listener_ = std::move(listener);
  fileName_ = fileName;
  key_ = std::move(key);
  folder_ = std::move(folder);
}

std::optional<nlohmann::json> SaveState::fail(const std::string& event, SaveError error) {
  listener_(event, nlohmann::json(), static_cast<int>(error));
  return std::nullopt;
}

std::optional<std::string> SaveState::readData(SaveError& error) const {
  std::error_code ec;
  auto size = std::filesystem::file_size(path(), ec);
  error = ec ? SaveError::ReadFailed : SaveError::BadLayout;
  if (ec || size > kMaxSaveFileBytes) return std::nullopt;
  std::ifstream in(path(), std::ios::binary);
  std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (!in.good() && !in.eof()) {
    error = SaveError::ReadFailed;
    return std::nullopt;
  }
  error = SaveError::BadLayout;
  return unframeSaveData(bytes, key_);
}

void SaveState::keepUnreadable() {
  std::error_code ec;
  auto backup = folder_ / (fileName_ + ".bad");
  std::filesystem::copy_file(path(), backup, std::filesystem::copy_options::overwrite_existing, ec);
  if (!ec) log("kept the unreadable " + fileName_ + " as " + fileName_ + ".bad");
}

std::optional<nlohmann::json> SaveState::load() {
  if (!listener_) return std::nullopt;
  std::error_code ec;
  if (!std::filesystem::exists(path(), ec)) return fail("load", SaveError::NoFile);
  SaveError error{};
  auto data = readData(error);
  if (!data) {
    fail("load", error);
    keepUnreadable();
    return std::nullopt;
  }
  nlohmann::json table = {{"data", nlohmann::json::binary({data->begin(), data->end()})}};
  auto record = listener_("load", table, std::nullopt);
  if (!record) keepUnreadable();
  return record;
}

void SaveState::save(const nlohmann::json& table) {
  if (!listener_) return;
  auto stored = listener_("save", table, std::nullopt);
  auto data = stored ? storedData(*stored) : std::nullopt;
  if (!data) {
    fail("save", SaveError::BadTable);
    return;
  }
  if (!writeAtomically(frameSaveData(*data, key_))) fail("save", SaveError::WriteFailed);
}

bool SaveState::writeAtomically(const std::string& bytes) {
  std::error_code ec;
  std::filesystem::create_directories(folder_, ec);
  auto target = path();
  auto temp = folder_ / (fileName_ + ".tmp");
  int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) return false;
  bool ok = writeAll(fd, bytes) && ::fsync(fd) == 0;
  ok = ::close(fd) == 0 && ok;
  ok = ok && ::rename(temp.c_str(), target.c_str()) == 0;
  if (!ok) {
    ::unlink(temp.c_str());
    return false;
  }
  syncFolder(folder_);
  return true;
}

}  // namespace engine
