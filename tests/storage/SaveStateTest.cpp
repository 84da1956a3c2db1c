// The save-state service: failures reach the listener as error codes, unreadable files are kept aside, and a
// save replaces the file atomically, whatever moment the process dies.

#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <random>
#include <thread>

#include "engine/app/Log.h"
#include "engine/storage/SaveState.h"

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

std::string readAll(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void writeAll(const fs::path& p, const std::string& bytes) { std::ofstream(p, std::ios::binary) << bytes; }

json bytesTable(const std::string& bytes) {
  return json{{"data", json::binary({bytes.begin(), bytes.end()})}};
}

std::string dataOf(const json& table) {
  const auto& bin = table.at("data").get_binary();
  return {bin.begin(), bin.end()};
}

class SaveStateTest : public ::testing::Test {
 protected:
  SaveStateTest() {
    char pattern[] = "/tmp/savestate-XXXXXX";
    folder = mkdtemp(pattern);
    engine::setLogSink([this](const std::string& line) { logs.push_back(line); });
    openService("4711");
  }
  ~SaveStateTest() override {
    engine::setLogSink(nullptr);
    fs::remove_all(folder);
  }

  // A listener that stores the "data" it is given and gives back what it loads, unless told to refuse.
  void openService(const std::string& key) {
    service.open(
        [this](const std::string& event, const json& table, std::optional<int> error) -> std::optional<json> {
          if (error) {
            errors.push_back(*error);
            return std::nullopt;
          }
          if (event == "load" && refuseLoad) return std::nullopt;
          return table;
        },
        "data.txt", key, folder);
  }

  fs::path file() const { return folder / "data.txt"; }
  fs::path backup() const { return folder / "data.txt.bad"; }

  fs::path folder;
  engine::SaveState service;
  std::vector<int> errors;
  std::vector<std::string> logs;
  bool refuseLoad = false;
};

TEST_F(SaveStateTest, AMissingFileIsAFailureThatLoadsNothing) {
  EXPECT_FALSE(service.load());
  EXPECT_EQ(errors, std::vector<int>{static_cast<int>(engine::SaveError::NoFile)});
  EXPECT_FALSE(fs::exists(backup()));
}

TEST_F(SaveStateTest, GivesBackEveryByteItStored) {
  std::string all;
  for (int round = 0; round < 3; ++round) {
    for (int b = 0; b < 256; ++b) all.push_back(static_cast<char>(b));
  }
  service.save(bytesTable(all));
  auto loaded = service.load();
  ASSERT_TRUE(loaded);
  EXPECT_EQ(dataOf(*loaded), all);
  EXPECT_TRUE(errors.empty());
  EXPECT_FALSE(fs::exists(folder / "data.txt.tmp"));
}

TEST_F(SaveStateTest, NeverLogsTheKeyOrTheStoredBytes) {
  service.save(bytesTable("secret-bytes"));
  writeAll(file(), "garbage");
  service.load();
  for (const auto& line : logs) {
    EXPECT_EQ(line.find("4711"), std::string::npos) << line;
    EXPECT_EQ(line.find("secret"), std::string::npos) << line;
  }
}

struct BadFile {
  const char* name;
  std::function<std::string(const std::string& good)> bytes;  // from a good file of the same service
  engine::SaveError error;
};

class SaveStateBadFile : public SaveStateTest, public ::testing::WithParamInterface<BadFile> {};

TEST_P(SaveStateBadFile, LoadsNothingReportsTheFailureAndKeepsTheBytesAside) {
  service.save(bytesTable("record"));
  std::string bad = GetParam().bytes(readAll(file()));
  writeAll(file(), bad);
  EXPECT_FALSE(service.load());
  EXPECT_EQ(errors, std::vector<int>{static_cast<int>(GetParam().error)});
  EXPECT_EQ(readAll(backup()), bad);
  EXPECT_EQ(logs, std::vector<std::string>{"kept the unreadable data.txt as data.txt.bad"});
}

INSTANTIATE_TEST_SUITE_P(
    SaveState, SaveStateBadFile,
    ::testing::Values(
        BadFile{"Empty", [](const std::string&) { return std::string(); }, engine::SaveError::BadLayout},
        BadFile{"Truncated", [](const std::string& g) { return g.substr(0, g.size() - 1); },
                engine::SaveError::BadLayout},
        BadFile{"Longer", [](const std::string& g) { return g + "x"; }, engine::SaveError::BadLayout},
        BadFile{"OtherFormat", [](const std::string&) { return std::string("[[true,0]]"); },
                engine::SaveError::BadLayout},
        BadFile{"Huge", [](const std::string& g) { return g + std::string(engine::kMaxSaveFileBytes, 'x'); },
                engine::SaveError::BadLayout}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SaveStateTest, AFileSavedUnderAnotherKeyDoesNotLoad) {
  service.save(bytesTable("record"));
  openService("4712");
  EXPECT_FALSE(service.load());
  EXPECT_EQ(errors, std::vector<int>{static_cast<int>(engine::SaveError::BadLayout)});
  EXPECT_TRUE(fs::exists(backup()));
}

TEST_F(SaveStateTest, AFileTheListenerCannotReadIsKeptAsideWithoutAnErrorCode) {
  service.save(bytesTable("record"));
  std::string good = readAll(file());
  refuseLoad = true;
  EXPECT_FALSE(service.load());
  EXPECT_TRUE(errors.empty());
  EXPECT_EQ(readAll(backup()), good);
}

TEST_F(SaveStateTest, AFailedWriteKeepsTheOldFileAndReportsTheFailure) {
  service.save(bytesTable("old"));
  fs::create_directory(folder / "data.txt.tmp");  // the temporary file cannot be made
  service.save(bytesTable("new"));
  EXPECT_EQ(errors, std::vector<int>{static_cast<int>(engine::SaveError::WriteFailed)});
  fs::remove(folder / "data.txt.tmp");
  EXPECT_EQ(dataOf(*service.load()), "old");
}

TEST_F(SaveStateTest, ATableWithoutByteDataIsNotStored) {
  service.save(bytesTable("old"));
  service.save(json{{"other", 1}});
  EXPECT_EQ(errors, std::vector<int>{static_cast<int>(engine::SaveError::BadTable)});
  EXPECT_EQ(dataOf(*service.load()), "old");
}

TEST_F(SaveStateTest, AFolderThatIsAFileFailsEveryLoadAndSaveAndLeavesTheFileAlone) {
  for (fs::path place : {folder / "taken", folder / "taken/below"}) {
    writeAll(folder / "taken", "not a folder");
    errors.clear();
    service.open(
        [this](const std::string&, const json& table, std::optional<int> error) -> std::optional<json> {
          if (error) errors.push_back(*error);
          return error ? std::nullopt : std::optional<json>(table);
        },
        "data.txt", "4711", place);
    EXPECT_FALSE(service.load());
    service.save(bytesTable("record"));
    service.save(bytesTable("record"));
    using E = engine::SaveError;
    EXPECT_EQ(errors, (std::vector<int>{int(E::NoFile), int(E::WriteFailed), int(E::WriteFailed)})) << place;
    EXPECT_EQ(readAll(folder / "taken"), "not a folder");
    EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator()), 1) << place;
  }
}

