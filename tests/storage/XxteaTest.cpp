// XXTEA: the published vectors, and the byte-string form with its key widening and length carriage.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/storage/Xxtea.h"

namespace {

using namespace engine::xxtea;

std::string fromHex(const std::string& hex) {
  std::string out;
  for (size_t i = 0; i + 1 < hex.size(); i += 2)
    out.push_back(static_cast<char>(std::stoi(hex.substr(i, 2), nullptr, 16)));
  return out;
}

std::vector<std::uint32_t> wordsOf(const std::string& bytes) {
  std::vector<std::uint32_t> words(bytes.size() / 4);
  for (size_t i = 0; i < words.size(); ++i) {
    for (int b = 0; b < 4; ++b)
      words[i] |= std::uint32_t(static_cast<unsigned char>(bytes[4 * i + b])) << (8 * b);
  }
  return words;
}

struct Vector {
  const char* key;
  const char* plain;
  const char* cipher;
};

class PublishedVector : public ::testing::TestWithParam<Vector> {};

// Bytes read as little-endian words, as the published XXTEA vectors give them.
TEST_P(PublishedVector, EnciphersAndDeciphersAsPublished) {
  const Vector& v = GetParam();
  std::string keyBytes = fromHex(v.key);
  auto keyWords = wordsOf(keyBytes);
  Key key{keyWords[0], keyWords[1], keyWords[2], keyWords[3]};
  auto words = wordsOf(fromHex(v.plain));
  encryptWords(words, key);
  EXPECT_EQ(words, wordsOf(fromHex(v.cipher)));
  decryptWords(words, key);
  EXPECT_EQ(words, wordsOf(fromHex(v.plain)));
}

INSTANTIATE_TEST_SUITE_P(
    Xxtea, PublishedVector,
    ::testing::Values(
        Vector{"00000000000000000000000000000000", "0000000000000000", "ab043705808c5d57"},
        Vector{"0102040810204080fffefcf8f0e0c080", "0000000000000000", "d1e78be2c746728a"},
        Vector{"9e3779b99b9773e9b979379e6b695156", "ffffffffffffffff", "67ed0ea8e8973fc5"},
        Vector{"0102040810204080fffefcf8f0e0c080", "fffefcf8f0e0c080", "8c3707c01c7fccc4"},
        Vector{"ffffffffffffffffffffffffffffffff", "157c13a850ba5e57306d7791", "b2601cefb078b772abccba6a"},
        Vector{"aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa", "0102040810204080fffefcf8f0e0c080",
               "c0a19f06ebb0d63925aa27f74cc6b2d0"},
        Vector{"0102040810204080fffefcf8f0e0c080", "157c13a850ba5e57306d77916fa2c37be1949616",
               "51f0ffeb46012a245e0c6c4fa097db27caec698d"},
        Vector{"9e3779b99b9773e9b979379e6b695156", "690342f45054a708c475c91db77761bc01b815fd2e4894d1",
               "759e5b212ee58be734d610248e1daa1c9d0647d428b4f95a"},
        Vector{"0102040810204080fffefcf8f0e0c080",
               "db9af3c96e36a30c643c6e97f4d75b7a4b51a40e9d8759e581e3c40b341b4436",
               "5ef1b6e010a2227ba337374b59beffc5263503054745fb513000641e2c7dd107"}));

TEST(XxteaKey, IsTheKeyBytesThenZeroBytesUpToSixteen) {
  EXPECT_EQ(widenKey("abcd"), (Key{0x64636261, 0, 0, 0}));
  EXPECT_EQ(widenKey(std::string("abcd\0\0", 6)), widenKey("abcd"));
  EXPECT_EQ(widenKey("0123456789abcdefXYZ"), widenKey("0123456789abcdef"));
}

TEST(XxteaText, CarriesTheLengthInTheLastWordAfterZeroPadding) {
  std::string cipher = encipher("hello", "qmxf");
  ASSERT_EQ(cipher.size(), 12u);  // two words of text, one of length
  auto words = wordsOf(cipher);
  decryptWords(words, widenKey("qmxf"));
  EXPECT_EQ(words, (std::vector<std::uint32_t>{0x6c6c6568, 0x0000006f, 5}));
  EXPECT_EQ(encipher("", "qmxf").size(), 8u);  // never fewer than two words
}

TEST(XxteaText, GivesEveryTextBackUnderItsKey) {
  std::string all;
  for (int b = 0; b < 256; ++b) all.push_back(static_cast<char>(b));
  for (size_t length : {0u, 1u, 3u, 4u, 5u, 8u, 9u, 100u, 256u}) {
    std::string plain = all.substr(0, length);
    EXPECT_EQ(decipher(encipher(plain, "qmxf"), "qmxf"), plain) << length;
  }
}

TEST(XxteaText, RefusesInputThatCannotBeACipherText) {
  std::string cipher = encipher(R"([[true,0],[false,0]])", "qmxf");
  EXPECT_FALSE(decipher(cipher, "abcd"));                               // another key
  EXPECT_FALSE(decipher(cipher.substr(0, cipher.size() - 1), "qmxf"));  // not whole words
  EXPECT_FALSE(decipher(cipher.substr(0, 4), "qmxf"));                  // shorter than two words
  EXPECT_FALSE(decipher(cipher.substr(0, cipher.size() - 4), "qmxf"));  // a word lost
  EXPECT_FALSE(decipher(std::string(cipher.size(), '\0'), "qmxf"));
}

TEST(XxteaText, RefusesACarriedLengthThatDoesNotFitItsWords) {
  Key key = widenKey("qmxf");
  auto encrypt = [&](std::vector<std::uint32_t> words) {
    encryptWords(words, key);
    std::string out;
    for (auto w : words) out.append(reinterpret_cast<const char*>(&w), 4);  // little-endian machine
    return out;
  };
  EXPECT_TRUE(decipher(encrypt({0x64636261, 4}), "qmxf"));
  EXPECT_FALSE(decipher(encrypt({0x64636261, 5}), "qmxf"));     // longer than the room
  EXPECT_FALSE(decipher(encrypt({0x64636261, 0, 4}), "qmxf"));  // a whole padding word too many
  EXPECT_FALSE(decipher(encrypt({0x00636261, 2}), "qmxf"));     // padding that is not zero
  EXPECT_FALSE(decipher(encrypt({0, 0, 0xffffffff}), "qmxf"));
}

}  // namespace
