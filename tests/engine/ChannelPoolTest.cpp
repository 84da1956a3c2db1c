// Which channel a new sound gets: a free one first, else the one of the sound paused longest ago (which is
// released), never one whose sound plays: then the pool grows.

#include <gtest/gtest.h>

#include "engine/audio/ChannelPool.h"

namespace {

using engine::ChannelPool;

TEST(ChannelPool, GivesFreeChannelsFirstAndAFreedChannelAgain) {
  ChannelPool pool(3);
  EXPECT_EQ(pool.claim(10).channel, 0);
  EXPECT_EQ(pool.claim(11).channel, 1);
  pool.pause(11);
  pool.free(10);
  ChannelPool::Claim next = pool.claim(12);
  EXPECT_EQ(next.channel, 0);
  EXPECT_EQ(next.released, 0u);
  EXPECT_EQ(pool.claim(13).channel, 2);
  EXPECT_EQ(pool.held(), 3);
}

struct FullPool {
  const char* name;
  // In this order, on the sounds 1 to 3 that hold the three channels: id pauses it, -id resumes it.
  std::vector<int> steps;
  std::uint64_t released;  // 0: none, the pool grows
};

class WhenEveryChannelIsTaken : public testing::TestWithParam<FullPool> {};

TEST_P(WhenEveryChannelIsTaken, TheSoundPausedLongestAgoGivesUpItsChannel) {
  ChannelPool pool(3);
  for (std::uint64_t id = 1; id <= 3; ++id) pool.claim(id);
  for (int step : GetParam().steps) {
    if (step > 0) pool.pause(static_cast<std::uint64_t>(step));
    if (step < 0) pool.resume(static_cast<std::uint64_t>(-step));
  }
  std::optional<int> releasedChannel =
      GetParam().released ? pool.channelOf(GetParam().released) : std::nullopt;

  ChannelPool::Claim claim = pool.claim(4);
  EXPECT_EQ(claim.released, GetParam().released);
  if (GetParam().released) {
    EXPECT_EQ(claim.channel, releasedChannel);
    EXPECT_EQ(pool.channels(), 3);
    EXPECT_FALSE(pool.channelOf(GetParam().released));
  } else {
    EXPECT_EQ(claim.channel, 3);
    EXPECT_EQ(pool.channels(), 4);
  }
  EXPECT_EQ(pool.channelOf(4), claim.channel);
}

INSTANTIATE_TEST_SUITE_P(ChannelPool, WhenEveryChannelIsTaken,
                         testing::Values(FullPool{"OnePaused", {2}, 2},
                                         FullPool{"OldestOfThree", {3, 1, 2}, 3},
                                         FullPool{"PausedAgainKeepsItsFirstPause", {1, 2, 1}, 1},
                                         FullPool{"ResumedPlaysAgain", {1, 2, -1}, 2},
                                         FullPool{"PausedAfterAResumeCountsFromThen", {1, 2, -1, 1}, 2},
                                         FullPool{"AllPlaying", {}, 0},
                                         FullPool{"AllResumed", {1, 2, -1, -2}, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ChannelPool, AChannelAddedWhileEveryOnePlayedStaysForLaterSounds) {
  ChannelPool pool(1);
  pool.claim(1);
  pool.claim(2);
  pool.free(1);
  pool.free(2);
  EXPECT_EQ(pool.channels(), 2);
  EXPECT_EQ(pool.held(), 0);
}

}  // namespace
