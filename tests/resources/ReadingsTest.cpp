// Readings of spoken Chinese: their form, their fit to their texts, how espeak-ng's phonemes are heard, and
// the build check that fails a prompt whose reading espeak-ng does not say.
#include <unistd.h>

#include <gtest/gtest.h>

#include "Build.h"
#include "Files.h"
#include "Generators.h"
#include "Readings.h"

namespace resgen {
namespace {

const Voice kMandarin{"cmn-latn-pinyin", 140, 60};

std::vector<int> tonesOf(const std::vector<ReadSyllable>& syllables) {
  std::vector<int> tones;
  for (const ReadSyllable& s : syllables) tones.push_back(s.tone);
  return tones;
}

TEST(Readings, SyllablesCarryTheirTonesAndPunctuationEndsAClause) {
  std::vector<ReadSyllable> read = readingSyllables("xiǎo péng yǒu，shǔ yi shǔ nǚ lǜ？");
  // Tone 0 stands for the neutral tone: the unmarked "yi" is the fifth syllable and gives the 0.
  EXPECT_EQ(tonesOf(read), (std::vector<int>{3, 2, 3, 3, 0, 3, 3, 4}));
  EXPECT_EQ(read[0].pinyin, "xiǎo");
  EXPECT_EQ(read[0].toneless, "xiao");
  // Only the tone mark goes; the two dots belong to the vowel and stay, so "nǚ" becomes "nü".
  EXPECT_EQ(read[6].toneless, "nü");
  // The comma follows syllable 2 and the question mark syllable 7, while a mere blank follows
  // syllable 3.
  EXPECT_TRUE(read[2].endsClause);
  EXPECT_FALSE(read[3].endsClause);
  EXPECT_TRUE(read[7].endsClause);
}

TEST(Readings, RefuseWhatIsNotTonemarkedPinyin) {
  // In turn: tones as digits, a capital letter, two tone marks in one syllable, and a Chinese
  // character among the pinyin.
  for (const char* bad : {"xiao3 gou3", "Xiǎo gǒu", "xiǎó", "小 gǒu"}) {
    EXPECT_THROW(readingSyllables(bad), std::runtime_error) << bad;
  }
}

TEST(Readings, OneSyllableForEachCharacterAndDigitNoneForPunctuation) {
  // Four characters and one digit against five syllables; the comma and the question mark ask for
  // none.
  EXPECT_NO_THROW(requireReadingFits("第2个，好吗？", "dì èr gè，hǎo ma？"));
  EXPECT_NO_THROW(requireReadingFits("数一数", "shǔ yi shǔ"));
  EXPECT_THROW(requireReadingFits("第2个", "dì gè"), std::runtime_error);  // the digit is read too
  // Four syllables for three characters: too many is refused just as too few is.
  EXPECT_THROW(requireReadingFits("小朋友", "xiǎo péng yǒu ne"), std::runtime_error);
  EXPECT_THROW(requireReadingFits("小朋友", ""), std::runtime_error);
}

TEST(HeardSyllables, ContoursGiveTonesAndLevelContoursTheNeutralTone) {
  std::vector<HeardSyllable> heard =
      heardSyllables("S;j'Au21_| ph'@35N_| j'iou214_|\nt'a51n_| t@22_| n'A55_| ji44_|");
  ASSERT_EQ(heard.size(), 7u);
  std::vector<int> tones;
  for (const HeardSyllable& h : heard) tones.push_back(h.tone);
  // The digits after a vowel are its pitch contour: 21 and 214 give tone 3, 35 gives 2, 51 gives 4
  // and 55 gives 1, while the level 22 and 44 give 0.
  EXPECT_EQ(tones, (std::vector<int>{3, 2, 3, 4, 0, 1, 0}));
  // `sounds` drops the stress mark and the contour so that syllables can be compared without their
  // tone; `phonemes` keeps both.
  EXPECT_EQ(heard[1].sounds, "ph@N");
  EXPECT_EQ(heard[3].sounds, "tan");
  EXPECT_EQ(heard[3].phonemes, "t'a51n");
}

TEST(HeardSyllables, AWordOfTwoContoursIsTwoSyllables) {
  // "xíao" with its mark on the wrong vowel: espeak-ng says xí and a neutral ao.
  std::vector<HeardSyllable> heard = heardSyllables("S;i35Au33_| k'ou214_|");
  // The first group holds two contours, 35 and 33, and so counts as two syllables; "k'ou214" is
  // the third.
  ASSERT_EQ(heard.size(), 3u);
  EXPECT_EQ(heard[0].sounds, "S;i");
  EXPECT_EQ(heard[1].sounds, "Au");
  EXPECT_EQ(heard[1].tone, 0);
}

struct SaidCase {
  const char* what;
  const char* text;
  const char* reading;
  const char* spoken;
  const char* fault;  // a part of the message, or nullptr when espeak-ng says the reading
};

class SaidAsRead : public testing::TestWithParam<SaidCase> {};

// One body serves both outcomes: a case with no fault must return normally, and a case with a
// fault must throw a message that contains it.
TEST_P(SaidAsRead, FailsWhereEspeakSaysAnythingButTheReading) {
  const SaidCase& c = GetParam();
  std::filesystem::path scratch =
      std::filesystem::temp_directory_path() / ("readings-" + std::to_string(getpid()));
  std::filesystem::create_directories(scratch);
  try {
    requireSaidAsRead(c.text, c.reading, c.spoken, kMandarin, scratch);
    // Reached only when nothing was thrown, so a case that expects a fault fails here.
    EXPECT_EQ(c.fault, nullptr) << c.what << ": passed";
  } catch (const std::runtime_error& error) {
    ASSERT_NE(c.fault, nullptr) << c.what << ": " << error.what();
    EXPECT_NE(std::string(error.what()).find(c.fault), std::string::npos) << error.what();
  }
  std::filesystem::remove_all(scratch);
}

// The third column is what espeak-ng is given to say. With the characters it picks its own
// reading, 数 as tone 4 where tone 3 is wanted; with the pinyin it mostly follows the reading, and
// the last two cases show where it does not. Tests are named by index because GoogleTest names
// cannot hold blanks or Chinese text.
INSTANTIATE_TEST_SUITE_P(
    Cases, SaidAsRead,
    testing::Values(
        SaidCase{"the characters, read by espeak-ng", "数一数", "shǔ yi shǔ", "数一数",
                 "syllable 1 (数 shǔ): espeak-ng says s.'u51, tone 4 for tone 3"},
        SaidCase{"a character's other reading", "草地", "cǎo dì", "草地", "not the sounds of di"},
        SaidCase{"the reading itself", "数一数", "shǔ yi shǔ", "shǔ yi shǔ", nullptr},
        SaidCase{"third tones before third tones", "请你找出", "qǐng nǐ zhǎo chū", "qǐng nǐ zhǎo chū",
                 nullptr},
        SaidCase{"the tone change of 一 and of 不", "不一样", "bù yí yàng", "bù yí yàng", nullptr},
        SaidCase{"an unmarked syllable after a pause is not neutral", "好，吗", "hǎo，ma", "hǎo，ma",
                 "tone 1 for the neutral tone"},
        SaidCase{"a tone mark on the wrong vowel", "小狗", "xíao gǒu", "xíao gǒu", "3 syllables"}),
    [](const testing::TestParamInfo<SaidCase>& info) { return "Case" + std::to_string(info.index); });

// A content folder of its own holding one prompt table and its voice.
class PromptVoices : public testing::Test {
 protected:
  void SetUp() override {
    root = std::filesystem::temp_directory_path() / ("prompt-voices-" + std::to_string(getpid()));
    std::filesystem::remove_all(root);
    // Column 0 of a row is the key that fills the {key} of the output path, so the row "1-1"
    // becomes v/1-1.mp3.
    writeFileAtomically(
        root / "content/voices/prompts.json",
        R"({"voices": [{"from": "prompts.tsv", "path": "v/{key}.mp3", "voice": "cmn-latn-pinyin",
                             "textColumn": 1, "readingColumn": 2}]})");
  }
  void TearDown() override { std::filesystem::remove_all(root); }
  // Rewrites the whole table at each call. A row whose reading does not fit its text throws here,
  // while the jobs are collected and before anything is spoken.
  std::vector<Job> jobsFor(const std::string& rows) {
    writeFileAtomically(root / "content/prompts.tsv", "# key, prompt, reading\n" + rows);
    return collectVoiceJobs(Content{root / "content", "test"});
  }
  // The failures of running every job.
  std::vector<std::string> run(const std::vector<Job>& jobs) {
    // runJobs takes pointers into `jobs`, so that vector has to outlive the call.
    std::vector<const Job*> pending;
    for (const Job& job : jobs) pending.push_back(&job);
    std::vector<std::string> failures;
    // A job that went well gives an empty string, which is left out.
    for (const std::string& error : runJobs(pending, root / "res", root / "scratch", 2))
      if (!error.empty()) failures.push_back(error);
    return failures;
  }
  std::filesystem::path root;
};

