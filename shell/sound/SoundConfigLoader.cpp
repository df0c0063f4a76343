// Reading the sound table entry by entry, so that one bad entry costs only itself.
#include "shell/sound/SoundConfigLoader.h"

#include <cmath>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/ToneSpec.h"
#include "engine/core/Log.h"
#include "engine/storage/DataTables.h"
#include "engine/storage/LoadHandOver.h"
#include "shell/sound/SoundTableData.h"

namespace {

using Json = nlohmann::ordered_json;

// Beyond these a note is a typing error in the table, not a sound anyone meant.
constexpr float kMinFrequency = 10.0f;
constexpr float kMaxFrequency = 20000.0f;
// Also the upper limit of attack, decay and release, not just of a note's duration.
constexpr float kMaxNoteSeconds = 60.0f;

// Matches the exact spelling, capital letter included. An unknown name gives no value, and
// MakeClip then drops the whole clip.
std::optional<engine::Waveform> WaveformOf(const std::string& name) {
  if (name == "Sine") return engine::Waveform::Sine;
  if (name == "Square") return engine::Waveform::Square;
  if (name == "Triangle") return engine::Waveform::Triangle;
  if (name == "Saw") return engine::Waveform::Saw;
  if (name == "Noise") return engine::Waveform::Noise;
  return std::nullopt;
}

std::optional<SoundGroup> GroupOf(const std::string& name) {
  if (name == "Sound") return SoundGroup::Sound;
  if (name == "Music") return SoundGroup::Music;
  return std::nullopt;
}

// Both ends are allowed, and NaN or an infinity is refused.
bool InRange(float v, float low, float high) { return std::isfinite(v) && v >= low && v <= high; }

// Reads one table and collects its finished clips in clips_, from which the other lists take
// theirs by name. It keeps references to the tables and the logger, so both must outlive it.
class Reader {
 public:
  Reader(std::string_view file, const engine::DataTables& tables, engine::Logger& log)
      : file_(file), tables_(tables), log_(log) {}

  void Report(const std::string& entry, const std::string& problem) {
    log_.Error(file_ + ": " + entry + ": " + problem + "; entry left out");
  }

  // The records of one list, each read on its own; a missing list is an empty one.
  template <class T>
  std::vector<std::pair<std::string, T>> List(const Json& json, const char* key) {
    std::vector<std::pair<std::string, T>> out;
    // A list that is absent is not an error and is not logged; one of the wrong type is.
    auto it = json.find(key);
    if (it == json.end()) return out;
    if (!it->is_array()) {
      Report(key, "expected a list");
      return out;
    }
    for (std::size_t i = 0; i < it->size(); ++i) {
      // The label uses the position in the file, so \"sounds[2]\" is the third element even when
      // earlier ones were left out.
      const std::string entry = std::string(key) + "[" + std::to_string(i) + "]";
      // A fresh record for each element, so fields a damaged entry had already filled cannot leak
      // into the next one.
      T record{};
      std::string error;
      if (!engine::FromJsonValue((*it)[i], record, &error)) {
        Report(entry, error);
        continue;
      }
      out.emplace_back(entry, std::move(record));
    }
    return out;
  }

  void ReadClips(const Json& json) {
    for (auto& [entry, data] : List<sound_data::ClipData>(json, "clips")) {
      if (data.name.empty()) {
        Report(entry, "a clip needs a name");
        continue;
      }
      // The first clip of a name wins. A clip that failed to build is not in the map, so a later
      // entry may still define that name.
      if (clips_.count(data.name)) {
        Report(entry, "clip '" + data.name + "' is defined twice");
        continue;
      }
      // A null clip was already reported by MakeClip and is not stored; entries naming it are then
      // reported as referring to an unknown clip.
      if (SoundClip clip = MakeClip(entry, data)) clips_.emplace(data.name, std::move(clip));
    }
  }

