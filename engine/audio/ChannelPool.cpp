#include "engine/audio/ChannelPool.h"

namespace engine {

ChannelPool::Claim ChannelPool::claim(std::uint64_t id) {
  if (auto channel = freeChannel()) return give(*channel, id);
  if (auto channel = longestPaused()) return give(*channel, id);
  holders_.emplace_back();  // every channel plays: add one rather than cut a sound short
  return give(channels() - 1, id);
}

ChannelPool::Claim ChannelPool::give(int channel, std::uint64_t id) {
  Holder& holder = holders_[static_cast<size_t>(channel)];
  Claim claim{channel, holder.id};
  if (holder.id) channelOf_.erase(holder.id);
  holder = Holder{id, 0};
  channelOf_[id] = channel;
  return claim;
}

std::optional<int> ChannelPool::freeChannel() const {
  for (size_t ch = 0; ch < holders_.size(); ++ch) {
    if (!holders_[ch].id) return static_cast<int>(ch);
  }
  return std::nullopt;
}

std::optional<int> ChannelPool::longestPaused() const {
  std::optional<int> oldest;
  for (size_t ch = 0; ch < holders_.size(); ++ch) {
    std::uint64_t at = holders_[ch].pausedAt;
    if (at && (!oldest || at < holders_[static_cast<size_t>(*oldest)].pausedAt))
      oldest = static_cast<int>(ch);
  }
  return oldest;
}

void ChannelPool::pause(std::uint64_t id) {
  auto channel = channelOf(id);
  if (channel && !holders_[static_cast<size_t>(*channel)].pausedAt)
    holders_[static_cast<size_t>(*channel)].pausedAt = ++pauses_;
}

void ChannelPool::resume(std::uint64_t id) {
  if (auto channel = channelOf(id)) holders_[static_cast<size_t>(*channel)].pausedAt = 0;
}

void ChannelPool::free(std::uint64_t id) {
  auto channel = channelOf(id);
  if (!channel) return;
  holders_[static_cast<size_t>(*channel)] = Holder{};
  channelOf_.erase(id);
}

std::optional<int> ChannelPool::channelOf(std::uint64_t id) const {
  auto it = channelOf_.find(id);
  if (it == channelOf_.end()) return std::nullopt;
  return it->second;
}

}  // namespace engine
