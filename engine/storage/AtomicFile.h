// Crash-safe replacement of a whole file, and keeping damaged files aside.
#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// How WriteFileAtomically writes. Private state (ids, tokens) asks for owner-only permissions.
// The fault hook is called at points of the write: "written" once the temporary file is complete
// (and synced, when durable) before the rename and "renamed" once it has replaced the file. A hook
// that throws simulates a crash there: the exception leaves the write half done, as a crash would.
// A write may skip the syncs (`durable` false), for a copy that only backs up another file or a
// file its owner syncs later (SyncFileAndFolder): a crash still leaves the old or the new file,
// but a power cut may leave it empty.
struct AtomicWriteOptions {
  std::filesystem::perms permissions = std::filesystem::perms::owner_read | std::filesystem::perms::owner_write |
                                       std::filesystem::perms::group_read | std::filesystem::perms::others_read;
  std::function<void(std::string_view stage)> faultHook;
  bool durable = true;
};

// What came of WriteFileAtomically. `warning` may be set on success: the file was replaced, but
// its folder could not be synced, so the change might not survive a power cut.
struct AtomicWriteResult {
  bool replaced = false;
  std::string error;  // why the file was not replaced; the old one then stays
  std::string warning;
};

// Makes a file that was replaced without syncs durable: syncs its data and its folder (so its
// latest rename survives a power cut too). The reason it could not, or an empty string.
std::string SyncFileAndFolder(const std::filesystem::path& file);

// Replaces `file` with `bytes` through a temporary file of a fresh name ("<file>.tmp.XXXXXX", so
// nothing that already sits at some fixed name can block it), fsync, rename and a sync of the
// folder, so a crash at any moment leaves the old or the new file, never part of one. Missing
// folders are made.
AtomicWriteResult WriteFileAtomically(const std::filesystem::path& file, std::string_view bytes,
                                      const AtomicWriteOptions& options = {});

// For loading: a temporary file beside the file ("<file>.tmp" or "<file>.tmp.XXXXXX", a regular
// file) is a write that never reached its rename, and the file is still the last complete one.
// Removes them and returns their paths. Anything else at those names is left alone.
std::vector<std::filesystem::path> DropUnfinishedWrite(const std::filesystem::path& file);

// Renames a damaged file to "<file>.damaged" (".damaged.N" when taken, so no earlier copy is lost)
// and returns where it went; nothing, with the reason in `error`, when it could not be moved.
std::optional<std::filesystem::path> MoveAside(const std::filesystem::path& damaged, std::string* error = nullptr);

}  // namespace engine
