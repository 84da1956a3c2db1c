#include "app/progress/SaveListener.h"

#include "app/progress/RecordJson.h"
#include "engine/app/Log.h"
#include "engine/storage/Json.h"
#include "engine/storage/Xxtea.h"

namespace progress {

namespace {

// A record is nine short pairs; anything much deeper or longer is not one.
constexpr engine::JsonLimits kRecordLimits{.maxBytes = 16 * 1024, .maxDepth = 4};

std::optional<nlohmann::json> encipherRecord(const nlohmann::json& record, const std::string& key) {
  std::string cipher = engine::xxtea::encipher(record.dump(), key);
  return nlohmann::json{{"data", nlohmann::json::binary({cipher.begin(), cipher.end()})}};
}

std::optional<nlohmann::json> decipherRecord(const nlohmann::json& table, const std::string& key) {
  if (!table.is_object() || !table.contains("data") || !table.at("data").is_binary()) return std::nullopt;
  const auto& bytes = table.at("data").get_binary();
  auto text = engine::xxtea::decipher(std::string(bytes.begin(), bytes.end()), key);
  if (!text) return std::nullopt;
  auto record = engine::parseJson(*text, kRecordLimits);
  if (!record || !looksLikeRecord(*record)) return std::nullopt;
  return record;
}

}  // namespace

engine::SaveListener makeSaveListener(std::string cipherKey) {
  return [key = std::move(cipherKey)](const std::string& event, const nlohmann::json& table,
                                      std::optional<int> errorCode) -> std::optional<nlohmann::json> {
    if (errorCode) {
      engine::log("error code:", std::to_string(*errorCode));
      return std::nullopt;
    }
    if (event == "save") return encipherRecord(table, key);
    if (event == "load") return decipherRecord(table, key);
    return std::nullopt;
  };
}

}  // namespace progress
