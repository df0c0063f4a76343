// The main menu's leaderboard, achievements and top-players screens with their buttons.
#pragma once

namespace engine {
class GameObject;
class Runtime;
}  // namespace engine

namespace scenes {

// Under the menu canvas: three round buttons on the left ("LeaderboardButton",
// "AchievementsButton", "TopPlayersButton"), the leaderboard popup ("LeaderboardPanel" with its
// rows under "LeaderboardRows", the own row "LeaderboardOwnRow", "LeaderboardClose"), the compact
// top-players view ("TopPlayersView", closed by "TopPlayersClose") and the no-connection window
// ("NoInternetPanel", "NoInternetOk"); with the desktop back-end also the exchange of store items
// (ExchangeViews.h).
void BuildProfileScreens(engine::Runtime& runtime, engine::GameObject& canvas);

}  // namespace scenes
