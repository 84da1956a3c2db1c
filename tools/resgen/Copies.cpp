// Copies: files taken as they are from the system into the tree (the TrueType fonts the game registers by
// name), listed in content/fonts/copies.json.
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "Files.h"
#include "Generators.h"
#include "Hash.h"

namespace resgen {

std::vector<Job> collectCopyJobs(const Content& content) {
  std::vector<Job> jobs;
  auto list = nlohmann::json::parse(readFile(content.path("fonts/copies.json"))).at("copies");
  for (const auto& entry : list) {
    std::string from = entry.at("from").get<std::string>(), to = entry.at("to").get<std::string>();
    requireResourcePath(to);
    std::string key =
        Hasher().field("copy").field(content.generatorKey).field(from).field(identityOfFile(from)).hex();
    jobs.push_back({"copy " + to, {to}, key, [from, to](const JobEnv& env) {
                      if (!std::filesystem::is_regular_file(from))
                        throw std::runtime_error("missing " + from);
                      writeFileAtomically(env.output(to), readFile(from));
                    }});
  }
  return jobs;
}

}  // namespace resgen
