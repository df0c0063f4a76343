// The write-sync-rename save and the damaged-file shelf shared by every store of the game.
#include "engine/storage/AtomicFile.h"

#include <fcntl.h>
#include <sys/types.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>

namespace engine {

namespace fs = std::filesystem;

namespace {

std::string ErrnoText(int err) { return std::error_code(err, std::generic_category()).message(); }

fs::path TemporaryFor(const fs::path& file) { return file.string() + ".tmp"; }

// write() may write less than asked, or be interrupted.
bool WriteAll(int fd, std::string_view bytes) {
  std::size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    done += static_cast<std::size_t>(n);
  }
  return true;
}

}  // namespace

AtomicWriteResult WriteFileAtomically(const fs::path& file, std::string_view bytes, const AtomicWriteOptions& options) {
  AtomicWriteResult result;
  std::error_code ec;
  const fs::path dir = file.has_parent_path() ? file.parent_path() : fs::path(".");
  fs::create_directories(dir, ec);
  if (ec) {
    result.error = "cannot create '" + dir.string() + "': " + ec.message();
    return result;
  }
  const std::string tmp = TemporaryFor(file).string();
  const int fd =
      ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, static_cast<mode_t>(options.permissions));
  if (fd < 0) {
    result.error = "cannot create '" + tmp + "': " + ErrnoText(errno);
    return result;
  }
  bool ok = WriteAll(fd, bytes);
  if (!ok) result.error = "cannot write '" + tmp + "': " + ErrnoText(errno);
  // The data must be on disk before the rename makes it the file, or a power cut could leave
  // the name pointing at an empty file.
  if (ok && ::fsync(fd) != 0) {
    ok = false;
    result.error = "cannot sync '" + tmp + "': " + ErrnoText(errno);
  }
  if (::close(fd) != 0 && ok) {
    ok = false;
    result.error = "cannot close '" + tmp + "': " + ErrnoText(errno);
  }
  if (!ok) {
    ::unlink(tmp.c_str());
    return result;
  }
  if (options.faultHook) options.faultHook("written");
  if (::rename(tmp.c_str(), file.c_str()) != 0) {
    result.error = "cannot replace the file with '" + tmp + "': " + ErrnoText(errno);
    ::unlink(tmp.c_str());
    return result;
  }
  result.replaced = true;
  if (options.faultHook) options.faultHook("renamed");
  // The rename itself lives in the folder; sync it so the new file survives a power cut.
  const int dirFd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dirFd < 0 || ::fsync(dirFd) != 0)
    result.warning = "could not sync the folder '" + dir.string() + "': " + ErrnoText(errno);
  if (dirFd >= 0) ::close(dirFd);
  return result;
}

std::optional<fs::path> DropUnfinishedWrite(const fs::path& file) {
  std::error_code ec;
  const fs::path tmp = TemporaryFor(file);
  if (!fs::exists(fs::symlink_status(tmp, ec))) return std::nullopt;
  fs::remove(tmp, ec);
  return tmp;
}

std::optional<fs::path> MoveAside(const fs::path& damaged, std::string* error) {
  std::error_code ec;
  fs::path aside = damaged.string() + ".damaged";
  for (int n = 1; fs::exists(fs::symlink_status(aside, ec)); ++n)
    aside = damaged.string() + ".damaged." + std::to_string(n);
  fs::rename(damaged, aside, ec);
  if (ec) {
    if (error) *error = ec.message();
    return std::nullopt;
  }
  return aside;
}

}  // namespace engine