  // The clip an entry names, or null (reported) for a name the table lacks. An empty name is an
  // entry without a clip, which the sounds allow.
  std::optional<SoundClip> ClipFor(const std::string& entry, const std::string& name) {
    // Callers must tell two results apart: a value holding a null clip means that none was asked
    // for, while no value means that the entry has to be dropped.
    if (name.empty()) return SoundClip{};
    auto it = clips_.find(name);
    if (it == clips_.end()) {
      Report(entry, "refers to unknown clip '" + name + "'");
      return std::nullopt;
    }
    // Copies the shared pointer, so entries that name the same clip share one object.
    return it->second;
  }

  // Serves the five lists that are keyed by a sound id. Ids are not checked for repeats here, and
  // an entry without a clip name is kept with a null clip.
  std::vector<RadarSound> Keyed(const Json& json, const char* key) {
    std::vector<RadarSound> out;
    for (auto& [entry, data] : List<sound_data::KeyedSoundData>(json, key)) {
      if (data.soundId.empty()) {
        Report(entry, "a sound needs a soundId");
        continue;
      }
      if (!InRange(data.volume, 0.0f, 1.0f)) {
        Report(entry, "volume must be within 0..1");
        continue;
      }
      std::optional<SoundClip> clip = ClipFor(entry, data.clip);
      if (!clip) continue;
      out.push_back(RadarSound{data.soundId, data.loop, std::move(*clip), data.volume});
    }
    return out;
  }

  std::vector<Sound> Sounds(const Json& json) {
    std::vector<Sound> out;
    for (auto& [entry, data] : List<sound_data::SoundData>(json, "sounds")) {
      std::optional<SoundType> type = SoundTypeFromName(data.soundType);
      if (!type) {
        Report(entry, "unknown soundType '" + data.soundType + "'");
        continue;
      }
      std::optional<SoundGroup> group = GroupOf(data.group);
      if (!group) {
        Report(entry, "unknown group '" + data.group + "' (Sound or Music)");
        continue;
      }
      std::optional<SoundClip> clip = ClipFor(entry, data.clip);
      if (!clip) continue;
      // An entry without a name of its own takes the text of its sound type, so the audio source
      // still gets a name.
      out.push_back(
          Sound{data.name.empty() ? data.soundType : data.name, std::move(*clip), *group, data.isLoop, *type});
    }
    return out;
  }

  std::vector<CharacterSoundState> Characters(const Json& json) {
    std::vector<CharacterSoundState> out;
    for (auto& [entry, data] : List<sound_data::CharacterSoundData>(json, "characters")) {
      if (data.name.empty()) {
        Report(entry, "a character needs a name");
        continue;
      }
      // Both clips are looked up before either result is tested, so two bad names in one entry are
      // both logged in a single run.
      std::optional<SoundClip> happy = ClipFor(entry, data.happy);
      std::optional<SoundClip> idle = ClipFor(entry, data.idle);
      if (!happy || !idle) continue;
      out.push_back(CharacterSoundState{data.name, std::move(*happy), std::move(*idle)});
    }
    return out;
  }

