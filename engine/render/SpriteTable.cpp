// Loading and checking the sprite table.
#include "engine/render/SpriteTable.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/storage/LoadHandOver.h"
#include "engine/storage/ParsedFiles.h"

namespace engine {

namespace {

using json = nlohmann::ordered_json;

// Fills a table of sprite definitions and named colours from JSON and answers look-ups by name.
// LoadFile leads through ReadFile to LoadJson, which hands entries to Parse one at a time, so a
// bad entry is logged and skipped while the others still load. The small readers only report
// success or failure, and their callers word the message. Look-ups through Get and GetColor always
// yield something: an unknown name falls back to magenta and is warned about once.
bool ReadFloat(const json& v, float& out) {
  if (!v.is_number()) return false;
  double d = v.get<double>();
  if (!std::isfinite(d)) return false;
  out = static_cast<float>(d);
  return true;
}

// On failure `out` may already hold the new x, so a caller has to discard it, as Parse does by
// dropping the whole definition.
bool ReadVec2(const json& v, Vec2& out) {
  return v.is_array() && v.size() == 2 && ReadFloat(v[0], out.x) && ReadFloat(v[1], out.y);
}

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// "#rrggbb", "#rrggbbaa" or [r, g, b] / [r, g, b, a] in 0..1.
bool ReadColor(const json& v, Color& out) {
  if (v.is_string()) {
    const std::string& s = v.get_ref<const std::string&>();
    // The length is tested first, so an empty string is never indexed, and it leaves exactly three
    // or four digit pairs for the loop.
    if ((s.size() != 7 && s.size() != 9) || s[0] != '#') return false;
    float channels[4] = {1, 1, 1, 1};
    // i walks the digit pairs after the '#', c the channels: "#ff8000" gives 1, 128 / 255 (about
    // 0.5) and 0, and alpha keeps its preset 1.
    for (std::size_t i = 1, c = 0; i < s.size(); i += 2, ++c) {
      int hi = HexDigit(s[i]), lo = HexDigit(s[i + 1]);
      if (hi < 0 || lo < 0) return false;
      channels[c] = static_cast<float>(hi * 16 + lo) / 255.f;
    }
    out = {channels[0], channels[1], channels[2], channels[3]};
    return true;
  }
  if (v.is_array() && (v.size() == 3 || v.size() == 4)) {
    float c[4] = {1, 1, 1, 1};
    for (std::size_t i = 0; i < v.size(); ++i)
      if (!ReadFloat(v[i], c[i]) || c[i] < 0 || c[i] > 1) return false;
    out = {c[0], c[1], c[2], c[3]};
    return true;
  }
  return false;
}

// `error` may be null when the caller wants no message.
bool Fail(std::string* error, std::string message) {
  if (error) *error = std::move(message);
  return false;
}

}  // namespace

SpriteTable::SpriteTable(Runtime& runtime) : SpriteTable(runtime.assetDir(), runtime.log()) {
  std::filesystem::path file = assetDir_ / "sprites.json";
  // With an error code, a failed check of the path counts as a missing file instead of throwing.
  std::error_code ec;
  if (std::filesystem::exists(file, ec))
    LoadFile(file);
  else
    log_->Error("sprite table " + file.string() + " is missing; every sprite draws as a placeholder");
}

// Leaves the table empty; LoadFile relies on this when it makes a table to read the file into.
SpriteTable::SpriteTable(std::filesystem::path assetDir, Logger& log) : assetDir_(std::move(assetDir)), log_(&log) {}

int SpriteTable::LoadFile(const std::filesystem::path& file) {
  // A table that already has content reads straight into itself, so new entries are merged with
  // the old ones; the path below replaces both maps whole.
  if (!sprites_.empty() || !colors_.empty()) return ReadFile(file);
  // An empty table takes what the start-up check's table read from the same file.
  std::shared_ptr<SpriteTable> read =
      LoadHandOver::Shared().Load<SpriteTable>("sprite table", assetDir_, file.native(), [&] {
        auto table = std::make_shared<SpriteTable>(assetDir_, *log_);
        table->ReadFile(file);
        return table;
      });
  if (LoadHandOver::Offering::Open()) {  // what was read is kept for the game's table as it is
    sprites_ = read->sprites_;
    colors_ = read->colors_;
  } else {
    sprites_ = std::move(read->sprites_);
    colors_ = std::move(read->colors_);
  }
  return static_cast<int>(sprites_.size());
}

int SpriteTable::ReadFile(const std::filesystem::path& file) {
  // Shared with every other reader of the file: the start-up check reads the same table.
  const ParsedFiles::Result parsed = ParsedFiles::Shared().Read(file);
  // Both failures return before anything is stored, so the table keeps what it had.
  if (parsed.problem == ParsedFiles::Problem::Damaged) {
    log_->Error("sprite table " + file.string() + " is not valid JSON");
    return 0;
  }
  if (!parsed.json) {
    log_->Error("sprite table " + file.string() + " cannot be read");
    return 0;
  }
  return LoadJson(*parsed.json, file.string());
}

int SpriteTable::LoadJson(const json& root, const std::string& source) {
  // The order of the tests matters: looking up a key that is absent from a const JSON object is
  // undefined, so `contains` has to come first.
  if (!root.is_object() || !root.contains("sprites") || !root["sprites"].is_object()) {
    log_->Error("sprite table " + source + ": expected an object with a \"sprites\" object");
    return 0;
  }
  int loaded = 0;
  for (const auto& [name, entry] : root["sprites"].items()) {
    std::string error;
    std::optional<SpriteDef> def = Parse(name, entry, assetDir_, &error);
    if (!def) {
      log_->Error("sprite table " + source + ": entry \"" + name + "\" skipped: " + error);
      continue;
    }
    if (!def->imagePath.empty()) {
      LoadHandOver::NoteOutsideRead();  // whether the image is there is the disk's to say, not the table's
      std::error_code ec;
      // A missing image is only a warning; the entry is still added with its path.
      if (!std::filesystem::exists(def->imagePath, ec))
        log_->Warning("sprite table " + source + ": entry \"" + name + "\": image " + def->imagePath +
                      " not found; drawing the shape");
    }
    Add(std::move(*def));
    ++loaded;
  }
  // Colours are optional and do not count in the result, which is the number of sprites added.
  if (!root.contains("colors")) return loaded;
  if (!root["colors"].is_object()) {
    log_->Error("sprite table " + source + ": \"colors\" must be an object of names to colours");
    return loaded;
  }
  for (const auto& [name, value] : root["colors"].items()) {
    Color color;
    if (name.empty() || !ReadColor(value, color)) {
      log_->Error("sprite table " + source + ": colour \"" + name +
                  "\" skipped: it must be \"#rrggbb\", \"#rrggbbaa\" or 3-4 numbers in 0..1");
      continue;
    }
    colors_[name] = color;
  }
  return loaded;
}

const Color* SpriteTable::FindColor(const std::string& name) const {
  auto it = colors_.find(name);
  return it == colors_.end() ? nullptr : &it->second;
}

Color SpriteTable::GetColor(const std::string& name) {
  if (const Color* c = FindColor(name)) return *c;
  // The insertion succeeds only the first time a name is asked for, so drawing with a missing
  // colour each frame logs one line.
  if (missingColors_.insert(name).second)
    log_->Warning("colour \"" + name + "\" is not in the sprite table; using magenta");
  return {1, 0, 1, 1};
}

std::optional<SpriteDef> SpriteTable::Parse(const std::string& name, const json& e,
                                            const std::filesystem::path& assetDir, std::string* error) {
  auto fail = [&](std::string m) -> std::optional<SpriteDef> {
    Fail(error, std::move(m));
    return std::nullopt;
  };
  if (name.empty()) return fail("the name is empty");
  if (!e.is_object()) return fail("the definition is not an object");
  // One walk over the entry finds every field, the first unknown one included.
  const json *shape = nullptr, *size = nullptr, *color = nullptr, *cornerRadius = nullptr, *thickness = nullptr,
             *starPoints = nullptr, *innerRatio = nullptr, *points = nullptr, *image = nullptr;
  for (const auto& [key, value] : e.items()) {
    // Picks the local pointer that belongs to the key. A field that is absent leaves its pointer
    // null, and the checks below then keep the default from SpriteDef. "comment" is accepted and
    // ignored. The pointers lead into `e`, so they hold for the length of this call.
    const json** field = key == "shape"          ? &shape
                         : key == "size"         ? &size
                         : key == "color"        ? &color
                         : key == "cornerRadius" ? &cornerRadius
                         : key == "thickness"    ? &thickness
                         : key == "starPoints"   ? &starPoints
                         : key == "innerRatio"   ? &innerRatio
                         : key == "points"       ? &points
                         : key == "image"        ? &image
                                                 : nullptr;
    if (field)
      *field = &value;
    else if (key != "comment")
      return fail("unknown field \"" + key + "\"");
  }

  SpriteDef d;
  d.name = name;
  // The only field that every entry needs. The type test comes before get_ref, which throws on a
  // value that is not a string.
  if (!shape || !shape->is_string() || !ParseSpriteShape(shape->get_ref<const std::string&>(), d.shape))
    return fail("\"shape\" must be one of Rectangle, RoundedRectangle, Circle, Ring, Line, Polygon, Star, Image");
  // The value is written into `d` before its range is tested; that does no harm because a failure
  // discards `d`.
  if (size && (!ReadVec2(*size, d.size) || d.size.x <= 0 || d.size.y <= 0))
    return fail("\"size\" must be two positive numbers");
  if (color && !ReadColor(*color, d.color))
    return fail("\"color\" must be \"#rrggbb\", \"#rrggbbaa\" or 3-4 numbers in 0..1");
  if (cornerRadius && (!ReadFloat(*cornerRadius, d.cornerRadius) || d.cornerRadius < 0 || d.cornerRadius > 0.5f))
    return fail("\"cornerRadius\" must be a fraction in 0..0.5 of the shorter side");
  if (thickness && (!ReadFloat(*thickness, d.thickness) || d.thickness <= 0 || d.thickness > 1))
    return fail("\"thickness\" must be a fraction in (0, 1] of the shorter side");
  if (starPoints) {
    if (!starPoints->is_number_integer() || starPoints->get<int>() < 3 || starPoints->get<int>() > 64)
      return fail("\"starPoints\" must be a whole number in 3..64");
    d.starPoints = starPoints->get<int>();
  }
  if (innerRatio && (!ReadFloat(*innerRatio, d.innerRatio) || d.innerRatio <= 0 || d.innerRatio >= 1))
    return fail("\"innerRatio\" must be in (0, 1)");
  if (points) {
    if (!points->is_array()) return fail("\"points\" must be a list of [x, y]");
    for (const json& p : *points) {
      Vec2 v;
      // The limits themselves are allowed and lie on the quad's edge: on a 100 × 40 quad, (0.5,
      // -0.5) becomes the corner (50, -20).
      if (!ReadVec2(p, v) || std::abs(v.x) > 0.5f || std::abs(v.y) > 0.5f)
        return fail("\"points\" must be [x, y] pairs within -0.5..0.5");
      d.points.push_back(v);
    }
  }
  // Checked after the points are read, and also when the field is absent; FillOutline would draw
  // nothing for fewer than three.
  if (d.shape == SpriteShape::Polygon && d.points.size() < 3) return fail("a Polygon needs at least 3 points");
  if (d.shape == SpriteShape::Line) {
    // A Line without points becomes a horizontal stroke through the quad's middle, while a single
    // point is refused below.
    if (d.points.empty()) d.points = {{-0.5f, 0}, {0.5f, 0}};
    if (d.points.size() < 2) return fail("a Line needs at least 2 points");
  }
  if (image) {
    if (!image->is_string() || image->get_ref<const std::string&>().empty())
      return fail("\"image\" must be a file name");
    // Normalising folds inner steps, so any climb out of the folder ends up at the front:
    // "a/../../b" becomes "../b" and is refused, "a/../b" becomes "b" and passes. This works on
    // the text alone and does not look at the disk.
    std::filesystem::path rel = std::filesystem::path(image->get_ref<const std::string&>()).lexically_normal();
    // `empty` is tested before the first component is read, as an empty path has none.
    if (rel.is_absolute() || rel.empty() || *rel.begin() == "..")
      return fail("\"image\" must be a path inside the data folder");
    d.imagePath = (assetDir / rel).string();
  }
  // Has to follow the block above, which sets imagePath.
  if (d.shape == SpriteShape::Image && d.imagePath.empty()) return fail("an Image needs \"image\"");
  return d;
}

const SpriteDef& SpriteTable::Add(SpriteDef def) {
  // A name already there keeps its definition's place: draw commands may point at it.
  SpriteDef& kept = sprites_.try_emplace(def.name).first->second;
  // Assigning in place means that pointers handed out earlier now see the new definition. The key
  // was copied from def.name above, before this move takes the name away.
  kept = std::move(def);
  return kept;
}

const SpriteDef* SpriteTable::Find(const std::string& name) const {
  auto it = sprites_.find(name);
  return it == sprites_.end() ? nullptr : &it->second;
}

const SpriteDef& SpriteTable::Get(const std::string& name) {
  // The table is asked first, so a sprite added later takes over from a placeholder already made
  // for its name.
  if (const SpriteDef* d = Find(name)) return *d;
  auto it = placeholders_.find(name);
  // Repeated requests get the same object and no second warning.
  if (it != placeholders_.end()) return *it->second;
  log_->Warning("sprite \"" + name + "\" is not in the sprite table; drawing a placeholder");
  // Held by pointer, so its address stays the same however many placeholders follow;
  // SpriteRenderer keeps that address.
  auto def = std::make_unique<SpriteDef>();
  // Carries the requested name, so code that reads the name back from the definition still gets
  // what was asked for.
  def->name = name;
  def->shape = SpriteShape::Rectangle;
  def->color = {1, 0, 1, 1};
  def->placeholder = true;
  return *placeholders_.emplace(name, std::move(def)).first->second;
}

}  // namespace engine
