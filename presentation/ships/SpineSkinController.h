// Dresses a ship's body skeleton for its size and orientation and places one servelet beside it.
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

struct CellName;

namespace com::Common {
class ShipGraphicsContainter;
}

// Puts the body attachment that the skin table gives for the ship's size and orientation into the
// body skeleton, and keeps exactly one servelet object (a small prop made from a prefab) next to
// the body: a dressing keeps the servelet it has when the new dressing lists its kind, and else
// destroys it before it makes the next, so turning a ship costs nothing new. Errors of the
// table (size outside 1–4, a dressing without servelets, a skin id outside the table) are thrown
// to the caller, who asked for an impossible ship.
class SpineSkinController : public engine::Component {
 public:
  bool IsHorizontal = false;

  void ForceUpdate(int amount, bool isHorizontal, bool isFullReset);
  // Dresses the body once; later calls only record the orientation.
  void BuildCells(int amount, bool isHorizontal);
  const CellName& GetRelevantCell(int id, int amount, bool isHorizontal);
  void CreateServelet(int id, int amount, bool isHorizontal);
  // Destroys the current servelet and makes one from the prefab path under this object's parent.
  void CreateServelet(const std::string& prefabPath);

  bool isBuild() const { return isBuild_; }
  engine::GameObject* Servelet() const { return servelete_.get(); }
  // Puts the last dressing back into the body skeleton (a skin change resets its slots).
  void ApplyAttachment();
  // The eye skeleton's current skin name ("" without one).
  std::string GetSkinName() const;

  std::string TypeName() const override { return "SpineSkinController"; }

 protected:
  // Finds the container on the object. There is no per-frame work: a container added later is
  // found by the first call that needs it.
  void Awake() override;

 private:
  com::Common::ShipGraphicsContainter& Container();

  com::Common::ShipGraphicsContainter* containter_ = nullptr;
  bool isBuild_ = false;
  std::string slotName_;
  std::string attachmentName_;
  engine::Handle<engine::GameObject> servelete_;
  std::string serveletPath_;  // the prefab the current servelet was made from
};
