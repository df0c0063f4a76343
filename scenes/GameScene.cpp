// The battle scene.
#include "scenes/GameScene.h"

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "battle/BattleCamera.h"
#include "battle/BattleConnector.h"
#include "battle/BattleController.h"
#include "battle/BattleLog.h"
#include "battle/BoardAnimationEventHandler.h"
#include "battle/InputController.h"
#include "battle/ai/AiBot.h"
#include "battle/board/CellKeeper.h"
#include "battle/board/GameBoard.h"
#include "battle/fleet/ShipBoxData.h"
#include "battle/fleet/ShipTemplates.h"
#include "battle/placement/ShipPlacer.h"
#include "battle/turns/BoardAnimationHandler.h"
#include "battle/weapons/BombingController.h"
#include "battle/weapons/RadarController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Scene.h"
#include "engine/storage/DataTables.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "multiplayer/UniversalNetworkAPI.h"
#include "multiplayer/LobbyManager.h"
#include "multiplayer/bluetooth/BlueToothGameManager.h"
#include "multiplayer/bluetooth/BlueToothPlayer.h"
#include "multiplayer/relay/NetworkGameManager.h"
#include "presentation/battle/BoardAnimation.h"
#include "presentation/effects/RandomSprite.h"
#include "presentation/effects/ShotFire.h"
#include "presentation/ships/ShipLooksLibrary.h"
#include "profile/UserStats/Common/UserStatInstaller.h"
#include "scenes/AutoPlayer.h"
#include "scenes/BattleAdViews.h"
#include "scenes/BattleHints.h"
#include "scenes/BattleMenu.h"
#include "scenes/BattleViews.h"
#include "scenes/DebugViews.h"
#include "scenes/DeveloperRun.h"
#include "scenes/GameAssets.h"
#include "scenes/MenuWidgets.h"
#include "scenes/PreBattleViews.h"
#include "scenes/ResultViews.h"
#include "scenes/RunServices.h"
#include "scenes/SpritePart.h"
#include "scenes/TestScenarios.h"
#include "scenes/WeaponPanel.h"
#include "shell/GameSettingsInstallers.h"

