/*
 * Turns a program path and its arguments into a child launch, hands that to the base class, and
 * reads the error stream back from disk on request. launchOf and the constructor each build the
 * .stderr path, so both must keep the same suffix or errorOutput reads another file.
 */
#include "e2e/game_process.hpp"

#include "support/file_bytes.hpp"

namespace ms::e2e {
namespace {

testsupport::ChildLaunch launchOf(const std::filesystem::path& program,
                                  const std::vector<std::string>& args,
                                  const std::filesystem::path& outputStem,
                                  const std::filesystem::path& workDir) {
  testsupport::ChildLaunch launch;
  launch.command = {program.string()};
  launch.command.insert(launch.command.end(), args.begin(), args.end());
  launch.input = "/dev/null";
  // The suffix is added to the string, so a dot in the stem survives: "run.1" gives
  // "run.1.stdout".
  launch.output = outputStem.string() + ".stdout";
  launch.errors = outputStem.string() + ".stderr";
  launch.workDir = workDir;
  return launch;
}

}  // namespace

GameProcess::GameProcess(const std::filesystem::path& program, const std::vector<std::string>& args,
                         const std::filesystem::path& outputStem,
                         const std::filesystem::path& workDir)
    : ChildProcess(launchOf(program, args, outputStem, workDir)),
      stderrFile_(outputStem.string() + ".stderr") {}

std::string GameProcess::errorOutput() const {
  return testsupport::readBytes(stderrFile_);
}

}  // namespace ms::e2e
