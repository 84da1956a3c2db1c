#include "Audio.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <sstream>
#include <stdexcept>

#include "Files.h"
#include "Job.h"
#include "Process.h"

namespace resgen {

namespace {

constexpr double kMinimumRms = 0.01;
constexpr double kMinimumPeak = 0.05;
constexpr double kFullScale = 0.999;

double statValue(const std::string& report, const std::string& label) {
  auto at = report.find(label);
  if (at == std::string::npos) throw std::runtime_error("sox stat gave no \"" + label + "\"");
  return std::stod(report.substr(report.find(':', at) + 1));
}

Level levelFrom(Command command) {
  command.push_back("stat");
  RunResult result = runCommand(command);
  requireSuccess(command, result);
  return {statValue(result.output, "RMS     amplitude"), statValue(result.output, "Maximum amplitude"),
          statValue(result.output, "Length (seconds)")};
}

// The gain that brings `level` to `levelDb`, or less where its peak would pass the ceiling.
double gainTo(double levelDb, const Level& level) {
  return std::min(levelDb - decibels(level.rms), kPeakCeilingDb - decibels(level.peak));
}

void requireUnclipped(const std::filesystem::path& sound, const std::string& name) {
  Level level = measureLevel(sound);
  if (level.peak >= kFullScale) throw std::runtime_error(name + " clips (peak " + decimal(level.peak) + ")");
}

}  // namespace

void encodeAtLevel(const std::filesystem::path& wav, const std::filesystem::path& target,
                   const Finish& finish, const std::filesystem::path& scratch, const std::string& name) {
  requireAudible(wav, name);
  std::filesystem::path temporary = scratch / ("encoded" + target.extension().string());
  bool mp3 = target.extension() == ".mp3";
  std::filesystem::path levelled = mp3 ? scratch / "levelled.wav" : temporary;
  std::string gain = decimal(gainTo(finish.levelDb, measureSoundingLevel(wav)));
  Command level{"sox", "-R", "-D", wav.string(), "-b", "16", levelled.string(), "gain", gain};
  requireSuccess(level, runCommand(level));
  if (mp3) {
    Command lame{
        "lame", "--quiet", "-b", std::to_string(finish.bitrate), levelled.string(), temporary.string()};
    requireSuccess(lame, runCommand(lame));
  }
  requireAudible(temporary, name);
  requireUnclipped(temporary, name);
  moveIntoPlace(temporary, target);
}

Level measureLevel(const std::filesystem::path& sound) { return levelFrom({"sox", sound.string(), "-n"}); }

Level measureSoundingLevel(const std::filesystem::path& sound) {
  char quiet[32];  // 40 dB under the peak, as a percentage of full scale: the same part at any gain
  std::snprintf(quiet, sizeof quiet, "%.5f%%", measureLevel(sound).peak);
  return levelFrom({"sox", sound.string(), "-n", "silence", "1", "0.01", quiet, "-1", "0.1", quiet});
}

std::string decimal(double v) {
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "%.4f", v);
  return buffer;
}

double decibels(double amplitude) { return 20 * std::log10(std::max(amplitude, 1e-9)); }

void requireAudible(const std::filesystem::path& sound, const std::string& name) {
  Level level = measureLevel(sound);
  if (level.rms < kMinimumRms || level.peak < kMinimumPeak) {
    std::ostringstream why;
    why << name << " is too quiet (RMS " << level.rms << ", peak " << level.peak << ")";
    throw std::runtime_error(why.str());
  }
}

std::string audioToolsIdentity() {
  return identityOfProgram("sox") + ";" + identityOfProgram("lame") + ";" + identityOfProgram("espeak-ng");
}

}  // namespace resgen
