#pragma once
// XXTEA (Corrected Block TEA, Wheeler and Needham 1998): a block cipher over any number (two or more) of
// 32-bit words under a 128-bit key.
//  - encryptWords and decryptWords are the published algorithm and agree with its published test vectors
//    (bytes read as little-endian words).
//  - encipher and decipher work on byte strings under a key string: the key's bytes, zero bytes up to 16 (a
//    longer key is cut at 16), read as four little-endian words. The plain bytes travel with their length:
//    the bytes, zero bytes to a whole word, then the byte count as a little-endian word, at least two words
//    in all.
//  - decipher gives nothing for input that is not whole words, is shorter than 8 bytes, or whose carried
//    length or padding does not fit; a wrong key is caught that way almost always (not always: this is
//    obfuscation, not a check of integrity).

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace engine::xxtea {

using Key = std::array<std::uint32_t, 4>;

void encryptWords(std::span<std::uint32_t> words, const Key& key);
void decryptWords(std::span<std::uint32_t> words, const Key& key);

Key widenKey(std::string_view key);

std::string encipher(std::string_view plain, std::string_view key);
std::optional<std::string> decipher(std::string_view cipher, std::string_view key);

}  // namespace engine::xxtea
