// The placement screen: the player lays the fleet on the board before the battle.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "battle/fleet/ShipDefaultPosVariant.h"
#include "battle/placement/ShipPlacementRules.h"
#include "economy/quests/ActionId.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/physics/Plane.h"
#include "shell/SoundType.h"

class BattleController;
class BattleSystemNotofier;
class BoardSystem;
class Cell;
class GameSettingsSystem;
class LobbySystemNotofier;
class MusicManager;
class ShipKeeper;
class ShipPlaceSystemNotofier;
class TimerHandler;
namespace engine {
class Button;
class GameObject;
class Renderer;
class Transform;
}  // namespace engine

// The component of the battle scene that runs ship placement, and the static placement rules
// (ShipPlacementRules) under the name the battle calls them by. When it wakes it spawns the fleet
// of the ship box into its places and registers it with the player's fleet hub; then, each frame
// until the player is ready, a press on a ship picks it up, a drag floats it on the plane z = -1
// while the board cells under the pointer show green (legal) or red, and the release lays it
// legally, leaves it red on the board, or sends it back to the box when it is over no cell. A
// short tap turns the picked ship about its anchor; a ship left red turns legal by itself once
// the ship that blocked it moves away. The finish button shows while the whole fleet stands
// legally; FinishWork declares the player ready and disables the screen. In a network game a
// countdown of the placement time runs and, at 0, places the fleet at random and finishes 1 s
// later.
//
// A scene builder creates it inside the scene's construction (so every field below is set
// before it wakes) and binds the buttons: the automatic placement button to AutoPlace, the
// rotate button to RotateShipCmd, the finish button to FinishWork and the exit button to
// ExitIfDisconnected. Missing references skip the steps that need them. Picking casts against
// the ships' box colliders: a ship's pick areas are added to each of its shapes when it is
// spawned, unless the template brings its own. Its hub subscriptions end with it.
class ShipPlacer : public engine::Component, public ShipPlacementRules {
 public:
  // The pick areas lie this much in front of their ship, so a ship on the board is hit before
  // the cell under it.
  static constexpr float kPickAreaLift = 0.1f;
  // A returned ship closer than this to its box place counts as in the box (no turning).
  static constexpr float kInBoxDistance = 0.1f;
  // How far the cell cast reaches.
  static constexpr float kCellCastDistance = 50;

  ShipPlaceSystemNotofier* m_shipNotifier = nullptr;
  LobbySystemNotofier* _lobbySystemNotifier = nullptr;
  BoardSystem* m_boardSystem = nullptr;
  // The player's hub and the match settings; filled by injection when unset and bound.
  BattleSystemNotofier* m_battleSystem = nullptr;
  GameSettingsSystem* m_gameSettings = nullptr;
  engine::Button* m_finishButton = nullptr;
  engine::GameObject* RotateButton = nullptr;
  engine::GameObject* DisablePanel = nullptr;  // may be absent
  ::TimerHandler* TimerHandler = nullptr;
  // The ship box: carries the ShipBoxData with the fleet and the backdrop collider (_boardSprite).
  engine::GameObject* m_shipBox = nullptr;
  std::string playerShipSkin = "Classic";
  // The battle driver, whose placedTime FinishWork sets; may be absent.
  BattleController* m_battleController = nullptr;
  // The sound player; MusicManager::Instance when unset.
  MusicManager* musicManager = nullptr;
  // Where the quest actions go; the quests object of this runtime when empty.
  std::function<void(ActionId, int, bool)> questActions;
  // The neighbours of the screen that are reached through the scene builder: the exit button's
  // LoadFirstSceme (leaves for the main menu "Start"), the weapon selection panel's
  // HideSelectBombPanel and the golden-bomb panel's HideGetBombForAdPanel. Each may be empty.
  std::function<void()> ExitButton;
  std::function<void()> selectBombPanel;
  std::function<void()> getBombForAd;

  // The player used the automatic placement (or the countdown placed the fleet).
  bool autoPlacedUsed = false;

  // The static rules keep their names beside the screen's own AutoPlace.
  using ShipPlacementRules::AutoPlace;

