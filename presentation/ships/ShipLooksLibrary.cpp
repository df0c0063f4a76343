// Loading the ship look tables and hooking them into the fleet.
#include "presentation/ships/ShipLooksLibrary.h"

#include "battle/fleet/ShipTemplates.h"
#include "engine/animation/SkeletonData.h"
#include "engine/core/Runtime.h"
#include "engine/storage/DataTables.h"
#include "presentation/ships/ShipViewFactory.h"

namespace {

constexpr const char* kCharacters = "characters/characters";
constexpr const char* kSkins = "skins/ship_skins";
constexpr const char* kBody = "skeletons/ship_body";

}  // namespace

ShipLooksLibrary::ShipLooksLibrary(engine::Runtime& runtime) : runtime_(runtime) {}

bool ShipLooksLibrary::Install() {
  if (installed_) return true;
  engine::DataTables tables(runtime_.assetDir(), runtime_.log());
  characters_ = SpineAnimationConfig::Load(tables, kCharacters, runtime_.log());
  auto body = characters_ ? characters_->Skeleton(kBody) : nullptr;
  skins_ = SpineSkinConfig::Load(tables, kSkins, body.get(), runtime_.log());
  if (!characters_ || !skins_) return false;
  ShipViewFactory::RegisterPrefabs(runtime_);
  runtime_.Module<ShipTemplates>().AddDresser(ShipViewFactory::MakeDresser(*characters_, *skins_));
  installed_ = true;
  return true;
}
