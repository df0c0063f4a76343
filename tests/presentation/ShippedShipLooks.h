// The shipped ship-view tables, loaded the way the game loads them, for the ship-view tests.
#pragma once

#include <memory>

#include "engine/animation/SkeletonData.h"
#include "engine/core/Runtime.h"
#include "engine/render/Camera.h"
#include "engine/storage/DataTables.h"
#include "presentation/ships/ShipViewFactory.h"
#include "presentation/ships/SpineAnimationConfig.h"
#include "presentation/ships/SpineSkinConfig.h"
#include "tests/support/TestWorld.h"

namespace presentation_test {

// The body skeleton, the character and skin tables and the ship prefabs, with a camera: the
// skeletons animate only while a camera sees them.
struct ShippedShipLooks {
  explicit ShippedShipLooks(testing_support::TestWorld& w)
      : tables(engine::DataTables::ShippedAssetDir(), w.runtime().log()),
        body(engine::SkeletonData::Load(tables, "skeletons/ship_body", w.runtime().log())),
        characters(*SpineAnimationConfig::Load(tables, "characters/characters", w.runtime().log())),
        skins(*SpineSkinConfig::Load(tables, "skins/ship_skins", body.get(), w.runtime().log())) {
    ShipViewFactory::RegisterPrefabs(w.runtime());
    engine::GameObject* cam = w.Create("Main Camera");
    cam->transform().SetPosition({0, 0, -10});
    cam->AddComponent<engine::Camera>();
  }

  engine::DataTables tables;
  std::shared_ptr<const engine::SkeletonData> body;
  SpineAnimationConfig characters;
  SpineSkinConfig skins;
};

}  // namespace presentation_test
