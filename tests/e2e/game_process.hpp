#pragma once
#include <filesystem>
#include <string>
#include <vector>

#include "support/child_process.hpp"

namespace ms::e2e {

// One run of a program (the game, or the installed copy of it) with no
// input, its output kept in `outputStem`.stdout and .stderr.
class GameProcess : public testsupport::ChildProcess {
 public:
  GameProcess(const std::filesystem::path& program, const std::vector<std::string>& args,
              const std::filesystem::path& outputStem, const std::filesystem::path& workDir = {});

  std::string errorOutput() const;

 private:
  std::filesystem::path stderrFile_;
};

}  // namespace ms::e2e
