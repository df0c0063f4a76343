// Start-up checks of the data folder, and the cloud writes finished at the exit.
#include "app/RunChecks.h"

#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <iostream>
#include <system_error>

#include "app/DataCheck.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "profile/UserStats/Common/UserStatInstaller.h"
#include "profile/UserStats/Data/GPG_CloudSaveSystem.h"
#include "profile/UserStats/Data/UserStatsDataGooglePlay.h"

namespace app {

namespace fs = std::filesystem;

// Guards both ends of a run: at the start the data folder is tested by writing to it and the
// shipped data is checked, and at the end frames are stepped until the cloud writes finish or
// their time is up. StartupCheck goes on to the shipped data only when the folder is usable. A
// folder made by the test stays; the probe file is removed.
std::string DataDirProblem(const fs::path& dir) {
  std::error_code ec;
  const fs::file_status status = fs::status(dir, ec);
  if (fs::exists(status) && !fs::is_directory(status)) return "it is not a folder";
  // A path below a plain file, such as notes.txt/data, also counts as missing here, so
  // create_directories is what reports the reason.
  if (!fs::exists(status)) {
    fs::create_directories(dir, ec);
    if (ec) return "it cannot be made: " + ec.message();
  }
  // Writing is what the run needs; asking for permissions would not see a read-only disk.
  std::string probe = (dir / ".tuvrik-probe-XXXXXX").string();
  // mkstemp writes the unique name over the X's in probe itself, so the string must be writable
  // and the unlink below gets the real name.
  const int fd = ::mkstemp(probe.data());
  if (fd < 0) return "nothing can be written in it: " + std::error_code(errno, std::generic_category()).message();
  ::close(fd);
  ::unlink(probe.c_str());
  return {};
}

int StartupCheck(const fs::path& dataDir, const fs::path& assetDir) {
  if (const std::string problem = DataDirProblem(dataDir); !problem.empty()) {
    std::cerr << "tuvrik: the data folder '" << dataDir.string() << "' cannot be used: " << problem << "\n";
    return 2;
  }
  const std::vector<std::string> faults = CheckShippedData(assetDir);
  if (faults.empty()) return 0;
  for (const std::string& fault : faults) std::cerr << "tuvrik: " << fault << "\n";
  std::cerr << "tuvrik: the game's data has " << faults.size() << " fault" << (faults.size() == 1 ? "" : "s")
            << "; not starting\n";
  return 1;
}

bool FinishCloudWrites(engine::Runtime& runtime, std::chrono::milliseconds budget) {
  auto* profile = runtime.FindModule<UserStats::Common::UserStatInstaller>();
  // Asked afresh after each step; without the profile module or its Google Play data nothing is
  // pending and the exit does not wait.
  auto pending = [profile] { return profile && profile->googlePlay() && profile->googlePlay()->cloud().writing(); };
  if (!pending()) return true;
  // The deadline is looked at between steps, so one slow Step can overrun the budget.
  const auto deadline = std::chrono::steady_clock::now() + budget;
  while (pending() && std::chrono::steady_clock::now() < deadline) runtime.Step();
  // Asked once more because the last step may have finished the write just as time ran out.
  if (!pending()) return true;
  runtime.log().Warning("The cloud save was cut short at exit: a write was still on its way after " +
                        std::to_string(budget.count()) + " ms");
  return false;
}

}  // namespace app
