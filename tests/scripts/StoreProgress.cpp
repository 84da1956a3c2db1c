// Stores a progress record (a JSON file) in a data folder as the game stores it, for the scenario scripts.
//   store_progress FOLDER RECORD.json

#include <fstream>
#include <iostream>
#include <iterator>

#include "app/progress/SaveListener.h"
#include "config.h"
#include "engine/storage/SaveState.h"

int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "usage: store_progress FOLDER RECORD.json\n";
    return 2;
  }
  std::ifstream in(argv[2]);
  auto record = nlohmann::json::parse(std::string(std::istreambuf_iterator<char>(in), {}), nullptr, false);
  if (record.is_discarded()) {
    std::cerr << "store_progress: not JSON: " << argv[2] << "\n";
    return 2;
  }
  engine::SaveState service;
  service.open(progress::makeSaveListener(config::kCipherKey), config::kSaveFileName, config::kSaveKey,
               argv[1]);
  service.save(record);
  return 0;
}
