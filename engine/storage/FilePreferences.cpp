// File-backed preferences: loading with recovery and the journal's replay, saving by appending to
// the journal, and flushing through the atomic file write.
#include "engine/storage/FilePreferences.h"

#include <fcntl.h>
#include <sys/types.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <fstream>
#include <nlohmann/json.hpp>
#include <optional>
#include <sstream>
#include <system_error>

#include "engine/core/Log.h"
#include "engine/core/Utf8.h"
#include "engine/storage/AtomicFile.h"
#include "engine/storage/JsonText.h"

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

// The value of a JSON text, or a discarded value when the text is damaged.
Json ParseOrDiscarded(std::string_view text) {
  try {
    return ParseJson(text);
  } catch (const Json::exception&) {
    return Json(Json::value_t::discarded);
  }
}

// An integer of a stored JSON value as an int, or nothing when it is out of the int range.
std::optional<int> FittingInt(const Json& integer) {
  // Unsigned values above INT64_MAX read as negative here and fail the range check too.
  const bool fits = integer.is_number_unsigned()
                        ? integer.get<std::uint64_t>() <= static_cast<std::uint64_t>(INT_MAX)
                        : integer.get<std::int64_t>() >= INT_MIN && integer.get<std::int64_t>() <= INT_MAX;
  if (!fits) return std::nullopt;
  return integer.get<int>();
}

// The values of a preferences file, or nothing with the reason why it is not one.
std::optional<MemoryPreferences> Parse(const std::string& text, std::string& reason) {
  Json json = ParseOrDiscarded(text);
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
      const std::optional<int> fitting = FittingInt(value);
      if (!fitting) {
        reason = "the value of '" + key + "' is out of the int range";
        return std::nullopt;
      }
      loaded.SetInt(key, *fitting);
    } else if (value.is_string()) {
      loaded.SetString(key, value.get<std::string>());
    } else {
      reason = "the value of '" + key + "' is neither an int nor a string";
      return std::nullopt;
    }
  }
  return loaded;
}

// One change as the journal keeps it: a line of JSON, {"<what>":<key>} or {"set":<key>,"<kind>":<value>},
// written straight out as the tree's compact dump writes it (the statistics record, a long
// string, is set many times a battle).
std::string JournalLine(std::string_view what, std::string_view key) {
  std::string line = "{\"";
  line += what;
  line += "\":";
  AppendJsonString(line, key);
  line += "}\n";
  return line;
}
std::string SetLineStart(std::string_view key, const char* kind) {
  std::string line = "{\"set\":";
  AppendJsonString(line, key);
  line += ",\"";
  line += kind;
  line += "\":";
  return line;
}
std::string SetLine(std::string_view key, int value) {
  std::string line = SetLineStart(key, "int");
  AppendJsonNumber(line, static_cast<std::int64_t>(value));
  line += "}\n";
  return line;
}
std::string SetLine(std::string_view key, const std::string& value) {
  std::string line = SetLineStart(key, "string");
  line.reserve(line.size() + value.size() + 4);
  AppendJsonString(line, value);
  line += "}\n";
  return line;
}

// Applies one line of the journal (without its newline); the reason it is not a change, or an
// empty string. Only the exact shapes JournalLine and SetLine write count, so a damaged line is not
// half read.
std::string ApplyJournalLine(std::string_view line, MemoryPreferences& values) {
  const Json change = ParseOrDiscarded(line);
  if (change.is_discarded()) return "not valid JSON";
  if (!change.is_object()) return "not a JSON object";
  const auto set = change.find("set");
  if (set != change.end() && set->is_string() && change.size() == 2) {
    const std::string key = set->get<std::string>();
    if (const auto s = change.find("string"); s != change.end() && s->is_string()) {
      values.SetString(key, s->get<std::string>());
      return {};
    }
    if (const auto i = change.find("int"); i != change.end() && i->is_number_integer()) {
      const std::optional<int> fitting = FittingInt(*i);
      if (!fitting) return "the value of '" + key + "' is out of the int range";
      values.SetInt(key, *fitting);
      return {};
    }
    return "the value of '" + key + "' is neither an int nor a string";
  }
  if (change.size() == 1) {
    if (const auto d = change.find("delete"); d != change.end() && d->is_string()) {
      values.DeleteKey(d->get<std::string>());
      return {};
    }
    if (const auto all = change.find("deleteAll"); all != change.end() && all->is_boolean() && all->get<bool>()) {
      values.DeleteAll();
      return {};
    }
  }
  return "not a change of a preference";
}

