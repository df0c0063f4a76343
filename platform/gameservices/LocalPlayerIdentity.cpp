// The local player's id and name.
#include "platform/gameservices/LocalPlayerIdentity.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <random>

#include "engine/core/Log.h"

namespace platform {

namespace {

struct IdentityRecord {
  std::string id;
};
ENGINE_RECORD(IdentityRecord, id)

std::string FreshHex() {
  // Not the game's seeded generator: an id must differ between machines, and drawing it must not
  // shift the sequence a seeded battle replays.
  std::random_device device;
  const std::uint64_t value = (static_cast<std::uint64_t>(device()) << 32) ^ device();
  static const char kDigits[] = "0123456789abcdef";
  std::string hex(16, '0');
  for (int i = 0; i < 16; ++i) hex[15 - i] = kDigits[(value >> (4 * i)) & 0xF];
  return hex;
}

std::string SystemUserName() {
  for (const char* variable : {"USER", "LOGNAME"})
    if (const char* value = std::getenv(variable); value && *value) return value;
  if (const passwd* entry = ::getpwuid(::getuid()); entry && entry->pw_name) return entry->pw_name;
  return {};
}

}  // namespace

LocalPlayerIdentity::LocalPlayerIdentity(std::filesystem::path file, engine::Logger& log, std::string idPrefix)
    : file_(std::move(file), log), log_(&log), prefix_(std::move(idPrefix)) {}

const std::string& LocalPlayerIdentity::id() {
  if (!id_.empty()) return id_;
  IdentityRecord record;
  if (file_.LoadRecord(record)) {
    if (Valid(record.id)) return id_ = record.id;
    file_.SetAside("the player id '" + record.id + "' is not one of ours");
  }
  id_ = prefix_ + FreshHex();
  file_.SaveRecord(IdentityRecord{id_});
  log_->Log("Local player id made for this data folder");
  return id_;
}

bool LocalPlayerIdentity::Valid(std::string_view id) const {
  if (id.size() != prefix_.size() + 16 || !id.starts_with(prefix_)) return false;
  for (char c : id.substr(prefix_.size()))
    if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
  return true;
}

std::string LocalPlayerIdentity::NameFor(std::string_view setting) {
  std::string name = CleanName(setting);
  if (name.empty()) name = CleanName(SystemUserName());
  return name.empty() ? "Player" : name;
}

std::string LocalPlayerIdentity::CleanName(std::string_view raw) {
  std::string out;
  for (unsigned char c : raw)
    if (c >= 0x20 && c != 0x7F) out += static_cast<char>(c);
  const auto first = out.find_first_not_of(' ');
  if (first == std::string::npos) return {};
  out = out.substr(first, out.find_last_not_of(' ') - first + 1);
  if (out.size() > kMaxNameBytes) {
    std::size_t cut = kMaxNameBytes;
    // Back up over continuation bytes so a character is never split.
    while (cut > 0 && (static_cast<unsigned char>(out[cut]) & 0xC0) == 0x80) --cut;
    out.resize(cut);
    while (!out.empty() && out.back() == ' ') out.pop_back();
  }
  return out;
}

}  // namespace platform
