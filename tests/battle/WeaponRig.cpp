// The small battle scene of the weapon tests.
#include "tests/battle/WeaponRig.h"

#include <cmath>

#include "battle/board/GameBoard.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/MaterialPropertyBlock.h"
#include "engine/render/ParticleEffect.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/services/Injector.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "platform/analytics/IAnalytics.h"
#include "shell/MusicManager.h"
#include "tests/support/InputScript.h"
#include "tests/support/UiTestKit.h"

namespace weapons_test {

namespace {
// Builds a playable battle out of code-made objects, then lets a test drive it and read the
// outcome. The constructor seeds the profile and settings, builds the scene around them and runs
// one step so that the components start. The two notifiers, player and enemy, are the hubs that
// the connector, the driver and the turn helpers share. A test usually calls BothReady, passes
// turns or fires, and then reads stock, glow, icon grey or recorded sounds.
constexpr const char* kCellPrefab = "Test/WeaponTargetCell";
// Cells lie one unit apart from this origin, so columns 0 to 9 run from -4.5 to 4.5 and the board
// is centred on the camera at x 0. The player board starts at x 20, well clear of it.
constexpr engine::Vec3 kEnemyBoardOrigin{-4.5f, -4.5f, 0};
constexpr engine::Vec3 kPlayerBoardOrigin{20, -4.5f, 0};
// Indexed by button number, so SetStock(5, n) writes TotalHorizontalBombs. Reordering the ids
// would silently give the buttons each other's stock.
constexpr const char* kStockIds[7] = {"TotalBombs1",          "TotalBombs2",       "TotalBombs3", "TotalRadars", "",
                                      "TotalHorizontalBombs", "TotalVerticalBombs"};

// Makes a one-layer controller with a looping Idle state plus the named states and their lengths
// in seconds. No transitions are added.
std::shared_ptr<const engine::AnimatorController> Graph(const std::string& name,
                                                        std::vector<std::pair<std::string, float>> states) {
  auto graph = std::make_shared<engine::AnimatorController>();
  graph->name = name;
  engine::AnimatorLayer layer;
  // This must match the name of the state pushed first below, because the default is given by
  // name.
  layer.defaultState = "Idle";
  engine::AnimatorState idle;
  idle.name = "Idle";
  idle.loop = true;
  layer.states.push_back(idle);
  for (auto& [state, length] : states) {
    engine::AnimatorState s;
    s.name = state;
    s.length = length;
    layer.states.push_back(s);
  }
  // The layer is copied here, so a state added to the local variable after this line would not
  // reach the graph.
  graph->layers.push_back(layer);
  return graph;
}

// The clip is generated, so no sound asset is needed. Its name is the handle by which SoundStarts
// counts it.
SoundClip Tone(const std::string& name) {
  return engine::AudioClip::Generate(engine::ToneSpec{.name = name, .duration = 0.3f});
}

// The prefixes keep clips apart where entries share a name: "surprised" exists for both the radar
// and the bee, and becomes radar_surprised and bee_surprised.
std::shared_ptr<SoundConfig> WeaponSounds() {
  auto config = std::make_shared<SoundConfig>();
  // Relies on the SoundType values running without gaps from 0 to kSoundTypeCount - 1.
  for (int i = 0; i < kSoundTypeCount; ++i) {
    const auto type = static_cast<SoundType>(i);
    config->Sounds.push_back(
        {SoundTypeName(type), Tone("kind_" + SoundTypeName(type)), SoundGroup::Sound, false, type});
  }
  config->RadarSounds = {{"surprised", false, Tone("radar_surprised"), 1},
                         {"wings", true, Tone("radar_wings"), 1},
                         {"upset", false, Tone("radar_upset"), 1},
                         {"spread", false, Tone("radar_spread"), 1}};
  config->BombingSounds = {{"beez", true, Tone("bee_beez"), 1},
                           {"smoke", false, Tone("bee_smoke"), 1},
                           {"surprised", false, Tone("bee_surprised"), 1},
                           {"tired", false, Tone("bee_tired"), 1}};
  return config;
}

engine::Image* ImageElement(testing_support::TestWorld& w, const std::string& name, engine::GameObject* parent,
                            engine::Rect rect) {
  return testing_support::MakeElement(w, name, parent, rect)->AddComponent<engine::Image>();
}
}  // namespace

WeaponRig::WeaponRig(RigOptions options) {
  // Bound before the scene exists, so the service is already there when components are created and
  // started.
  w.runtime().injector().Bind<platform::IAnalytics>(&analytics);
  // A first battle is expressed by leaving the key absent, so nothing is written in that case.
  // This has to happen before the step that starts the components.
  if (!options.firstBattleOfInstall) w.runtime().preferences().SetInt(BombingButton::kFirstTimeKey, 0);
  for (int number : {0, 1, 2, 5, 6}) SetStock(number, 5);
  // The radar's stock differs from the 5 of the others, so a count read from the wrong button
  // shows up.
  SetStock(3, 4);
  settings.SetLocalGame(options.playerFirst);
  // Has to come before BuildScene, which hands the raw stats pointer to the driver and the weapon
  // buttons. In the other order they would receive null.
  BuildProfile();
  BuildScene(options);
  // The pre-battle choice: plus bomb, X bomb and radar in hand.
  for (int number : {0, 1, 3})
    panel->GetBombInHand(buttons[static_cast<std::size_t>(number)]->gameObject().GetComponent<engine::RectTransform>());
  panel->HideEmptyBombs();  // the choice is made: the run hangs under the last weapon
  w.Step();                 // every component starts
}

WeaponRig::~WeaponRig() {
  // analytics is declared after the world and is therefore destroyed before it. Unbinding here
  // keeps the injector from pointing at a dead object while the world is torn down.
  w.runtime().injector().Unbind<platform::IAnalytics>();
  // These three are static and outlive the rig, so they are put back for the next test in the same
  // process.
  GamePause::Pause = false;
  BattleController::_needToChangeHost = true;
  BattleController::IsHost = false;
}

void WeaponRig::BuildProfile() {
  // The callback captures this and appends to quests, so the rig has to stay at one address while
  // the handler lives. Its third argument is dropped.
  stats = std::make_unique<UserStats::Common::UserStatsHandler>(
      score, gold, streak, profileData, true,
      [this](ActionId a, int amount, bool) {
        quests.push_back({a, amount});
      },
      &w.runtime().log());
}

// Writes straight into the profile data, bypassing the stats handler.
void WeaponRig::SetStock(int buttonNumber, int value) {
  if (*kStockIds[buttonNumber]) profileData.OverriderStat(kStockIds[buttonNumber], value);
}

// Reads the profile, not the number shown on the button. The index is not checked, so it has to be
// 0 to 6.
int WeaponRig::Stock(int buttonNumber) const { return profileData.Stat(kStockIds[buttonNumber]); }

void WeaponRig::BuildScene(const RigOptions&) {
  engine::Runtime& rt = w.runtime();
  // The boards below get this prefab by name through cellViewTemplate, and the first step comes
  // only after the whole scene is built.
  rt.RegisterPrefab(kCellPrefab, [](engine::Runtime& r, engine::GameObject* parent) {
    auto* go = r.CreateGameObject("TargetCell", parent);
    go->SetTag("TargetCell");
    go->SetLayer(CellKeeper::kAimingLayer);
    go->AddComponent<CellKeeper>();
    go->AddComponent<engine::BoxCollider2D>();
    return go;
  });
  // Unlike the cell prefab, this name and the next are not passed to a component by the rig, so
  // finding them depends on the strings staying as they are.
  rt.RegisterPrefab("Weapons/RadarShipMark", [](engine::Runtime& r, engine::GameObject* parent) {
    auto* go = r.CreateGameObject("ShipMark", parent);
    // Alpha is 0, so a new mark is invisible until something raises it.
    go->AddComponent<engine::SpriteRenderer>("icon_ship")->color = engine::Color{1, 1, 1, 0};
    return go;
  });
  rt.RegisterPrefab("Weapons/RadarShipMarkBlink", [](engine::Runtime& r, engine::GameObject* parent) {
    return r.CreateGameObject("ShipMarkBlink", parent);
  });
  testing_support::MakeMainCamera(w, {0, 0, -10}, 6);

  // Stays open to the end of the function, so the objects made by BuildEffects and BuildPanel fall
  // within it too.
  engine::Runtime::ConstructionScope scope(rt);
  music = w.CreateWith<MusicManager>("Music", WeaponSounds());
  // Both tuples must have one type for this list to compile. They do, because the names decay to
  // const char* despite their different lengths.
  for (auto [system, origin, name] : {std::tuple{&enemyBoard, kEnemyBoardOrigin, "EnemyBoard"},
                                      std::tuple{&playerBoard, kPlayerBoardOrigin, "PlayerBoard"}}) {
    auto* boardObject = w.Create(name);
    boardObject->transform().SetPosition(origin);
    auto* board = boardObject->AddComponent<GameBoard>();
    board->m_BoardSystem = system;
    board->cellViewTemplate = kCellPrefab;
  }
  gate = w.CreateWith<BoardAnimationEventHandler>("Gate");
  auto* connector = w.CreateWith<BattleConnector>("Connector");
  connector->player1 = &player;
  connector->player2 = &enemy;

  auto* driverObject = w.Create("BattleController");
  driver = driverObject->AddComponent<BattleController>();
  input = driverObject->AddComponent<InputController>();
  driver->m_battleSystem = &player;
  driver->m_enemyBattleSystem = &enemy;
  driver->m_GameSettings = &settings;
  driver->m_PlayerBoard = &playerBoard;
  driver->m_EnemyBoard = &enemyBoard;
  driver->m_shipNotifier = &playerFleet;
  driver->_enemyShipNotifier = &enemyFleet;
  driver->_statsHandler = stats.get();
  // The two builders use input, and the panel also uses driver, so they can run only after both
  // components exist.
  BuildEffects(driverObject);
  BuildPanel();
}

void WeaponRig::BuildEffects(engine::GameObject* driverObject) {
  engine::GameObject* holder = w.Create("EffectsHolder");
  smoke = w.Create("Smoke", holder);
  // The state name comes from the controller's own constant, so the graph follows if that name
  // changes. The same holds for the bee and the scout.
  smoke->AddComponent<engine::Animator>(Graph("smoke", {{BombingController::kSmokeState, kSmokeLength}}));
  // Smoke, bee, arrows, scout and pulses all start inactive, so one found active later was
  // switched on during the test.
  smoke->SetActive(false);
  bee = w.Create("Bee", holder);
  // The animator sits on this child, while beeObj refers to the parent that is switched on and
  // off.
  w.Create("BeeBody", bee)
      ->AddComponent<engine::Animator>(Graph("bee", {{BombingController::kBeeArrive, kArriveLength},
                                                     {BombingController::kBeeCancelled, kCancelLength},
                                                     {BombingController::kBeeFired, kFiredLength}}));
  bee->SetActive(false);
  arrows = w.Create("Arrows", holder);
  std::vector<engine::GameObject*> arrowList;
  for (int i = 0; i < 4; ++i) {
    auto* arrow = w.Create("Arrow " + std::to_string(i), arrows);
    arrow->AddComponent<engine::SpriteRenderer>("icon_play");
    arrow->transform().SetLocalScale({0.8f, 0.8f, 0.8f});
    arrowList.push_back(arrow);
    // The input and the bombing controller get the same four objects in the same order, so index i
    // means one arrow to both.
    input->bombingArrows[static_cast<std::size_t>(i)] = arrow;
  }
  arrows->SetActive(false);

  bombing = w.Create("Bombing", driverObject)->AddComponent<BombingController>();
  bombing->effectsHoilder = &holder->transform();
  bombing->smoke = smoke;
  bombing->beeObj = bee;
  bombing->arrows = arrows;
  bombing->arrowsArray = arrowList;

  scout = w.Create("Scout");
  scout->AddComponent<engine::Animator>(Graph("scout", {{RadarController::kFlyState, 1.f}}));
  scout->SetActive(false);
  squarePulse = w.Create("SquarePulse");
  // Of the two pulses only the square one carries this tag, so they can be told apart without
  // relying on their order in the list.
  squarePulse->SetTag(RadarController::kSquareParticleTag);
  squarePulse->AddComponent<engine::ParticleEffect>();
  squarePulse->SetActive(false);
  roundPulse = w.Create("RoundPulse");
  roundPulse->AddComponent<engine::ParticleEffect>();
  roundPulse->SetActive(false);
  radar = w.Create("Radar", driverObject)->AddComponent<RadarController>();
  radar->_fly = scout;
  radar->_radarParticles = {roundPulse, squarePulse};
  radar->_shipMarkSprites = {"icon_ship", "icon_bomb"};
}

void WeaponRig::BuildPanel() {
  canvas = &testing_support::MakeCanvas(w, "BattleCanvas")->gameObject();
  engine::GameObject* panelObject = testing_support::MakeElement(w, "SidePanel", canvas, {1080, 100, 180, 520});
  panel = panelObject->AddComponent<BombController>();
  panel->BombView = panelObject->GetComponent<engine::RectTransform>();
  panel->BattleController = driver;
  panel->playerNotifier = &player;
  panel->blockButtonsLayer = testing_support::MakeElement(w, "Block", panelObject, {0, 0, 180, 520});
  panel->blockButtonsLayer->SetActive(false);
  // Slot i of the empty bombs, ropes and adverts belongs together. Three slots match the three
  // weapons the constructor takes in hand.
  for (int i = 0; i < 3; ++i) {
    panel->emptyBombs.push_back(
        testing_support::MakeElement(w, "Empty " + std::to_string(i), panelObject, {0, 0, 10, 10}));
    panel->ropes.push_back(testing_support::MakeElement(w, "Rope " + std::to_string(i), panelObject, {0, 0, 10, 10}));
    panel->watchAdForBomb.push_back(
        testing_support::MakeElement(w, "Advert " + std::to_string(i), panelObject, {0, 0, 10, 10}));
  }

  std::vector<WeaponButton*> all;
  // Wiring shared by the weapon buttons and the bombing-run button. It also collects each button
  // in all, so that they can be linked once they all exist.
  auto dress = [&](WeaponButton& button, engine::GameObject& object) {
    button._mainImg = object.AddComponent<engine::Image>();
    button._iconImg = ImageElement(w, "Icon", &object, {10, 10, 60, 60});
    engine::Image* glow = ImageElement(w, "Glow", &object, {0, 0, 80, 80});
    // The glow covers the whole 80 by 80 button, so it must not catch pointer hits meant for the
    // button.
    glow->raycastTarget = false;
    glow->gameObject().SetActive(false);
    button.Glow = {glow};
    button._battleController = driver;
    all.push_back(&button);
  };
  // Buttons wait at x 300, beyond the 180 wide panel, 90 apart. The offset counts buttons and not
  // numbers: button 5 is the fifth and lands at 360.
  float parkedY = 0;
  for (int number : {0, 1, 2, 3, 5, 6}) {
    engine::GameObject* object =
        testing_support::MakeElement(w, "Weapon " + std::to_string(number), panelObject, {300, parkedY, 80, 80});
    parkedY += 90;
    auto* button = object->AddComponent<BombButton>();
    button->bombType = number;
    dress(*button, *object);
    auto* text = testing_support::MakeElement(w, "Count", object, {60, 0, 20, 20})->AddComponent<engine::Text>();
    text->raycastTarget = false;
    button->_text = text;
    button->_userStatsHandler = stats.get();
    buttons[static_cast<std::size_t>(number)] = button;
  }
  engine::GameObject* runObject = testing_support::MakeElement(w, "BombingRun", panelObject, {20, 153, 80, 80});
  run = runObject->AddComponent<BombingButton>();
  dress(*run, *runObject);
  auto* steps = testing_support::MakeElement(w, "Steps", runObject, {60, 0, 20, 20})->AddComponent<engine::Text>();
  steps->raycastTarget = false;
  run->stepCountText = steps;
  run->smoke = testing_support::MakeElement(w, "Puff", runObject, {0, 0, 80, 80});
  run->smoke->AddComponent<engine::Animator>(Graph("puff", {{"SmokeAnimationUI", 0.4f}}));
  panel->bombingObject = runObject->GetComponent<engine::RectTransform>();

  // Runs last because each of the seven buttons needs the other six. BombToggles follows creation
  // order, not button number: index 4 holds button 5 and index 6 the bombing run.
  for (WeaponButton* button : all) {
    input->BombToggles.push_back(&button->gameObject());
    for (WeaponButton* other : all)
      if (other != button) button->OtherToggles.push_back(&other->gameObject());
  }
}

// A button without a glow counts as not glowing.
bool WeaponRig::Glowing(const WeaponButton& button) const {
  return !button.Glow.empty() && button.Glow.front()->gameObject().activeSelf();
}

// The fallback of -1 sets an amount that was never written apart from a real 0.
float WeaponRig::IconGrey(const WeaponButton& button) const {
  return button._iconImg->material.GetFloat(engine::MaterialPropertyBlock::kEffectAmount, -1);
}

// Cell (2, 3) gives -4.5 + 2 and -4.5 + 3, so the point (-2.5, -1.5).
engine::Vec3 WeaponRig::EnemyWorld(int x, int y) const {
  return {kEnemyBoardOrigin.x + static_cast<float>(x), kEnemyBoardOrigin.y + static_cast<float>(y), 0};
}

engine::Vec2 WeaponRig::EnemyScreen(int x, int y) { return testing_support::ScreenOf(w, EnemyWorld(x, y)); }

// Each true write raises the ready event, even a repeated one, so a second call would announce
// both sides again.
void WeaponRig::BothReady() {
  player.SetPlayerReady(true);
  enemy.SetPlayerReady(true);
}

// The state changes first, then the gate hears the start and the finish of the board animation. No
// frame is stepped in between, so effects that need time require a step by the test.
void WeaponRig::PassTurnToEnemy() {
  driver->stateController()->EnemyTurn();
  gate->BoardAnimationStarted(BattleStates::EnemyTurn);
  gate->BoardAnimationFinished(BattleStates::EnemyTurn);
}

void WeaponRig::PassTurnToPlayer() {
  driver->stateController()->PlayerTurn();
  gate->BoardAnimationStarted(BattleStates::PlayerTurn);
  gate->BoardAnimationFinished(BattleStates::PlayerTurn);
}

// The target is read from _startX although it is compared with the y position. The small tolerance
// allows for a slide that ends a rounding error away.
void WeaponRig::WaitForPanel() {
  w.RunUntil([this] { return std::abs(panel->BombView->anchoredPosition().y - panel->_startX) < 1e-3f; }, 20);
}

// Skips pointer input and raises the shot on the player's hub. The cell is packed by Id, so (3, 4)
// becomes 3 * 256 + 4 = 772.
void WeaponRig::Fire(int type, int x, int y) {
  driver->ConsumeBomb(type);
  player.PlayerShoot(Id(x, y), type);
}

engine::NullAudioBackend& WeaponRig::heard() { return *w.runtime().Module<engine::AudioSystem>().recorder(); }

// Takes the full clip name given in WeaponSounds, such as bee_smoke.
int WeaponRig::SoundStarts(const char* clip) { return heard().Count(engine::NullAudioBackend::Call::Start, clip); }

}  // namespace weapons_test
