// The ship prefabs of every skin, built from the ship data.
#include "battle/fleet/ShipTemplates.h"

#include "battle/fleet/Ship.h"
#include "battle/fleet/ShipKeeper.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/storage/ParsedFiles.h"

// Reads no file yet: the table stays empty, and no prefab is registered, until Load or Use runs.
ShipTemplates::ShipTemplates(engine::Runtime& runtime) : runtime_(runtime) {}

bool ShipTemplates::Load() {
  // Only success sets the flag, so a failed load is tried again on the next call. A table given
  // through Use also counts as loaded and keeps the file from being read.
  if (loaded_) return true;
  const auto path = runtime_.assetDir() / "ships" / "templates.json";
  // The parse the start-up check made of the same file.
  const engine::ParsedFiles::Result file = engine::ParsedFiles::Shared().Read(path);
  // A file that could not be had at all is reported here; a damaged one goes on, so that the
  // table's own check words the error.
  if (!file.json && file.problem != engine::ParsedFiles::Problem::Damaged) {
    runtime_.log().Error("Ship templates not found: " + path.string());
    return false;
  }
  std::string error;
  // Damaged text reads as no object at all, which the table refuses by the file's name.
  auto table = ShipTemplateTable::FromJson(file.json ? *file.json : nlohmann::ordered_json(), path.string(), error);
  if (!table) {
    runtime_.log().Error("Bad ship templates: " + error);
    return false;
  }
  Use(std::move(*table));
  return true;
}

void ShipTemplates::Use(ShipTemplateTable table) {
  // The table must be in place before RegisterPrefabs, which walks its skins and sizes.
  table_ = std::move(table);
  loaded_ = true;
  RegisterPrefabs();
}

void ShipTemplates::AddDresser(Dresser dresser) { dressers_.push_back(std::move(dresser)); }

void ShipTemplates::RegisterPrefabs() {
  // Each factory captures this object and calls MakeShip at creation time, so the module must
  // outlive the prefabs, and dressers added after registration still apply to later ships.
  for (const auto& skin : table_.skins)
    for (const auto& size : table_.sizes)
      runtime_.RegisterPrefab(ShipTemplateTable::PrefabPath(skin, size.size),
                              [this, skin, s = size.size](engine::Runtime&, engine::GameObject* parent) {
                                return MakeShip(skin, s, parent);
                              });
}

engine::GameObject* ShipTemplates::MakeShip(const std::string& skin, int size, engine::GameObject* parent) {
  const ShipSizeTemplate* shape = table_.FindSize(size);
  // Refused before anything is created, so an unknown skin or size leaves no half-built object
  // behind.
  if (!shape || !table_.HasSkin(skin)) return nullptr;
  engine::Runtime::ConstructionScope scope(runtime_);
  engine::GameObject* root = runtime_.CreateGameObject("Ship " + skin + " " + std::to_string(size), parent);
  auto* keeper = root->AddComponent<ShipKeeper>();
  keeper->ShipType = size;
  keeper->bulletInBodyHolder = runtime_.CreateGameObject("Bullets", root);
  static const char* const kVariantNames[] = {"Vertical", "Horizontal"};
  for (std::size_t v = 0; v < shape->variants.size(); ++v) {
    // The remainder keeps the index inside the two names, since a table passed to Use has not had
    // its variant count checked here.
    engine::GameObject* child = runtime_.CreateGameObject(kVariantNames[v % 2], root);
    auto* ship = child->AddComponent<Ship>();
    ship->shipKeeper = keeper;
    ship->SetShape(shape->variants[v].columns, shape->variants[v].anchor);
    // The order of adding is the variant number: 0 vertical, 1 horizontal.
    keeper->m_shipVariants.push_back(ship);
  }
  // Dressers run last, in the order they were added, so they find the variants and the bullet
  // holder already there.
  for (const auto& dress : dressers_) dress(*keeper, skin);
  return root;
}
