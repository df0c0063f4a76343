// The write-sync-rename save and the damaged-file shelf shared by every store of the game.
#include "engine/storage/AtomicFile.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/types.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <system_error>

namespace engine {

namespace fs = std::filesystem;

namespace {

std::string ErrnoText(int err) { return std::error_code(err, std::generic_category()).message(); }

std::string TemporaryPrefix(const fs::path& file) { return file.filename().string() + ".tmp"; }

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
  std::string tmp = file.string() + ".tmp.XXXXXX";
  const int fd = ::mkostemp(tmp.data(), O_CLOEXEC);
  if (fd < 0) {
    result.error = "cannot create a temporary file beside '" + file.string() + "': " + ErrnoText(errno);
    return result;
  }
  bool ok = ::fchmod(fd, static_cast<mode_t>(options.permissions)) == 0;
  if (!ok) result.error = "cannot set the permissions of '" + tmp + "': " + ErrnoText(errno);
  if (ok && !WriteAll(fd, bytes)) {
    ok = false;
    result.error = "cannot write '" + tmp + "': " + ErrnoText(errno);
  }
  // The data must be on disk before the rename makes it the file, or a power cut could leave
  // the name pointing at an empty file.
  if (ok && options.durable && ::fsync(fd) != 0) {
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
  if (!options.durable) return result;
  // The rename itself lives in the folder; sync it so the new file survives a power cut.
  const int dirFd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dirFd < 0 || ::fsync(dirFd) != 0)
    result.warning = "could not sync the folder '" + dir.string() + "': " + ErrnoText(errno);
  if (dirFd >= 0) ::close(dirFd);
  return result;
}

std::string SyncFileAndFolder(const fs::path& file) {
  const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return "cannot open '" + file.string() + "': " + ErrnoText(errno);
  std::string error;
  if (::fsync(fd) != 0) error = "cannot sync '" + file.string() + "': " + ErrnoText(errno);
  ::close(fd);
  if (!error.empty()) return error;
  const fs::path dir = file.has_parent_path() ? file.parent_path() : fs::path(".");
  const int dirFd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dirFd < 0 || ::fsync(dirFd) != 0) error = "cannot sync the folder '" + dir.string() + "': " + ErrnoText(errno);
  if (dirFd >= 0) ::close(dirFd);
  return error;
}

std::vector<fs::path> DropUnfinishedWrite(const fs::path& file) {
  std::vector<fs::path> found, dropped;
  if (file.empty() || !file.has_filename()) return dropped;
  const fs::path dir = file.has_parent_path() ? file.parent_path() : fs::path(".");
  const std::string prefix = TemporaryPrefix(file);
  // Every load of every store runs this over a folder shared with the other stores' files, so
  // the names are matched as the folder lists them, and only a match is made a path and looked at.
  if (DIR* listing = ::opendir(dir.c_str())) {
    while (const dirent* entry = ::readdir(listing)) {
      const std::string_view name = entry->d_name;
      const bool ours = name == prefix || (name.size() == prefix.size() + 7 && name.starts_with(prefix) &&
                                           name[prefix.size()] == '.');
      if (!ours) continue;
      fs::path tmp = dir / name;
      struct stat st {};
      if (::lstat(tmp.c_str(), &st) == 0 && S_ISREG(st.st_mode)) found.push_back(std::move(tmp));
    }
    ::closedir(listing);
  }
  std::error_code ec;
  for (const fs::path& tmp : found)
    if (fs::remove(tmp, ec)) dropped.push_back(tmp);
  return dropped;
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
