// File-backed preferences: loading with recovery, and saving through the atomic file write.
#include "engine/storage/FilePreferences.h"

#include <climits>
#include <fstream>
#include <nlohmann/json.hpp>
#include <optional>
#include <sstream>
#include <system_error>

#include "engine/core/Log.h"
#include "engine/core/Utf8.h"
#include "engine/storage/AtomicFile.h"

namespace engine {

namespace fs = std::filesystem;
using Json = nlohmann::ordered_json;

namespace {

// The text as the file will hold it: invalid UTF-8 replaced by U+FFFD.
std::string AsStored(std::string_view s) {
  if (IsValidUtf8(s)) return std::string(s);
  const std::string quoted = Json(std::string(s)).dump(-1, ' ', false, Json::error_handler_t::replace);
  return Json::parse(quoted).get<std::string>();
}

// The values of a preferences file, or nothing with the reason why it is not one.
std::optional<MemoryPreferences> Parse(const std::string& text, std::string& reason) {
  Json json = Json::parse(text, nullptr, /*allow_exceptions=*/false);
  if (json.is_discarded()) {
    reason = "not valid JSON";
    return std::nullopt;
  }
  if (!json.is_object()) {
    reason = "not a JSON object";
    return std::nullopt;
  }
  MemoryPreferences loaded;
  for (const auto& [key, value] : json.items()) {
    if (value.is_number_integer()) {
      // Unsigned values above INT64_MAX read as negative here and fail the range check too.
      const bool fits = value.is_number_unsigned()
                            ? value.get<std::uint64_t>() <= static_cast<std::uint64_t>(INT_MAX)
                            : value.get<std::int64_t>() >= INT_MIN && value.get<std::int64_t>() <= INT_MAX;
      if (!fits) {
        reason = "the value of '" + key + "' is out of the int range";
        return std::nullopt;
      }
      loaded.SetInt(key, value.get<int>());
    } else if (value.is_string()) {
      loaded.SetString(key, value.get<std::string>());
    } else {
      reason = "the value of '" + key + "' is neither an int nor a string";
      return std::nullopt;
    }
  }
  return loaded;
}

std::optional<std::string> ReadRegularFile(const fs::path& path) {
  std::error_code ec;
  if (!fs::is_regular_file(path, ec)) return std::nullopt;
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  if (!in || text.bad()) return std::nullopt;
  return text.str();
}

}  // namespace

FilePreferences::FilePreferences(fs::path file, Logger& log) : path_(std::move(file)), log_(&log) { Load(); }

FilePreferences::~FilePreferences() { Flush(); }

int FilePreferences::GetInt(std::string_view key, int defaultValue) const {
  return values_.GetInt(AsStored(key), defaultValue);
}

std::string FilePreferences::GetString(std::string_view key, std::string_view defaultValue) const {
  return values_.GetString(AsStored(key), defaultValue);
}

bool FilePreferences::HasKey(std::string_view key) const { return values_.HasKey(AsStored(key)); }

void FilePreferences::SetInt(std::string_view key, int value) {
  const std::string k = AsStored(key);
  auto it = values_.Entries().find(k);
  if (saved_ && it != values_.Entries().end() && it->second == PreferenceValue(value)) return;
  values_.SetInt(k, value);
  Save();
}

void FilePreferences::SetString(std::string_view key, std::string_view value) {
  const std::string k = AsStored(key);
  std::string v = AsStored(value);
  auto it = values_.Entries().find(k);
  if (saved_ && it != values_.Entries().end() && it->second == PreferenceValue(v)) return;
  values_.SetString(k, v);
  Save();
}

void FilePreferences::DeleteKey(std::string_view key) {
  const std::string k = AsStored(key);
  if (saved_ && !values_.HasKey(k)) return;
  values_.DeleteKey(k);
  Save();
}

void FilePreferences::DeleteAll() {
  if (saved_ && values_.Entries().empty()) return;
  values_.DeleteAll();
  Save();
}

void FilePreferences::Load() {
  for (const fs::path& tmp : DropUnfinishedWrite(path_))
    log_->Warning("Preferences: ignored the unfinished save '" + tmp.string() + "'");
  DropUnfinishedWrite(lastGoodPath());
  std::error_code ec;
  const fs::file_status status = fs::status(path_, ec);
  if (!fs::exists(status)) return;
  if (!fs::is_regular_file(status)) return KeepAside("not a regular file");
  const std::optional<std::string> text = ReadRegularFile(path_);
  if (!text) return KeepAside("cannot be read");
  std::string reason;
  std::optional<MemoryPreferences> loaded = Parse(*text, reason);
  if (!loaded) return KeepAside(reason);
  values_ = std::move(*loaded);
}

void FilePreferences::KeepAside(std::string_view reason) {
  std::string failure;
  const std::optional<fs::path> aside = MoveAside(path_, &failure);
  if (!aside) {
    mayOverwrite_ = false;
    log_->Error("Preferences file '" + path_.string() + "' is damaged (" + std::string(reason) +
                ") and could not be moved aside (" + failure + "); it is left untouched and nothing will be saved");
    return;
  }
  log_->Error("Preferences file '" + path_.string() + "' is damaged (" + std::string(reason) + "); kept it as '" +
              aside->string() + "'");
  if (RestoreLastGood()) return;
  log_->Error("Preferences: no usable last good copy at '" + lastGoodPath().string() +
              "'; started with empty preferences");
}

bool FilePreferences::RestoreLastGood() {
  const std::optional<std::string> text = ReadRegularFile(lastGoodPath());
  if (!text) return false;
  std::string reason;
  std::optional<MemoryPreferences> loaded = Parse(*text, reason);
  if (!loaded) {
    log_->Warning("Preferences: the last good copy '" + lastGoodPath().string() + "' is damaged too (" + reason + ")");
    return false;
  }
  values_ = std::move(*loaded);
  log_->Warning("Preferences restored from the last good copy '" + lastGoodPath().string() +
                "'; changes after its save are lost");
  // Written back at once, so the next start finds a sound file even if nothing changes.
  Save();
  return true;
}

void FilePreferences::Save() {
  if (!mayOverwrite_) {
    saved_ = false;
    ++failedSaves_;
    log_->Error("Preferences not saved: '" + path_.string() + "' holds damaged data that could not be moved aside");
    return;
  }
  Json json = Json::object();
  for (const auto& [key, value] : values_.Entries()) std::visit([&json, &key](const auto& v) { json[key] = v; }, value);
  AtomicWriteOptions options;
  options.faultHook = hook_;
  // Synced by Flush: the rename alone keeps the file whole through a crash.
  options.durable = false;
  const std::string text = json.dump(2, ' ', false, Json::error_handler_t::replace) + '\n';
  const AtomicWriteResult write = WriteFileAtomically(path_, text, options);
  saved_ = write.replaced;
  if (!saved_) {
    ++failedSaves_;
    log_->Error("Preferences not saved to '" + path_.string() + "': " + write.error);
    return;
  }
  if (!unsynced_) unsyncedSince_ = clock_();
  unsynced_ = text;
}

void FilePreferences::FlushIfDue() {
  if (unsynced_ && clock_() - unsyncedSince_ >= kFlushDelay) Flush();
}

void FilePreferences::Flush() {
  if (!unsynced_) return;
  const std::string failure = SyncFileAndFolder(path_);
  if (!failure.empty()) {
    // Tried again once the next wait is over; the change itself is in the file already.
    unsyncedSince_ = clock_();
    log_->Warning("Preferences: the saved changes may not survive a power cut: " + failure);
    return;
  }
  // The copy is what a start after a power cut falls back on, so it is synced too, and it holds
  // only text that was the file: a save cut short never reaches it.
  const AtomicWriteResult kept = WriteFileAtomically(lastGoodPath(), *unsynced_);
  if (!kept.replaced) log_->Warning("Preferences: the last good copy was not kept: " + kept.error);
  unsynced_.reset();
  if (hook_) hook_("synced");
}

}  // namespace engine
