#include "Audio.h"

#include <sstream>
#include <stdexcept>

#include "Files.h"
#include "Job.h"
#include "Process.h"

namespace resgen {

namespace {

constexpr double kMinimumRms = 0.01;
constexpr double kMinimumPeak = 0.05;

double statValue(const std::string& report, const std::string& label) {
  auto at = report.find(label);
  if (at == std::string::npos) throw std::runtime_error("sox stat gave no \"" + label + "\"");
  return std::stod(report.substr(report.find(':', at) + 1));
}

}  // namespace

void encodeSound(const std::filesystem::path& wav, const std::filesystem::path& target, int bitrate,
                 const std::filesystem::path& scratch, const std::string& name) {
  std::filesystem::path temporary = scratch / ("encoded" + target.extension().string());
  Command command =
      target.extension() == ".mp3"
          ? Command{"lame", "--quiet", "-b", std::to_string(bitrate), wav.string(), temporary.string()}
          : Command{"sox", "-R", "-D", wav.string(), "-b", "16", temporary.string()};
  requireSuccess(command, runCommand(command));
  placeAudible(temporary, target, name);
}

void placeAudible(const std::filesystem::path& sound, const std::filesystem::path& target,
                  const std::string& name) {
  requireAudible(sound, name);
  moveIntoPlace(sound, target);
}

Level measureLevel(const std::filesystem::path& sound) {
  Command command{"sox", sound.string(), "-n", "stat"};
  RunResult result = runCommand(command);
  requireSuccess(command, result);
  return {statValue(result.output, "RMS     amplitude"), statValue(result.output, "Maximum amplitude"),
          statValue(result.output, "Length (seconds)")};
}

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
