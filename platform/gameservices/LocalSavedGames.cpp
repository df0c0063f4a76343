// Saved games in files.
#include "platform/gameservices/LocalSavedGames.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "platform/local/StateFile.h"

namespace platform {

namespace {

struct Stored {
  std::string name;
  std::string description;
  double playedSeconds = 0;
  std::string modified;
  std::string data;  // base64
};
ENGINE_RECORD(Stored, name, description, playedSeconds, modified, data)

constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

std::string Encode(const std::vector<std::uint8_t>& bytes) {
  std::string out;
  out.reserve((bytes.size() + 2) / 3 * 4);
  for (std::size_t i = 0; i < bytes.size(); i += 3) {
    const std::uint32_t a = bytes[i];
    const std::uint32_t b = i + 1 < bytes.size() ? bytes[i + 1] : 0;
    const std::uint32_t c = i + 2 < bytes.size() ? bytes[i + 2] : 0;
    const std::uint32_t triple = (a << 16) | (b << 8) | c;
    out += kAlphabet[(triple >> 18) & 63];
    out += kAlphabet[(triple >> 12) & 63];
    out += i + 1 < bytes.size() ? kAlphabet[(triple >> 6) & 63] : '=';
    out += i + 2 < bytes.size() ? kAlphabet[triple & 63] : '=';
  }
  return out;
}

int Sextet(char c) {
  if (c >= 'A' && c <= 'Z') return c - 'A';
  if (c >= 'a' && c <= 'z') return c - 'a' + 26;
  if (c >= '0' && c <= '9') return c - '0' + 52;
  if (c == '+') return 62;
  if (c == '/') return 63;
  return -1;
}

std::optional<std::vector<std::uint8_t>> Decode(std::string_view text) {
  if (text.size() % 4 != 0) return std::nullopt;
  std::vector<std::uint8_t> out;
  out.reserve(text.size() / 4 * 3);
  for (std::size_t i = 0; i < text.size(); i += 4) {
    const bool last = i + 4 == text.size();
    const int pad = last ? (text[i + 3] == '=') + (text[i + 2] == '=') : 0;
    if (pad == 1 && text[i + 2] == '=') return std::nullopt;  // "x=y=" is not padding
    std::uint32_t triple = 0;
    for (int k = 0; k < 4 - pad; ++k) {
      const int v = Sextet(text[i + k]);
      if (v < 0) return std::nullopt;
      triple |= static_cast<std::uint32_t>(v) << (18 - 6 * k);
    }
    out.push_back(static_cast<std::uint8_t>(triple >> 16));
    if (pad < 2) out.push_back(static_cast<std::uint8_t>(triple >> 8));
    if (pad < 1) out.push_back(static_cast<std::uint8_t>(triple));
  }
  return out;
}

SavedGameMetadata MetadataOf(const std::string& name, const std::string& description, double played,
                             const std::string& modified, bool open) {
  SavedGameMetadata meta;
  meta.name = name;
  meta.description = description;
  meta.totalPlayedSeconds = played;
  meta.lastModified =
      engine::DateTime::ParseExact(modified, engine::DateTime::kStorageFormat).value_or(engine::DateTime());
  meta.isOpen = open;
  return meta;
}

// The saved game in its file, or nothing when there is none (a damaged one is set aside).
bool LoadStored(const std::filesystem::path& path, engine::Logger& log, const std::string& name, Stored& out) {
  StateFile file(path, log);
  Stored stored;
  if (!file.LoadRecord(stored)) return false;
  const std::optional<std::vector<std::uint8_t>> bytes = Decode(stored.data);
  if (stored.name != name || !bytes || bytes->size() > LocalSavedGames::kMaxDataBytes ||
      !std::isfinite(stored.playedSeconds) || stored.playedSeconds < 0) {
    file.SetAside("its name, data or play time is not a saved game's");
    return false;
  }
  out = std::move(stored);
  return true;
}

}  // namespace

LocalSavedGames::LocalSavedGames(engine::Runtime& runtime, std::filesystem::path folder, std::function<bool()> signedIn)
    : runtime_(runtime), folder_(std::move(folder)), signedIn_(std::move(signedIn)), replies_(runtime) {}

bool LocalSavedGames::ValidName(std::string_view name) {
  if (name.empty() || name.size() > kMaxNameBytes || name.front() == '.') return false;
  return std::all_of(name.begin(), name.end(), [](char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '.' ||
           c == '_' || c == '~';
  });
}

std::filesystem::path LocalSavedGames::FileFor(const std::string& name) const {
  return folder_.empty() ? std::filesystem::path() : folder_ / (name + ".json");
}

void LocalSavedGames::Open(const std::string& name, SavedGameSource, SavedGameConflict, OpenCallback callback) {
  if (!signedIn_()) {
    replies_.Post([callback] { callback(ServiceStatus::NotAuthorized, std::nullopt); });
    return;
  }
  if (!ValidName(name)) {
    runtime_.log().Warning("Saved game refused: the name '" + name + "' is not allowed");
    replies_.Post([callback] { callback(ServiceStatus::InvalidRequest, std::nullopt); });
    return;
  }
  Stored stored;
  SavedGameMetadata meta = LoadStored(FileFor(name), runtime_.log(), name, stored)
                               ? MetadataOf(name, stored.description, stored.playedSeconds, stored.modified, true)
                               : MetadataOf(name, {}, 0, {}, true);
  open_.insert(name);
  replies_.Post([callback, meta] { callback(ServiceStatus::Success, meta); });
}

void LocalSavedGames::Read(const SavedGameMetadata& game, ReadCallback callback) {
  ServiceStatus status = ServiceStatus::Success;
  std::vector<std::uint8_t> bytes;
  Stored stored;
  if (!signedIn_()) {
    status = ServiceStatus::NotAuthorized;
  } else if (!open_.contains(game.name)) {
    status = ServiceStatus::InvalidRequest;
    runtime_.log().Warning("Saved game '" + game.name + "' read without being open");
  } else if (LoadStored(FileFor(game.name), runtime_.log(), game.name, stored)) {
    bytes = *Decode(stored.data);
  }
  replies_.Post([callback, status, bytes = std::move(bytes)] { callback(status, bytes); });
}

void LocalSavedGames::Commit(const SavedGameMetadata& game, std::vector<std::uint8_t> data, CommitCallback callback) {
  ServiceStatus status = ServiceStatus::Success;
  std::optional<SavedGameMetadata> written;
  if (!signedIn_()) {
    status = ServiceStatus::NotAuthorized;
  } else if (!open_.contains(game.name)) {
    status = ServiceStatus::InvalidRequest;
    runtime_.log().Warning("Saved game '" + game.name + "' committed without being open");
  } else if (data.size() > kMaxDataBytes) {
    status = ServiceStatus::InvalidRequest;
    runtime_.log().Warning("Saved game '" + game.name + "' refused: " + std::to_string(data.size()) +
                           " bytes is more than a saved game holds");
  } else {
    open_.erase(game.name);
    Stored previous;
    const bool existed = LoadStored(FileFor(game.name), runtime_.log(), game.name, previous);
    Stored stored{game.name, existed ? previous.description : std::string(), existed ? previous.playedSeconds : 0,
                  runtime_.deviceClock().Now().Format(engine::DateTime::kStorageFormat), Encode(data)};
    if (StateFile(FileFor(game.name), runtime_.log()).SaveRecord(stored)) {
      written = MetadataOf(stored.name, stored.description, stored.playedSeconds, stored.modified, false);
    } else {
      status = ServiceStatus::InternalError;
    }
  }
  replies_.Post([callback, status, written] { callback(status, written); });
}

void LocalSavedGames::ShowSelectScreen(const SelectSavedGameRequest& request, SelectCallback callback) {
  runtime_.log().Log("Saved-game chooser '" + request.title + "' (at most " + std::to_string(request.maxDisplayed) +
                     " shown); there is no chooser on this machine, the latest saved game is taken");
  if (!signedIn_()) {
    replies_.Post([callback] { callback(SelectSavedGameStatus::InternalError, std::nullopt); });
    return;
  }
  std::optional<SavedGameMetadata> latest;
  std::error_code ec;
  if (!folder_.empty() && std::filesystem::is_directory(folder_, ec)) {
    for (const auto& entry : std::filesystem::directory_iterator(folder_, ec)) {
      const std::string file = entry.path().filename().string();
      if (!file.ends_with(".json")) continue;
      const std::string name = file.substr(0, file.size() - 5);
      Stored stored;
      if (!ValidName(name) || !LoadStored(FileFor(name), runtime_.log(), name, stored)) continue;
      SavedGameMetadata meta = MetadataOf(name, stored.description, stored.playedSeconds, stored.modified, false);
      if (!latest || meta.lastModified > latest->lastModified) latest = meta;
    }
  }
  const SelectSavedGameStatus status = latest ? SelectSavedGameStatus::Selected : SelectSavedGameStatus::Closed;
  replies_.Post([callback, status, latest] { callback(status, latest); });
}

}  // namespace platform
