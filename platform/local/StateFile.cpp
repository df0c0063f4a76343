// State files: recovery on load, the atomic file write on save.
#include "platform/local/StateFile.h"

#include <fstream>
#include <sstream>
#include <system_error>

#include "engine/core/Log.h"
#include "engine/storage/AtomicFile.h"
#include "engine/storage/JsonText.h"

namespace platform {

namespace fs = std::filesystem;

namespace {

// Our own files are small; anything this big is not one of them and is not read into memory.
constexpr std::uintmax_t kMaxFileBytes = 16u << 20;

}  // namespace

StateFile::StateFile(fs::path path, engine::Logger& log) : path_(std::move(path)), log_(&log) {}

// Yields a document only if every check passes. A missing file returns quietly, while a damaged
// one goes through SetAside, which also decides whether later saves are allowed.
std::optional<nlohmann::ordered_json> StateFile::Load() {
  if (path_.empty()) return std::nullopt;
  // Done before the existence check, so leftovers of a very first save are cleared even when the
  // file itself was never created.
  for (const fs::path& tmp : engine::DropUnfinishedWrite(path_))
    log_->Warning("Dropped '" + tmp.string() + "', left by a save that did not finish");
  std::error_code ec;
  const fs::file_status status = fs::status(path_, ec);
  if (!fs::exists(status)) return std::nullopt;
  if (!fs::is_regular_file(status)) {
    SetAside("it is not a regular file");
    return std::nullopt;
  }
  const std::uintmax_t size = fs::file_size(path_, ec);
  // The size is checked before reading, so at most 16777216 bytes are accepted; ec comes first
  // because the size means nothing after a failure.
  if (ec || size > kMaxFileBytes) {
    SetAside(ec ? "its size cannot be read" : "it is far larger than any state file");
    return std::nullopt;
  }
  std::ifstream in(path_, std::ios::binary);
  if (!in.is_open()) {
    SetAside("it cannot be opened");
    return std::nullopt;
  }
  std::ostringstream text;
  text << in.rdbuf();
  try {
    return engine::ParseJson(text.str());
  } catch (const std::exception& e) {
    SetAside(std::string("it is not valid JSON: ") + e.what());
    return std::nullopt;
  }
}

// Load calls this for files it cannot use, and LoadRecord for JSON that does not fit the record.
// The outcome of the move sets mayOverwrite_, which Save obeys.
void StateFile::SetAside(std::string_view reason) {
  if (path_.empty()) return;
  std::string failure;
  const std::optional<fs::path> aside = engine::MoveAside(path_, &failure);
  if (!aside) {
    // Saving over a file we could not keep would lose it for good.
    mayOverwrite_ = false;
    log_->Error("'" + path_.string() + "' is damaged (" + std::string(reason) + ") and could not be moved aside (" +
                failure + "); it is left as it is and nothing is saved over it");
    return;
  }
  // The path is free now, so saving is allowed again even if an earlier attempt to move the file
  // had failed.
  mayOverwrite_ = true;
  log_->Error("'" + path_.string() + "' is damaged (" + std::string(reason) + "); kept it as '" + aside->string() +
              "' and started from a clean state");
}

bool StateFile::Save(const nlohmann::ordered_json& json) {
  if (path_.empty()) return true;
  if (!mayOverwrite_) {
    log_->Error("Not saving '" + path_.string() + "': a damaged file is still in its place");
    return false;
  }
  // Indented by two spaces, with non-ASCII text written as it is. The replace handler turns
  // invalid UTF-8 into U+FFFD, where the default one would throw out of Save.
  const std::string text = json.dump(2, ' ', false, nlohmann::ordered_json::error_handler_t::replace) + '\n';
  // Owner-only: these files hold the player's own state.
  engine::AtomicWriteOptions options;
  options.permissions = fs::perms::owner_read | fs::perms::owner_write;
  const engine::AtomicWriteResult write = engine::WriteFileAtomically(path_, text, options);
  if (!write.replaced) {
    log_->Error("Cannot save '" + path_.string() + "' (" + write.error + "); the previous file stays");
    return false;
  }
  return true;
}

}  // namespace platform