std::string ErrnoText(int err) { return std::error_code(err, std::generic_category()).message(); }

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

FilePreferences::~FilePreferences() {
  Flush();
  if (journal_ >= 0) ::close(journal_);
}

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
  Save(SetLine(k, value));
}

void FilePreferences::SetString(std::string_view key, std::string_view value) {
  const std::string k = AsStored(key);
  const std::string v = AsStored(value);
  auto it = values_.Entries().find(k);
  if (saved_ && it != values_.Entries().end())
    if (const std::string* held = std::get_if<std::string>(&it->second); held && *held == v) return;
  values_.SetString(k, v);
  Save(SetLine(k, v));
}

void FilePreferences::DeleteKey(std::string_view key) {
  const std::string k = AsStored(key);
  if (saved_ && !values_.HasKey(k)) return;
  values_.DeleteKey(k);
  Save(JournalLine("delete", k));
}

void FilePreferences::DeleteAll() {
  if (saved_ && values_.Entries().empty()) return;
  values_.DeleteAll();
  Save("{\"deleteAll\":true}\n");
}

void FilePreferences::Load() {
  for (const fs::path& tmp : DropUnfinishedWrite(path_))
    log_->Warning("Preferences: ignored the unfinished save '" + tmp.string() + "'");
  DropUnfinishedWrite(lastGoodPath());
  std::error_code ec;
  const fs::file_status status = fs::status(path_, ec);
  if (fs::exists(status)) {
    std::string reason;
    std::optional<MemoryPreferences> loaded;
    if (!fs::is_regular_file(status)) {
      reason = "not a regular file";
    } else if (const std::optional<std::string> text = ReadRegularFile(path_); !text) {
      reason = "cannot be read";
    } else {
      loaded = Parse(*text, reason);
    }
    if (loaded)
      values_ = std::move(*loaded);
    else
      KeepAside(reason);
  }
  ReplayJournal();
  // What was restored or replayed goes into the file at once, so the next start finds a sound file.
  Flush();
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
  // Written back by the flush that ends the load.
  MarkUnflushed();
  return true;
}

void FilePreferences::ReplayJournal() {
  std::error_code ec;
  const fs::file_status status = fs::status(journalPath(), ec);
  if (!fs::exists(status)) return;
  const std::optional<std::string> text = ReadRegularFile(journalPath());
  if (!text) {
    // Each change then rewrites the whole file, which a journal that does not read cannot undo.
    journalSound_ = false;
    log_->Warning("Preferences: the journal '" + journalPath().string() + "' " +
                  (fs::is_regular_file(status) ? "cannot be read; its changes are lost" : "is not a regular file"));
    return;
  }
  if (text->empty()) return;
  // A line appended after one cut short would join it: nothing is appended before the flush at
  // the end of the load empties the journal.
  journalSound_ = false;
  int replayed = 0, number = 0;
  for (std::size_t start = 0; start < text->size();) {
    ++number;
    const std::size_t end = text->find('\n', start);
    if (end == std::string::npos) {
      log_->Warning("Preferences: dropped the unfinished last line " + std::to_string(number) + " of the journal '" +
                    journalPath().string() + "'");
      break;
    }
    const std::string reason = ApplyJournalLine(std::string_view(*text).substr(start, end - start), values_);
    if (reason.empty())
      ++replayed;
    else
      log_->Warning("Preferences: dropped line " + std::to_string(number) + " of the journal '" +
                    journalPath().string() + "' (" + reason + ")");
    start = end + 1;
  }
  log_->Log("Preferences: replayed " + std::to_string(replayed) + " changes from the journal '" +
            journalPath().string() + "'");
  if (mayOverwrite_) MarkUnflushed();
}

std::string FilePreferences::Text() const {
  Json json = Json::object();
  for (const auto& [key, value] : values_.Entries()) std::visit([&json, &key](const auto& v) { json[key] = v; }, value);
  return json.dump(2, ' ', false, Json::error_handler_t::replace) + '\n';
}

void FilePreferences::MarkUnflushed() {
  if (!unflushed_) unflushedSince_ = clock_();
  unflushed_ = true;
}

