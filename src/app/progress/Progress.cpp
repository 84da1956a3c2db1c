#include "app/progress/Progress.h"

#include "app/progress/RecordJson.h"
#include "app/progress/SaveListener.h"
#include "config.h"
#include "engine/app/Log.h"
#include "engine/files/DataFolder.h"

namespace progress {

namespace {
engine::SaveState& service() {
  static engine::SaveState state;
  return state;
}
}  // namespace

void openProgressFile() {
  service().open(makeSaveListener(config::kCipherKey), config::kSaveFileName, config::kSaveKey,
                 engine::dataFolder());
}

bool loadProgress() {
  auto loaded = service().load();
  auto record = loaded ? recordFromJson(*loaded) : std::nullopt;
  engine::log("load result:", record ? recordToJson(*record).dump() : "false");
  if (record) {
    engine::log("有数据");
    config::game_xint = std::move(*record);
    return true;
  }
  engine::log("无数据");
  saveProgress();
  return false;
}

void saveProgress() { service().save(recordToJson(config::game_xint)); }

}  // namespace progress
