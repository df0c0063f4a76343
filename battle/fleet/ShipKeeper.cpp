// One ship of a fleet.
#include "battle/fleet/ShipKeeper.h"

#include "battle/board/Cell.h"
#include "battle/fleet/IShipView.h"
#include "battle/fleet/Ship.h"
#include "battle/placement/ShipPlaceSystemNotofier.h"
#include "engine/core/GameObject.h"

// Registers with the hub once, when the component starts. A ship without a hub skips this and
// works alone: every later use of the hub checks for null as well.
void ShipKeeper::Start() {
  if (m_shipNotifier) m_shipNotifier->AddShip(this);
}

Ship* ShipKeeper::ship() const {
  // The index is 0 from the beginning, even while the list is empty, so this range check is what
  // turns "no variants" into null.
  if (m_currentVariant < 0 || m_currentVariant >= static_cast<int>(m_shipVariants.size())) return nullptr;
  return m_shipVariants[m_currentVariant];
}

void ShipKeeper::SetVariantNumber(int value) {
  if (value < 0 || value >= static_cast<int>(m_shipVariants.size())) return;
  m_currentVariant = value;
  if (shipView) shipView->RotateShip(value);
}

void ShipKeeper::NextVariant() {
  if (m_shipVariants.empty()) return;
  // Wraps round: with two variants the number goes 0, 1, 0. The empty list has to be refused
  // first, because a remainder by zero is undefined.
  m_currentVariant = (m_currentVariant + 1) % static_cast<int>(m_shipVariants.size());
  if (shipView) shipView->RotateShip(m_currentVariant);
}

void ShipKeeper::SetOnBoard(bool value) {
  // The flag changes before the hub is told, so a listener that reads OnBoard() during the call
  // sees the new state. Setting the same value twice notifies twice.
  m_onBoard = value;
  if (!m_shipNotifier) return;
  if (value)
    m_shipNotifier->ShipPlaceToBoard(this);
  else
    m_shipNotifier->ShipRemoveFromBoard(this);
}

void ShipKeeper::AddObejctsOnSinkDisable(engine::GameObject* obj) {
  if (!obj) return;
  // Reparenting comes first, so the scale of one set below is relative to the new parent.
  if (bulletInBodyHolder) obj->transform().SetParent(&bulletInBodyHolder->transform());
  obj->transform().SetLocalScale({1.f, 1.f, 1.f});
  _disableOnSink.emplace_back(obj);
}

void ShipKeeper::BlowConfitie() {
  if (!shipView || !ship()) return;
  shipView->BlowConfitie(ship()->Cells(), m_shipNotifier ? m_shipNotifier->m_ShipPack.ConfitieEffect : std::string());
}

void ShipKeeper::SinkAnimation(float delay) {
  // View, variant and hub are read when the delay ends, not when the call is made, so the cells
  // are those of the variant in use by then.
  Invoke("SinkAnimation", delay, [this] {
    const std::string effect = m_shipNotifier ? m_shipNotifier->m_ShipPack.ConfitieEffect : std::string();
    if (shipView && ship()) {
      shipView->SinkAnimation(_disableOnSink, ship()->Cells(), effect);
      return;
    }
    // Without a view the ship still disappears, so a headless battle looks the same to its logic.
    for (auto& h : _disableOnSink)
      if (h) h->SetActive(false);
  });
}

void ShipKeeper::SetShown(bool shown) {
  m_shown = shown;
  if (shipView) shipView->SetShown(shown);
}

Ship* ShownShip(const Cell* cell) {
  Ship* ship = cell ? cell->ship : nullptr;
  // A ship without a keeper counts as visible; only a keeper can hide it.
  if (!ship || (ship->shipKeeper && !ship->shipKeeper->Shown())) return nullptr;
  return ship;
}
