// The body dressing and servelet placement of one ship's graphics.
#include "presentation/ships/SpineSkinController.h"

#include <algorithm>
#include <stdexcept>

#include "engine/animation/Skeleton.h"
#include "engine/animation/SkeletonAnimation.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "presentation/ships/ShipGraphicsContainter.h"
#include "presentation/ships/SpineSkinConfig.h"

using com::Common::ShipGraphicsContainter;

namespace {

// Beside the body and a little behind it.
constexpr engine::Vec3 kServeletPosition{0, 0, 0.23f};

}  // namespace

void SpineSkinController::Awake() { containter_ = gameObject().GetComponent<ShipGraphicsContainter>(); }

ShipGraphicsContainter& SpineSkinController::Container() {
  if (!containter_) containter_ = gameObject().GetComponent<ShipGraphicsContainter>();
  if (!containter_) throw std::logic_error("SpineSkinController needs a ShipGraphicsContainter on its object");
  return *containter_;
}

const CellName& SpineSkinController::GetRelevantCell(int id, int amount, bool isHorizontal) {
  const SpineSkinConfig* config = Container().SkinConfig;
  if (!config) throw std::logic_error("No skin table on the ship graphics");
  return config->GetRelevantCell(id, amount, isHorizontal);
}

void SpineSkinController::ForceUpdate(int amount, bool isHorizontal, bool isFullReset) {
  ShipGraphicsContainter& container = Container();
  const CellName& name = GetRelevantCell(container.IdSkin, amount, isHorizontal);
  CreateServelet(container.IdSkin, amount, isHorizontal);
  isBuild_ = true;
  IsHorizontal = isHorizontal;
  slotName_ = name.SlotName;
  attachmentName_ = name.AttachementName;
  engine::SkeletonAnimation* body = container.SkeletonAnimationBody;
  if (!body) return;
  if (isFullReset && body->skeleton()) body->Initialize(body->skeleton()->sharedData());
  ApplyAttachment();
}

void SpineSkinController::ApplyAttachment() {
  if (!isBuild_ || !containter_ || !containter_->SkeletonAnimationBody) return;
  engine::Skeleton* skeleton = containter_->SkeletonAnimationBody->skeleton();
  // A body without a skeleton keeps what it shows.
  if (!skeleton) return;
  if (!skeleton->SetAttachment(slotName_, attachmentName_))
    runtime().log().Warning("Ship body lacks attachment " + attachmentName_ + " in slot " + slotName_);
}

void SpineSkinController::BuildCells(int amount, bool isHorizontal) {
  IsHorizontal = isHorizontal;
  if (!isBuild_) ForceUpdate(amount, isHorizontal, false);
}

void SpineSkinController::CreateServelet(int id, int amount, bool isHorizontal) {
  const CellName& name = GetRelevantCell(id, amount, isHorizontal);
  // A ship turned again and again (automatic placement turns it many times in one frame) keeps
  // the prop it has when the new dressing allows it: a fresh one per turn would pile up until the
  // frame ends and the old ones go.
  if (servelete_ && std::find(name.Serveletes.begin(), name.Serveletes.end(), serveletPath_) != name.Serveletes.end()) {
    servelete_->transform().SetLocalPosition(kServeletPosition);
    return;
  }
  CreateServelet(name.GetRandomServelet(runtime().random()));
}

void SpineSkinController::CreateServelet(const std::string& prefabPath) {
  if (engine::GameObject* old = servelete_.get()) {
    // Off at once so the old one never shows beside the new one during the rest of the frame.
    old->SetActive(false);
    runtime().Destroy(old);
  }
  servelete_ = {};
  serveletPath_.clear();
  engine::Transform* parent = transform().parent();
  engine::GameObject* made = runtime().Instantiate(prefabPath, parent ? &parent->gameObject() : nullptr);
  if (!made) return;
  made->transform().SetLocalPosition(kServeletPosition);
  servelete_ = engine::Handle<engine::GameObject>(made);
  serveletPath_ = prefabPath;
}

std::string SpineSkinController::GetSkinName() const {
  const ShipGraphicsContainter* container =
      containter_ ? containter_ : gameObject().GetComponent<ShipGraphicsContainter>();
  if (!container || !container->SkeletonAnimationEyes) return {};
  const engine::Skeleton* eyes = container->SkeletonAnimationEyes->skeleton();
  return eyes ? eyes->skinName() : std::string();
}
