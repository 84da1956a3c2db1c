#pragma once
// ChannelPool: which sound holds which of a mixer's channels, so that an audio backend holds a bounded set
// of sounds. Both backends use it, so the headless one releases exactly the sounds the real one releases.
//  - A sound holds its channel from its start until it ends, is stopped or is released; a paused sound keeps
//    its channel (and the backend its decoded sound), so it can go on from where it stopped.
//  - A new sound takes a free channel. When none is free it takes the channel of the sound paused longest
//    ago, which is released: the backend frees what that sound held, and its handle behaves as ended.
//  - A channel whose sound is playing is never taken. When every channel plays, one more channel is added
//    (and stays): that many sounds at once is a burst of short effects, and cutting one short, or refusing a
//    voice that a child asked for, would be heard, while an added channel costs next to nothing.
//  - Music plays apart from these channels.

#include <cstdint>
#include <map>
#include <optional>
#include <vector>

namespace engine {

class ChannelPool {
 public:
  // Far more than this game ever plays at once, few enough that paused voices hold little memory.
  static constexpr int kChannels = 16;

  struct Claim {
    int channel = -1;
    std::uint64_t released = 0;  // the paused sound that gave up the channel; 0 when the channel was free
  };

  explicit ChannelPool(int channels = kChannels) : holders_(static_cast<size_t>(channels)) {}

  // Gives the sound `id` a channel (see the promises above for which).
  Claim claim(std::uint64_t id);
  void pause(std::uint64_t id);
  void resume(std::uint64_t id);
  // The sound ended, was stopped or was released: its channel is free.
  void free(std::uint64_t id);

  std::optional<int> channelOf(std::uint64_t id) const;
  int channels() const { return static_cast<int>(holders_.size()); }
  // How many channels a sound holds, playing or paused.
  int held() const { return static_cast<int>(channelOf_.size()); }

 private:
  struct Holder {
    std::uint64_t id = 0;        // 0: the channel is free
    std::uint64_t pausedAt = 0;  // when its sound was paused, on the pool's own count; 0 while it plays
  };

  std::optional<int> freeChannel() const;
  std::optional<int> longestPaused() const;
  Claim give(int channel, std::uint64_t id);

  std::vector<Holder> holders_;
  std::map<std::uint64_t, int> channelOf_;
  std::uint64_t pauses_ = 0;
};

}  // namespace engine