namespace scenes {

namespace {

using engine::GameObject;
using engine::Vec2;
using engine::Vec3;

constexpr const char* kCellPrefab = "Battle/Cell";
constexpr float kCameraSize = 7;
constexpr float kCameraZ = -10;

// Where the boards stand (their centres). During placement the player's board is left of the
// camera with the ship box beside it and the computer's board waits off screen to the right; the
// layouts bring the boards to their spots at the first turn.
constexpr Vec3 kPlayerBoardStart{-5, 0, 0};
constexpr Vec3 kEnemyBoardStart{24, 0, 0};
// The ship box, in the player's board scaler: clear of the board's frame and of the window's
// right edge, above the placement buttons.
constexpr Vec3 kShipBoxCentre{11, 0.3f, 0};
constexpr Vec2 kShipBoxSize{9, 10.2f};
constexpr float kShipBoxShelfWidth = 8;  // cells a shelf may hold
constexpr float kShipBoxPadding = 0.4f;  // from the box's top edge to the first shelf
// The turn-switch spots: the active spot takes the board being shot at, full size; the player's
// board waits small at the left.
constexpr Vec3 kActiveSpot{3, 0, 0};
constexpr Vec3 kPlayerAside{-8.5f, -1.5f, 0};
constexpr Vec3 kEnemyAside{9.5f, -1.5f, 0};
// The camera-pose reference: the layouts put both poses at this x plus their own offset.
constexpr Vec3 kCameraReference{-2, 0, 0};

// The sprite names of a look table; empty (the cell keeps its own pool) when it does not load.
std::vector<std::string> PoolOf(engine::Runtime& runtime, const char* table) {
  std::vector<std::string> names;
  if (std::optional<RandomSprite> pool =
          RandomSprite::Load(engine::DataTables(runtime.assetDir(), runtime.log()), table, runtime.log()))
    for (const RandSprite& entry : pool->randomSprites) names.push_back(entry.sprite);
  return names;
}

void RegisterCellPrefab(engine::Runtime& runtime) {
  // The tiles and the marks a miss leaves are the look tables' own.
  std::vector<std::string> tiles = PoolOf(runtime, "effects/cell_tiles");
  std::vector<std::string> marks = PoolOf(runtime, "effects/cell_cracks");
  runtime.RegisterPrefab(kCellPrefab, [tiles, marks](engine::Runtime& rt, GameObject* parent) {
    GameObject* go = rt.CreateGameObject("Cell", parent);
    go->SetTag("TargetCell");
    go->SetLayer(CellKeeper::kAimingLayer);
    auto* tile = go->AddComponent<engine::SpriteRenderer>("cell");
    tile->size = {0.94f, 0.94f};
    tile->sortingLayerName = "Board";
    auto* collider = go->AddComponent<engine::BoxCollider2D>();
    collider->size = {1, 1};
    auto* keeper = go->AddComponent<CellKeeper>();
    if (!tiles.empty()) keeper->randomSprites = tiles;
    if (!marks.empty()) keeper->randomSpritesForCrack = marks;
    GameObject* crack = rt.CreateGameObject("Crack", go);
    auto* crackSprite = crack->AddComponent<engine::SpriteRenderer>(marks.empty() ? "crack" : marks.front());
    crackSprite->size = {0.8f, 0.8f};
    crackSprite->sortingLayerName = "Board";
    crackSprite->sortingOrder = 1;
    keeper->Crack = crack;
    return go;
  });
}

GameObject* Spot(engine::Runtime& runtime, GameObject* parent, const char* name, Vec3 position) {
  GameObject* go = runtime.CreateGameObject(name, parent);
  go->transform().SetPosition(position);
  return go;
}

// One board: its root (moved and scaled by the layouts), the frame, shadow and dimming sprite,
// and the scaler that parents the cell views, with the cells laid from the lower-left corner.
struct BoardParts {
  GameObject* root = nullptr;
  GameObject* scaler = nullptr;
  GameObject* cells = nullptr;
  engine::SpriteRenderer* shadow = nullptr;
  engine::SpriteRenderer* blacker = nullptr;
};

BoardParts MakeBoard(engine::Runtime& runtime, const char* name, Vec3 position, BoardSystem& holder) {
  BoardParts b;
  b.root = Spot(runtime, nullptr, name, position);
  b.shadow =
      SpritePart(runtime, b.root, "Shadow", "board_shadow", {0.35f, -0.35f, 0.2f}, {10.8f, 10.8f}, "Background", 1);
  SpritePart(runtime, b.root, "Frame", "board_frame", {0, 0, 0.1f}, {10.6f, 10.6f}, "Background", 2);
  b.scaler = runtime.CreateGameObject("Scaler", b.root);
  b.cells = runtime.CreateGameObject("Cells", b.scaler);
  b.cells->transform().SetLocalPosition({-4.5f, -4.5f, 0});
  auto* board = b.cells->AddComponent<GameBoard>();
  board->m_BoardSystem = &holder;
  board->cellViewTemplate = kCellPrefab;
  b.blacker = SpritePart(runtime, b.root, "Blacker", "white_rounded", {0, 0, -0.5f}, {10.4f, 10.4f}, "Effects", 0,
                         NamedColor(runtime, "board_blacker"));
  return b;
}

// The player's ship box: one waiting place per fleet entry, laid on shelves from the top left
// with a free cell between neighbours and between shelves, so no two ships touch; each keeps the
// fleet table's first variant. Its backdrop's collider lies behind the ships, off the aiming layer.
// It stands in the board's scaler, so the waiting ships have the size of the board's cells.
GameObject* MakeShipBox(engine::Runtime& runtime, GameObject* scaler, const ShipTemplateTable& table) {
  GameObject* box = runtime.CreateGameObject("ShipBox", scaler);
  box->transform().SetLocalPosition(kShipBoxCentre);
  GameObject* backdrop = runtime.CreateGameObject("BoxBackdrop", box);
  backdrop->transform().SetLocalPosition({0, 0, 0.5f});
  auto* panel = backdrop->AddComponent<engine::SpriteRenderer>("panel_dark");
  panel->size = kShipBoxSize;
  panel->sortingLayerName = "Background";
  panel->sortingOrder = 3;
  panel->color = NamedColor(runtime, "ship_box_backdrop");
  backdrop->AddComponent<engine::BoxCollider2D>()->size = kShipBoxSize;

  auto* data = box->AddComponent<ShipBoxData>();
  // Cell centres, x to the right and y up; a shelf is as tall as its tallest ship.
  const float left = -kShipBoxShelfWidth / 2 + 0.5f;
  float x = left, top = kShipBoxSize.y / 2 - kShipBoxPadding - 0.5f, shelf = 0;
  for (std::size_t i = 0; i < table.fleet.size(); ++i) {
    const int size = table.fleet[i].shipSize;
    const bool horizontal = table.fleet[i].isHorizontal != 0;
    const float w = horizontal ? static_cast<float>(size) : 1.f, h = horizontal ? 1.f : static_cast<float>(size);
    if (x > left && x - 0.5f + w > kShipBoxShelfWidth / 2) {
      x = left;
      top -= shelf + 1;
      shelf = 0;
    }
    GameObject* place = runtime.CreateGameObject("Place " + std::to_string(i), box);
    place->transform().SetLocalPosition({x, top - (h - 1), 0});  // the anchor: the lowest, leftmost cell
    data->placesToSpawn.push_back({&place->transform(), size, table.fleet[i].isHorizontal});
    x += w + 1;
    shelf = std::max(shelf, h);
  }
  return box;
}

engine::Button* MakeButton(engine::Runtime& runtime, GameObject* canvas, const char* name, const std::string& label,
                           Vec2 anchor, Vec2 position, Vec2 size) {
  GameObject* go = runtime.CreateGameObject(name, canvas);
  auto* rt = go->AddComponent<engine::RectTransform>();
  rt->SetAnchors(anchor, anchor);
  rt->SetPivot({0.5f, 0.5f});
  rt->SetSizeDelta(size);
  rt->SetAnchoredPosition(position);
  auto* image = go->AddComponent<engine::Image>();
  image->sprite = "button";
  auto* button = go->AddComponent<engine::Button>();
  GameObject* textObject = runtime.CreateGameObject("Label", go);
  textObject->AddComponent<engine::RectTransform>()->Stretch();
  auto* text = textObject->AddComponent<engine::Text>();
  text->text = label;
  text->fontSize = 26;
  text->alignment = engine::TextAlign::MiddleCenter;
  text->color = NamedColor(runtime, "button_label");
  return button;
}

}  // namespace

void BuildGameScene(engine::Runtime& runtime, engine::Scene& scene) {
  EnsureRunServices(runtime);
  auto& assets = runtime.Module<GameAssets>();
  assets.ResetBattle();
  DeveloperRun* dev = runtime.injector().TryResolve<DeveloperRun>();
  // The player's settings are read from the profile by the driver as it starts; the components that
  // read them are made after it, so they start after it too.
  auto* stats = runtime.Module<UserStats::Common::UserStatInstaller>().handler();
  // A battle is a network one only when the lobby said so and the opponent is in the room; any
  // other (a developer start, a room the opponent has left) is against the computer.
  LobbyManager* lobby = nullptr;
  if (engine::GameObject* o = runtime.FindWithTag(LobbyManager::kTag)) lobby = o->GetComponent<LobbyManager>();
  BlueToothPlayer* bluetoothPeer = lobby ? lobby->m_localNetPlayer : nullptr;
  const bool bluetooth = assets.gameSettings.IsBlueTooth && bluetoothPeer && bluetoothPeer->IsSetUp();
  const bool network = !assets.gameSettings.LocalGame() &&
                       (bluetooth || (UniversalNetworkAPI::Instance && UniversalNetworkAPI::Instance->IsConnectedAtLeastOnPlayer()));
  if (!network) assets.gameSettings.SetLocalGame(true);
  Installers::GameSettingsInstallers(assets.playerHub(), assets.gameSettings, assets.settings)
      .InstallBindings(scene.container());

  auto& templates = runtime.Module<ShipTemplates>();
  templates.Load();
  runtime.Module<ShipLooksLibrary>().Install();
  if (!runtime.HasPrefab(kCellPrefab)) RegisterCellPrefab(runtime);

  // Camera and backdrop. The rig flies between the turn poses; the camera under it keeps its own
  // offset through the flights (the room it makes for the banner).
  GameObject* cameraRig = Spot(runtime, nullptr, "CameraRig", {0, 0, kCameraZ});
  GameObject* cameraObject = runtime.CreateGameObject("Main Camera", cameraRig);
  cameraObject->SetTag("MainCamera");
  auto* camera = cameraObject->AddComponent<engine::Camera>();
  camera->orthographicSize = kCameraSize;
  SpritePart(runtime, cameraObject, "Backdrop", "backdrop", {0, 0, 20}, {40, 22}, "Background", 0);
  auto* battleCamera = cameraRig->AddComponent<BattleCamera>();
  // The layouts that move the boards keep both poses at one x; Slide keeps the boards still and
  // moves the player's pose over the computer's board (the enemy's pose shows the player's own).
  battleCamera->PlayerCamShootPos = &Spot(runtime, nullptr, "PlayerCamShootPos", {0, 0, kCameraZ})->transform();
  battleCamera->EnemyCamShootPos = &Spot(runtime, nullptr, "EnemyCamShootPos", {0, 0, kCameraZ})->transform();

  // The gate first: everything that waits for turn changes finds it.
  runtime.CreateGameObject("BoardAnimationEventHandler")->AddComponent<BoardAnimationEventHandler>();

  // Boards.
  BoardParts player = MakeBoard(runtime, "PlayerBoard", kPlayerBoardStart, assets.playerBoard);
  BoardParts enemy = MakeBoard(runtime, "EnemyBoard", kEnemyBoardStart, assets.enemyBoard);
  // The ship box belongs to the player's board, so the laid fleet moves and shrinks with its cells.
  GameObject* shipBox = MakeShipBox(runtime, player.scaler, templates.table());
  auto* intro = player.cells->AddComponent<BoardAnimation>();
  intro->shipBox = shipBox;
  GameObject* enemyShips = runtime.CreateGameObject("EnemyShips", enemy.cells);
  GameObject* enemyBox = Spot(runtime, nullptr, "EnemyShipBox", {60, 0, 0});
  {
    auto* data = enemyBox->AddComponent<ShipBoxData>();
    for (const auto& entry : templates.table().fleet)
      data->placesToSpawn.push_back({&enemyBox->transform(), entry.shipSize, entry.isHorizontal});
  }

  // The two sides meet on their hubs.
  auto* connector = runtime.CreateGameObject("BattleConnector")->AddComponent<BattleConnector>();
  connector->player1 = &assets.playerHub();
  connector->player2 = &assets.enemyHub();

  // Effects.
  auto* shotFire = runtime.CreateGameObject("ShotFire")->AddComponent<com::Graphics::Animations::ShotFire>();
  shotFire->_hitEffectConfig = assets.hitEffects();

  // The player's side: the driver with its input, radar and bombing run.
  GameObject* driverObject = runtime.CreateGameObject("BattleController");
  auto* input = driverObject->AddComponent<InputController>();
  auto* radar = runtime.CreateGameObject("Radar", driverObject)->AddComponent<RadarController>();
  auto* bombing = runtime.CreateGameObject("Bombing", driverObject)->AddComponent<BombingController>();
  auto* driver = driverObject->AddComponent<BattleController>();
  driver->m_battleSystem = &assets.playerHub();
  driver->m_enemyBattleSystem = &assets.enemyHub();
  driver->m_PlayerBoard = &assets.playerBoard;
  driver->m_EnemyBoard = &assets.enemyBoard;
  driver->m_shipNotifier = &assets.playerFleet;
  driver->_enemyShipNotifier = &assets.enemyFleet;
  driver->FireControllerAnimation = shotFire;
  driver->m_GameSettings = &assets.gameSettings;
  driver->SettingsSystem = &assets.settings;
  driver->HitEffectConfig = assets.hitEffects();
  driver->_statsHandler = stats;
  battleCamera->BattleController = engine::Handle<BattleController>(driver);

  // The turn-switch sequence.
  GameObject* pacingObject = runtime.CreateGameObject("BoardAnimationHandler");
  auto* pacing = pacingObject->AddComponent<Animations::BoardAnimation::BoardAnimationHandler>();
  pacing->BattleCamera = battleCamera;
  pacing->PlayerBoard = &player.root->transform();
  pacing->EnemyBoard = &enemy.root->transform();
  pacing->ActivePos = &Spot(runtime, pacingObject, "ActivePos", kCameraReference)->transform();
  auto spots = [&](const char* suffix, engine::Transform*& active, engine::Transform*& playerAside,
                   engine::Transform*& enemyAside) {
    active = &Spot(runtime, pacingObject, (std::string("ActivePos") + suffix).c_str(), kActiveSpot)->transform();
    playerAside =
        &Spot(runtime, pacingObject, (std::string("DisactivePlayerPos") + suffix).c_str(), kPlayerAside)->transform();
    enemyAside =
        &Spot(runtime, pacingObject, (std::string("DisactiveEnemyPos") + suffix).c_str(), kEnemyAside)->transform();
  };
  spots("2", pacing->ActivePos2, pacing->DisactivePlayerPos2, pacing->DisactiveEnemyPos2);
  spots("3", pacing->ActivePos3, pacing->DisactivePlayerPos3, pacing->DisactiveEnemyPos3);
  spots("4", pacing->ActivePos4, pacing->DisactivePlayerPos4, pacing->DisactiveEnemyPos4);
  pacing->ActivePos5 = &Spot(runtime, pacingObject, "ActivePos5", {kEnemyBoardStart.x + 0.7f, 0, 0})->transform();
  pacing->DisactivePlayerPos5 = &Spot(runtime, pacingObject, "DisactivePlayerPos5", kPlayerBoardStart)->transform();
  pacing->DisactiveEnemyPos5 = &Spot(runtime, pacingObject, "DisactiveEnemyPos5", kEnemyBoardStart)->transform();
  pacing->PlayerShadow = player.shadow;
  pacing->EnemyShadow = enemy.shadow;
  pacing->PlayerBoardScaler = &player.scaler->transform();
  pacing->EnemyBoardScaler = &enemy.scaler->transform();
  pacing->PlayerBlacker = player.blacker;
  pacing->EnemyBlacker = enemy.blacker;
  pacing->BattleController = driver;

  // The network match manager (it removes itself in a game against the computer).
  auto* matchManager = runtime.CreateGameObject("NetworkGameManager")->AddComponent<NetworkGameManager>();
  matchManager->m_localPlayer = &assets.playerHub();
  matchManager->m_enemyPlayer = &assets.enemyHub();
  matchManager->m_gameSettings = &assets.gameSettings;
  matchManager->m_lobbyNotifier = &assets.lobby;
  matchManager->m_battleController = driver;

  // The Bluetooth match bridge (passive outside a Bluetooth match).
  auto* bluetoothBridge = runtime.CreateGameObject("BlueToothGameManager")->AddComponent<BlueToothGameManager>();
  bluetoothBridge->m_localPlayer = &assets.playerHub();
  bluetoothBridge->m_enemyPlayer = &assets.enemyHub();
  bluetoothBridge->m_gameSettings = &assets.gameSettings;
  bluetoothBridge->m_lobbyNotifier = &assets.lobby;
  bluetoothBridge->m_battleController = driver;
  bluetoothBridge->m_localNetPlayer = bluetoothPeer;
  bluetoothBridge->m_EnemyNetPlayer = lobby ? lobby->m_enemyNetPlayer : nullptr;

  // The computer.
  auto* bot = runtime.CreateGameObject("AiBot")->AddComponent<AiBot>();
  bot->m_playerShipNotifier = &assets.playerFleet;
  bot->_botNotifier = &assets.enemyHub();
  bot->_enemyNotifier = &assets.playerHub();
  bot->m_PlayerBoard = &assets.enemyBoard;
  bot->m_EnemyBoard = &assets.playerBoard;
  bot->m_shipNotifier = &assets.enemyFleet;
  bot->m_GameSettings = &assets.gameSettings;
  bot->SettingsSystem = &assets.settings;
  bot->m_enemyshipPos = &enemyShips->transform();
  bot->m_shipBox = enemyBox;
  bot->SeedRandom(dev ? dev->seed : 1);

  // The placement screen and its buttons.
  GameObject* canvasObject = runtime.CreateGameObject("Canvas");
  canvasObject->AddComponent<engine::Canvas>()->sortingOrder = 10;
  GameObject* placementPanel = runtime.CreateGameObject("PlacementPanel", canvasObject);
  placementPanel->AddComponent<engine::RectTransform>()->Stretch();
  // One row under the ship box, clear of the board and of the window's edges.
  engine::Button* autoButton =
      MakeButton(runtime, placementPanel, "AutoPlaceButton", "Auto", {1, 0}, {-480, 50}, {160, 64});
  engine::Button* rotateButton =
      MakeButton(runtime, placementPanel, "RotateButton", "Rotate", {1, 0}, {-300, 50}, {160, 64});
  engine::Button* finishButton =
      MakeButton(runtime, placementPanel, "FinishButton", "Battle!", {1, 0}, {-110, 50}, {180, 64});
  GameObject* placerObject = runtime.CreateGameObject("ShipPlacer");
  auto* placer = placerObject->AddComponent<ShipPlacer>();
  placer->m_shipNotifier = &assets.playerFleet;
  placer->m_boardSystem = &assets.playerBoard;
  placer->m_battleSystem = &assets.playerHub();
  placer->m_gameSettings = &assets.gameSettings;
  placer->m_finishButton = finishButton;
  placer->RotateButton = &rotateButton->gameObject();
  placer->DisablePanel = placementPanel;
  placer->m_shipBox = shipBox;
  placer->m_battleController = driver;
  Localise(autoButton->gameObject().GetComponentInChildren<engine::Text>(), "Placement_Auto");
  Localise(rotateButton->gameObject().GetComponentInChildren<engine::Text>(), "Placement_Rotate");
  Localise(finishButton->gameObject().GetComponentInChildren<engine::Text>(), "Placement_Start");
  autoButton->onClick.Add([placer] { placer->AutoPlace(); });
  rotateButton->onClick.Add([placer] { placer->RotateShipCmd(); });
  finishButton->onClick.Add([placer] { placer->FinishWork(); });

  // The weapons: the side panel with its buttons, the bee of the bombing run and the radar's scout.
  BombController* weapons =
      BuildWeaponPanel(runtime, canvasObject, driver, input, bombing, radar, &assets.playerHub(), stats);
  // The avatars, the kill texts, the hit eyes, the countdowns and the match reports.
  BuildBattleViews(runtime, canvasObject, driver, placer);
  // The idle shot hint beside the avatars and the panel of enemy ships afloat.
  BuildBattleHints(runtime, canvasObject, driver);

  BuildBattleMenu(runtime, canvasObject, assets.gameSettings);
  BuildDebugOverlay(runtime, *canvasObject);
  // The end of the battle: points and gold, the statistics, the score popup. After a loss the
  // camera turns to the computer's board, where its last ships are revealed.
  GameObject* loserSpot =
      Spot(runtime, &battleCamera->PlayerCamShootPos->gameObject(), "OnLoserPosition", {0, 0, kCameraZ});
  BuildResultViews(runtime, driver, placementPanel, loserSpot);
  // Over everything of the screen: the weapon choice, the golden-bomb offer and the first lesson.
  const PreBattleViews preBattle =
      BuildPreBattleViews(runtime, canvasObject, weapons, driver, placer, &assets.playerBoard,
                          {placementPanel, autoButton, rotateButton, finishButton}, stats);

  BuildBattleBanner(runtime, camera->transform(), assets.playerHub(), stats);
  // The test lab's battle scenario (idle outside a scenario run).
  AddBattleScenario(runtime, autoButton->gameObject());

  // Developer switches.
  if (dev && !dev->battleLog.empty()) {
    runtime.CreateGameObject("BattleLog")
        ->AddComponent<BattleLog>()
        ->Open(dev->battleLog, assets.playerHub(), assets.enemyHub(), [dev] { dev->battleLogFailed = true; });
  }
  if (dev && dev->autoplay) {
    auto* autoplayer = runtime.CreateGameObject("AutoPlayer")->AddComponent<AutoPlayer>();
    autoplayer->placer = placer;
    autoplayer->autoPlaceButton = autoButton;
    autoplayer->finishButton = finishButton;
    autoplayer->selection = preBattle.selection;
    autoplayer->acceptSelection = preBattle.accept;
    autoplayer->tutorial = preBattle.tutorial;
    autoplayer->skipTutorial = preBattle.skipTutorial;
    autoplayer->driver = driver;
    autoplayer->enemyBoard = &assets.enemyBoard;
    autoplayer->playerHub = &assets.playerHub();
    autoplayer->enemyHub = &assets.enemyHub();
    autoplayer->run = dev;
    autoplayer->SeedRandom(dev->seed);
  }
}

}  // namespace scenes