bool FilePreferences::OpenJournal(std::string& error) {
  std::error_code ec;
  const fs::path dir = path_.has_parent_path() ? path_.parent_path() : fs::path(".");
  fs::create_directories(dir, ec);
  if (ec) {
    error = "cannot create '" + dir.string() + "': " + ec.message();
    return false;
  }
  // Readable as the file itself is: it holds the same values.
  const auto mode = static_cast<mode_t>(AtomicWriteOptions{}.permissions);
  journal_ = ::open(journalPath().c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, mode);
  if (journal_ < 0) {
    error = "cannot open '" + journalPath().string() + "': " + ErrnoText(errno);
    return false;
  }
  return true;
}

bool FilePreferences::Append(const std::string& line, std::string& error) {
  if (journal_ < 0 && !OpenJournal(error)) return false;
  // One write, so the line is whole in the kernel once it returns; a short one leaves a cut line.
  ssize_t n;
  do {
    n = ::write(journal_, line.data(), line.size());
  } while (n < 0 && errno == EINTR);
  if (n == static_cast<ssize_t>(line.size())) return true;
  error = n < 0 ? "cannot write '" + journalPath().string() + "': " + ErrnoText(errno)
                : "wrote " + std::to_string(n) + " of " + std::to_string(line.size()) + " bytes to '" +
                      journalPath().string() + "'";
  return false;
}

bool FilePreferences::EmptyJournal(std::string& error) {
  if (journal_ < 0) {
    // Something else at the journal's name holds no lines of ours.
    std::error_code ec;
    if (!fs::is_regular_file(fs::status(journalPath(), ec))) return true;
    if (!OpenJournal(error)) return false;
  }
  if (::ftruncate(journal_, 0) == 0) return true;
  error = "cannot empty '" + journalPath().string() + "': " + ErrnoText(errno);
  return false;
}

void FilePreferences::Save(const std::string& line) {
  if (!mayOverwrite_) {
    saved_ = false;
    ++failedSaves_;
    log_->Error("Preferences not saved: '" + path_.string() + "' holds damaged data that could not be moved aside");
    return;
  }
  std::string error;
  bool counted = false;
  if (journalSound_) {
    if (Append(line, error)) {
      saved_ = true;
      MarkUnflushed();
      return;
    }
    journalSound_ = false;
    counted = true;
    ++failedSaves_;
    log_->Error("Preferences: a change could not be added to the journal (" + error + "); rewriting '" +
                path_.string() + "' instead");
  }
  // The whole file as a flush writes it, without the syncs. The journal lacks this change, so
  // its older lines would undo it if replayed over the new file: it is emptied, and only then
  // is the journal used again.
  AtomicWriteOptions options;
  options.faultHook = hook_;
  options.durable = false;
  const AtomicWriteResult write = WriteFileAtomically(path_, Text(), options);
  saved_ = write.replaced && EmptyJournal(error);
  if (!saved_) {
    if (!counted) ++failedSaves_;
    log_->Error("Preferences not saved to '" + path_.string() + "': " + (write.replaced ? error : write.error));
    return;
  }
  journalSound_ = true;
  MarkUnflushed();
}

void FilePreferences::FlushIfDue() {
  if (unflushed_ && clock_() - unflushedSince_ >= kFlushDelay) Flush();
}

void FilePreferences::Flush() {
  if (!unflushed_) return;
  const std::string text = Text();
  AtomicWriteOptions options;
  options.faultHook = hook_;
  const AtomicWriteResult write = WriteFileAtomically(path_, text, options);
  if (!write.replaced || !write.warning.empty()) {
    // Tried again once the next wait is over; the changes are in the journal (or the file) already.
    unflushedSince_ = clock_();
    log_->Warning("Preferences: the saved changes may not survive a power cut: " +
                  (write.replaced ? write.warning : write.error));
    return;
  }
  // The copy is what a start after a power cut falls back on, so it is synced too, and it holds
  // only text that was the file: a save cut short never reaches it.
  const AtomicWriteResult kept = WriteFileAtomically(lastGoodPath(), text);
  if (!kept.replaced) log_->Warning("Preferences: the last good copy was not kept: " + kept.error);
  unflushed_ = false;
  if (hook_) hook_("synced");
  // The file holds every change now. A kill before the journal is emptied leaves lines that
  // replay over it to the same values.
  std::string error;
  if (EmptyJournal(error))
    journalSound_ = true;
  else
    log_->Warning("Preferences: " + error + "; its lines are replayed over the file at the next start");
}

}  // namespace engine
