#include "Hash.h"

#include <cstdio>
#include <fstream>
#include <stdexcept>
#include <vector>

namespace resgen {

Hasher& Hasher::add(std::string_view bytes) {
  for (unsigned char c : bytes) {
    a_ = (a_ ^ c) * 0x100000001b3ull;
    b_ = (b_ ^ (c + 0x5bu)) * 0x100000001b3ull;
    b_ ^= b_ >> 29;
  }
  return *this;
}

Hasher& Hasher::field(std::string_view bytes) {
  add(std::to_string(bytes.size()));
  add(":");
  return add(bytes);
}

Hasher& Hasher::fileBytes(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) throw std::runtime_error("cannot read " + file.string());
  std::vector<char> buffer(1 << 16);
  while (in) {
    in.read(buffer.data(), static_cast<std::streamsize>(buffer.size()));
    add(std::string_view(buffer.data(), static_cast<size_t>(in.gcount())));
  }
  return *this;
}

std::string Hasher::hex() const {
  char out[33];
  std::snprintf(out, sizeof out, "%016llx%016llx", static_cast<unsigned long long>(a_),
                static_cast<unsigned long long>(b_));
  return out;
}

std::string hashOf(std::string_view bytes) { return Hasher().add(bytes).hex(); }

}  // namespace resgen
