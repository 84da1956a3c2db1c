#include "engine/storage/Xxtea.h"

#include <vector>

namespace engine::xxtea {

namespace {

constexpr std::uint32_t kDelta = 0x9e3779b9;

std::uint32_t mix(std::uint32_t y, std::uint32_t z, std::uint32_t sum, std::size_t p, std::uint32_t e,
                  const Key& key) {
  return (((z >> 5) ^ (y << 2)) + ((y >> 3) ^ (z << 4))) ^ ((sum ^ y) + (key[(p & 3) ^ e] ^ z));
}

std::uint32_t rounds(std::size_t n) { return static_cast<std::uint32_t>(6 + 52 / n); }

std::uint32_t readWord(std::string_view bytes, std::size_t at) {
  std::uint32_t w = 0;
  for (std::size_t i = 0; i < 4; ++i)
    w |= std::uint32_t(static_cast<unsigned char>(bytes[at + i])) << (8 * i);
  return w;
}

void appendWord(std::string& out, std::uint32_t w) {
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<char>((w >> (8 * i)) & 0xff));
}

std::vector<std::uint32_t> toWords(std::string_view bytes) {
  std::vector<std::uint32_t> words(bytes.size() / 4);
  for (std::size_t i = 0; i < words.size(); ++i) words[i] = readWord(bytes, 4 * i);
  return words;
}

std::string toBytes(const std::vector<std::uint32_t>& words) {
  std::string out;
  out.reserve(words.size() * 4);
  for (std::uint32_t w : words) appendWord(out, w);
  return out;
}

}  // namespace

void encryptWords(std::span<std::uint32_t> v, const Key& key) {
  const std::size_t n = v.size();
  if (n < 2) return;
  std::uint32_t sum = 0, z = v[n - 1];
  for (std::uint32_t q = rounds(n); q > 0; --q) {
    sum += kDelta;
    std::uint32_t e = (sum >> 2) & 3;
    for (std::size_t p = 0; p < n; ++p) {
      std::uint32_t y = v[(p + 1) % n];
      z = v[p] += mix(y, z, sum, p, e, key);
    }
  }
}

void decryptWords(std::span<std::uint32_t> v, const Key& key) {
  const std::size_t n = v.size();
  if (n < 2) return;
  std::uint32_t sum = rounds(n) * kDelta, y = v[0];
  while (sum != 0) {
    std::uint32_t e = (sum >> 2) & 3;
    for (std::size_t p = n; p-- > 0;) {
      std::uint32_t z = v[(p + n - 1) % n];
      y = v[p] -= mix(y, z, sum, p, e, key);
    }
    sum -= kDelta;
  }
}

Key widenKey(std::string_view key) {
  std::string bytes(key.substr(0, 16));
  bytes.resize(16, '\0');
  return {readWord(bytes, 0), readWord(bytes, 4), readWord(bytes, 8), readWord(bytes, 12)};
}

std::string encipher(std::string_view plain, std::string_view key) {
  std::string block(plain);
  block.resize((plain.size() + 3) / 4 * 4, '\0');
  if (block.size() < 4) block.resize(4, '\0');  // at least one word before the length
  appendWord(block, static_cast<std::uint32_t>(plain.size()));
  auto words = toWords(block);
  encryptWords(words, widenKey(key));
  return toBytes(words);
}

std::optional<std::string> decipher(std::string_view cipher, std::string_view key) {
  if (cipher.size() < 8 || cipher.size() % 4 != 0) return std::nullopt;
  auto words = toWords(cipher);
  decryptWords(words, widenKey(key));
  std::string block = toBytes(words);
  std::size_t room = block.size() - 4;
  std::size_t length = readWord(block, room);
  // The length must need exactly the words before it (one word for a text of up to four bytes).
  std::size_t needed = std::max<std::size_t>(4, (length + 3) / 4 * 4);
  if (length > room || needed != room) return std::nullopt;
  for (std::size_t i = length; i < room; ++i) {
    if (block[i] != '\0') return std::nullopt;
  }
  block.resize(length);
  return block;
}

}  // namespace engine::xxtea
