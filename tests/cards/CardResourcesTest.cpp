// The card module of the resource build: voices and picture sounds made from the card rows.
#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>

#include "Build.h"
#include "CardRows.h"
#include "Files.h"
#include "Generators.h"

namespace resgen {
namespace {

// A content folder with only the card tables the sound module reads.
class CardSounds : public testing::Test {
 protected:
  CardSounds() : root_(std::filesystem::temp_directory_path() / ("card-sounds-" + std::to_string(getpid()))) {
    std::filesystem::remove_all(root_);
    std::filesystem::create_directories(root_ / "content/cards");
    write("cards/extra-sounds.tsv", "9-9\tcall:mōu mōu\n");
    write("cards/instruments.json",
          R"({"bell": ["synth", "0.3", "sine", "880", "fade", "h", "0", "0.3", "0.2"]})");
  }
  ~CardSounds() override { std::filesystem::remove_all(root_); }

  void write(const std::string& file, const std::string& text) {
    std::ofstream(root_ / "content" / file) << text;
  }
  Content content() const { return {root_ / "content", "test"}; }
  std::string built(const std::string& path) const { return readFile(root_ / "out" / path); }

  // Runs every card sound job; returns the failures.
  std::vector<std::string> buildSounds() {
    std::vector<Job> jobs = collectCardSoundJobs(content());
    std::vector<const Job*> all;
    for (const Job& job : jobs) all.push_back(&job);
    std::vector<std::string> failures;
    for (const std::string& message : runJobs(all, root_ / "out", root_ / "scratch", 4)) {
      if (!message.empty()) failures.push_back(message);
    }
    return failures;
  }

  std::filesystem::path root_;
};

TEST_F(CardSounds, AWordThatEspeakMisreadsIsSpokenFromItsPinyin) {
  // espeak-ng reads 茄 as jiā; the card says qié. The voice is the pinyin's, whatever the characters.
  write("cards/cards.tsv",
        "1\t1-1\t茄子\tqié zi\teggplant\t🍆\tword\n"
        "2\t1-2\t猫狗\tqié zi\teggplant\t🍆\tword\n"
        "3\t1-3\t茄子\tjiā zi\teggplant\t🍆\tnote:bell\n");
  ASSERT_EQ(buildSounds(), std::vector<std::string>{});
  EXPECT_EQ(built("studio/Chinese_sound/1-1.mp3"), built("studio/Chinese_sound/1-2.mp3"));
  EXPECT_NE(built("studio/Chinese_sound/1-1.mp3"), built("studio/Chinese_sound/1-3.mp3"));
  EXPECT_EQ(built("studio/animal_sound/1-1.mp3"), built("studio/Chinese_sound/1-1.mp3"));    // the word again
  EXPECT_NE(built("studio/pingying_sound/1-1.mp3"), built("studio/Chinese_sound/1-1.mp3"));  // slower
  for (const char* made :
       {"studio/english_sound/1-1.mp3", "studio/animal_sound/1-3.mp3", "studio/animal_sound/9-9.mp3"}) {
    EXPECT_TRUE(std::filesystem::is_regular_file(root_ / "out" / made)) << made;
  }
}

TEST_F(CardSounds, RefusesASoundItCannotMake) {
  for (const char* sound : {"note:harp", "honk", "call"}) {
    write("cards/cards.tsv", std::string("1\t1-1\t狗\tgǒu\tdog\t🐕\t") + sound + "\n");
    EXPECT_THROW(collectCardSoundJobs(content()), std::runtime_error) << sound;
  }
}

// Each table breaks one rule of the card rows; the row that breaks it is named.
struct BadRows {
  const char* rows;
  const char* why;
};

class CardRowsRefuse : public CardSounds, public testing::WithParamInterface<BadRows> {};

TEST_P(CardRowsRefuse, ARowThatBreaksARuleNamingTheRow) {
  write("cards/cards.tsv", std::string("1\t1-1\t狗\tgǒu\tdog\t🐕\tword\n") + GetParam().rows);
  try {
    readCardRows(content());
    ADD_FAILURE() << "accepted";
  } catch (const std::runtime_error& error) {
    EXPECT_NE(std::string(error.what()).find(GetParam().why), std::string::npos) << error.what();
    const std::string row = GetParam().rows;
    EXPECT_NE(std::string(error.what()).find(row.substr(0, row.size() - 1)), std::string::npos)
        << error.what();
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cards, CardRowsRefuse,
    testing::Values(BadRows{"2\t1-3\t猫\tmāo\tcat\t🐈\tword\n", "expected card 1-2"},
                    BadRows{"2\t3-1\t猫\tmāo\tcat\t🐈\tword\n", "categories come in order"},
                    BadRows{"3\t1-2\t猫\tmāo\tcat\t🐈\tword\n", "one after another"},
                    BadRows{"2\t1/2\t猫\tmāo\tcat\t🐈\tword\n", "category-card"},
                    BadRows{"2\t1-2\t猫a\tmāo\tcat\t🐈\tword\n", "Latin letters"},
                    BadRows{"2\t1-2\t猫\tmāo \tcat\t🐈\tword\n", "bad pinyin"},
                    BadRows{"2\t1-2\t猫\tmāo\tCat\t🐈\tword\n", "lower case"},
                    BadRows{"2\t1-2\t猫\tmāo\tblack  cat\t🐈\tword\n", "bad English word"}));

TEST_F(CardSounds, CategoriesComeNumberedFromOne) {
  write("cards/categories.tsv", "1\tanimal\t动物\tAnimals\torange\t8\n3\tbird\t鸟类\tBirds\tblue\t46\n");
  EXPECT_THROW(readCardCategories(content()), std::runtime_error);
}

}  // namespace
}  // namespace resgen