  const std::vector<ShipKeeper*>& GetAllShips() const { return _ships; }
  // The first ship of size 4, or null.
  ShipKeeper* GetShipForTutorial() const;

  // The automatic placement button.
  void AutoPlace();
  // The rotate button (also a short tap): turns the last picked ship when it is out of the box.
  void RotateShipCmd();
  // The finish button (also the countdown): declares the player ready and disables the screen.
  void FinishWork();
  // Leaves for the main menu once the connection was lost.
  void ExitIfDisconnected();
  // Turns the ship under the pointer, if any.
  void UpdateShip();
  // Every renderer of the ship goes to "ShipSelected" in hand; out of hand sprites go back to
  // "Default" and the ship's other renderers to the layer they had when it was picked up.
  void SetRenderLayerForAllChilder(engine::Transform& transform, bool inHand);

  // The readiness display, driven by the fleet hub.
  void AllShipsReady();
  void ShipsNotReady();
  // The lobby reported a lost connection: the countdown stops and the player may only leave.
  void OnNetConnectLost();

  void UpdateDraggedShip(Cell* cell, ShipKeeper* ship);
  void UpdateAllShipsExcept(ShipKeeper* except);
  void RotateShip(ShipKeeper* ship);
  void SetToAllShipsCorrectStartZ();

  // What the screen shows and holds, for its companions and tests.
  ShipKeeper* draggedShip() const { return m_draggedShip; }
  ShipKeeper* lastUsedShip() const { return m_lastUsedShip; }
  bool shipCanBePlaced() const { return m_shipCanBePlaced; }
  float timeToStart() const { return m_timeToStart; }
  bool connectionOk() const { return _connectionOk; }
  bool wasCalledToStart() const { return _wasCalledToStart; }
  engine::GameObject* boardSprite() const { return _boardSprite.get(); }
  const std::map<ShipKeeper*, ShipDefaultPosVariant>& shipDefaultPos() const { return m_shipDefaultPos; }
  const std::vector<Cell*>& activeCells() const { return m_activeCells; }
  // The text the countdown passed on last.
  const std::string& countdownText() const { return _countdownText; }

  std::string TypeName() const override { return "ShipPlacer"; }

 protected:
  void Inject(engine::Injector& injector) override;
  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

 private:
  void SpawnFleet();
  void AddPickAreas(ShipKeeper& ship);
  void Subscribe();
  void Unsubscribe();
  // The ships of the fleet hub (the spawned ships when there is none).
  std::vector<ShipKeeper*> Fleet() const;
  const std::vector<Cell*>& BoardCells() const;
  void ClearBoard();
  void FreeUnclaimedActiveCells();
  // False once the countdown has run out (no more picking).
  bool CountdownStep();
  void PickUp();
  void Release();
  void Drag();
  ShipKeeper* ShipUnderPointer() const;
  void ReturnToBox(ShipKeeper* ship);
  void DropDraggedShip();
  bool LocalGame() const;
  bool PointerHeld() const;
  void ShowFinishButton();
  void HideFinishButton();
  void Play(SoundType type);
  void SendQuestAction(ActionId action);

  engine::Handle<engine::GameObject> _boardSprite;
  std::vector<ShipKeeper*> _ships;
  std::map<ShipKeeper*, ShipDefaultPosVariant> m_shipDefaultPos;
  ShipKeeper* m_draggedShip = nullptr;
  ShipKeeper* m_lastUsedShip = nullptr;
  std::vector<Cell*> m_activeCells;
  bool m_shipCanBePlaced = false;
  engine::Plane m_fieldplane{{0, 0, 1}, {0, 0, -1}};
  // Monotonic seconds of the last press: a changed device clock must not turn presses into taps.
  double m_clickTime = 0;
  float m_timeToStart = 0;
  bool _wasCalledToStart = false;
  bool _connectionOk = true;
  std::string _countdownText;
  // The layers the renderers of the ship in hand had before it was picked up.
  std::vector<std::pair<engine::Handle<engine::Renderer>, std::string>> _liftedLayers;
  engine::Subscription _allReady;
  engine::Subscription _notReady;
  engine::Subscription _connectionLost;
};