 private:
  // A file takes precedence: when one is named, the notes are not looked at, even if the file
  // fails. Among notes, the first bad one discards the clip, since a sequence with a gap would be
  // a different sound.
  SoundClip MakeClip(const std::string& entry, const sound_data::ClipData& data) {
    if (!data.file.empty()) {
      engine::LoadHandOver::NoteOutsideRead();  // the clip is the sound file's, not the table's
      std::optional<std::filesystem::path> path = tables_.FileFor(data.file);
      if (!path) {
        Report(entry, "file '" + data.file + "' is not below the data folder");
        return nullptr;
      }
      SoundClip clip = engine::AudioClip::FromFile(*path, log_);
      if (!clip) Report(entry, "file '" + data.file + "' gave no sound");
      return clip;
    }
    if (data.notes.empty()) {
      Report(entry, "clip '" + data.name + "' has neither a file nor notes");
      return nullptr;
    }
    std::vector<engine::ToneSpec> notes;
    for (std::size_t i = 0; i < data.notes.size(); ++i) {
      const sound_data::ToneData& n = data.notes[i];
      const std::string where = "note " + std::to_string(i) + " of clip '" + data.name + "'";
      std::optional<engine::Waveform> waveform = WaveformOf(n.waveform);
      if (!waveform) {
        Report(entry, where + ": unknown waveform '" + n.waveform + "'");
        return nullptr;
      }
      // A silent note needs no pitch, so with amplitude 0 a frequency of 0 passes. Its other
      // values are still checked.
      const bool rest = n.amplitude == 0.0f;
      // An endFrequency of 0 counts as not given and skips its check. With frequency 440, an
      // endFrequency of 5 is refused because it lies below 10. A duration needs at least 0.001 s,
      // so a note of zero length fails.
      if ((!rest && !InRange(n.frequency, kMinFrequency, kMaxFrequency)) ||
          (n.endFrequency != 0.0f && !InRange(n.endFrequency, kMinFrequency, kMaxFrequency)) ||
          !InRange(n.duration, 0.001f, kMaxNoteSeconds) || !InRange(n.amplitude, 0.0f, 1.0f) ||
          !InRange(n.attack, 0.0f, kMaxNoteSeconds) || !InRange(n.decay, 0.0f, kMaxNoteSeconds) ||
          !InRange(n.sustain, 0.0f, 1.0f) || !InRange(n.release, 0.0f, kMaxNoteSeconds)) {
        Report(entry, where + ": a value is out of range");
        return nullptr;
      }
      notes.push_back(engine::ToneSpec{data.name, *waveform, n.frequency, n.endFrequency, n.duration, n.amplitude,
                                       engine::Envelope{n.attack, n.decay, n.sustain, n.release}, n.seed});
    }
    return engine::AudioClip::GenerateSequence(data.name, notes);
  }

  // An own copy, as the constructor receives only a view of the name.
  std::string file_;
  const engine::DataTables& tables_;
  engine::Logger& log_;
  std::map<std::string, SoundClip> clips_;
};

}  // namespace

std::shared_ptr<SoundConfig> SoundConfigLoader::Load(const engine::DataTables& tables, engine::Logger& log,
                                                     std::string_view path) {
  return engine::LoadHandOver::Shared().Load<SoundConfig>("sound table", tables.assetDir(), path, [&] {
    std::shared_ptr<const Json> json = tables.Parsed(path);
    // An unreadable table still yields a config, so callers get an empty object rather than a null
    // pointer.
    if (!json) {
      log.Error("Sound table '" + std::string(path) + "' could not be read; the game plays no sound");
      return std::make_shared<SoundConfig>();
    }
    // The path is passed around without its extension; it is added here so that log lines name the
    // real file, as in \"sound/sounds.json\".
    return FromJson(*json, std::string(path) + ".json", tables, log);
  });
}

std::shared_ptr<SoundConfig> SoundConfigLoader::FromJson(const Json& json, std::string_view file,
                                                         const engine::DataTables& tables, engine::Logger& log) {
  auto config = std::make_shared<SoundConfig>();
  // Without this check an array or a number would look like an object with no lists, and the load
  // would end empty without a log line.
  if (!json.is_object()) {
    log.Error(std::string(file) + ": expected an object; the game plays no sound");
    return config;
  }
  Reader reader(file, tables, log);
  // Has to come first: the calls below look their clips up by name, and with no clips read each
  // entry that names one would be reported and dropped.
  reader.ReadClips(json);
  config->Sounds = reader.Sounds(json);
  config->CharacterSoundses.Characters = reader.Characters(json);
  config->RadarSounds = reader.Keyed(json, "radarSounds");
  config->BombingSounds = reader.Keyed(json, "bombingSounds");
  config->UnitIdleSounds = reader.Keyed(json, "unitIdleSounds");
  config->UnitMissSounds = reader.Keyed(json, "unitMissSounds");
  config->UnitClickSounds = reader.Keyed(json, "unitClickSounds");
  return config;
}