TEST_F(PromptVoices, APromptWithoutAReadingOrWithTooFewSyllablesFailsTheBuild) {
  // The three rows have no reading column, an empty reading, and two syllables for three
  // characters.
  EXPECT_THROW(jobsFor("1-1\t数一数\n"), std::runtime_error);
  EXPECT_THROW(jobsFor("1-1\t数一数\t\n"), std::runtime_error);
  EXPECT_THROW(jobsFor("1-1\t数一数\tshǔ shǔ\n"), std::runtime_error);
}

TEST_F(PromptVoices, APromptEspeakDoesNotSayAsReadFailsAndTheOthersAreSpoken) {
  // The second row has the right number of syllables and gets through collection; its misplaced
  // tone mark shows only once espeak-ng's phonemes are compared. The first row must still be
  // spoken, so one bad prompt does not stop the others.
  std::vector<std::string> failures = run(jobsFor("1-1\t数一数\tshǔ yi shǔ\n1-2\t小狗\txíao gǒu\n"));
  ASSERT_EQ(failures.size(), 1u);
  EXPECT_NE(failures[0].find("v/1-2.mp3"), std::string::npos) << failures[0];
  EXPECT_TRUE(std::filesystem::exists(root / "res/v/1-1.mp3"));
  EXPECT_FALSE(std::filesystem::exists(root / "res/v/1-2.mp3"));
}

}  // namespace
}  // namespace resgen