TEST_F(SaveStateTest, MakesTheDataFolderWhenItIsMissing) {
  folder /= "not/yet";
  openService("4711");
  service.save(bytesTable("x"));
  EXPECT_TRUE(fs::exists(file()));
}

TEST(SaveStateOpen, RefusesAFileNameThatNamesAFolder) {
  engine::SaveState service;
  for (const char* name : {"../data.txt", "sub/data.txt", "..", ""}) {
    EXPECT_THROW(service.open(nullptr, name, "1", "/tmp"), std::runtime_error) << name;
  }
}

// Kills a child that saves in a loop, at random moments, and checks that the file always holds one whole
// record: the one before or the one after.
TEST_F(SaveStateTest, AKillAtAnyMomentOfASaveLeavesTheOldOrTheNewRecord) {
  const std::string a(20000, 'a'), b(30000, 'b');
  service.save(bytesTable(a));
  std::mt19937 random(12345);
  for (int kill = 0; kill < 200; ++kill) {
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      for (int i = 0;; ++i) service.save(bytesTable(i % 2 ? a : b));
    }
    std::this_thread::sleep_for(std::chrono::microseconds(random() % 3000));
    ::kill(child, SIGKILL);
    waitpid(child, nullptr, 0);
    auto loaded = service.load();
    ASSERT_TRUE(loaded) << "after kill " << kill;
    std::string data = dataOf(*loaded);
    ASSERT_TRUE(data == a || data == b) << "after kill " << kill;
  }
}

}  // namespace
