#pragma once
// Hash: a 128-bit content hash for up-to-date checks (two FNV-1a lanes). Not cryptographic: it only tells
// whether anything an output depends on has changed.

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

namespace resgen {

class Hasher {
 public:
  Hasher& add(std::string_view bytes);
  // Adds a string with its length, so ("ab","c") and ("a","bc") differ.
  Hasher& field(std::string_view bytes);
  Hasher& fileBytes(const std::filesystem::path& file);
  std::string hex() const;

 private:
  uint64_t a_ = 0xcbf29ce484222325ull;
  uint64_t b_ = 0x84222325cbf29ce4ull;
};

std::string hashOf(std::string_view bytes);

}  // namespace resgen
