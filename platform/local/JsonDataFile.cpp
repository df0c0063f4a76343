// Reading with recovery and the atomic save of a data file.
#include "platform/local/JsonDataFile.h"

#include <fstream>
#include <sstream>
#include <string>
#include <system_error>

#include "engine/core/Log.h"
#include "engine/storage/AtomicFile.h"

namespace platform {

namespace fs = std::filesystem;

JsonDataFile::JsonDataFile(fs::path path, engine::Logger& log) : path_(std::move(path)), log_(&log) {}

std::optional<nlohmann::ordered_json> JsonDataFile::Read() {
  if (path_.empty()) return std::nullopt;
  if (const auto tmp = engine::DropUnfinishedWrite(path_))
    log_->Warning("Ignored the unfinished save '" + tmp->string() + "'");
  std::error_code ec;
  const fs::file_status status = fs::status(path_, ec);
  if (!fs::exists(status)) return std::nullopt;
  if (!fs::is_regular_file(status)) {
    SetAside("it is not a regular file");
    return std::nullopt;
  }
  if (fs::file_size(path_, ec) > kMaxBytes) {
    SetAside("it is too large");
    return std::nullopt;
  }
  std::ifstream in(path_, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  if (!in || text.bad()) {
    SetAside("it cannot be read");
    return std::nullopt;
  }
  nlohmann::ordered_json json = nlohmann::ordered_json::parse(text.str(), nullptr, /*allow_exceptions=*/false);
  if (json.is_discarded()) {
    SetAside("it is not valid JSON");
    return std::nullopt;
  }
  return json;
}

void JsonDataFile::SetAside(std::string_view reason) {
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
  mayOverwrite_ = true;
  log_->Error("'" + path_.string() + "' is damaged (" + std::string(reason) + "); moved it to '" + aside->string() +
              "' and started afresh");
}

bool JsonDataFile::Write(const nlohmann::ordered_json& document) {
  if (path_.empty()) return true;
  if (!mayOverwrite_) {
    log_->Error("Not saving '" + path_.string() + "': a damaged file is still in its place");
    return false;
  }
  // Strings the game hands in may hold invalid UTF-8; they are stored with U+FFFD in their place.
  const std::string text = document.dump(2, ' ', false, nlohmann::ordered_json::error_handler_t::replace) + "\n";
  const engine::AtomicWriteResult write = engine::WriteFileAtomically(path_, text);
  if (!write.replaced) {
    log_->Error("Cannot save '" + path_.string() + "': " + write.error);
    return false;
  }
  return true;
}

}  // namespace platform
