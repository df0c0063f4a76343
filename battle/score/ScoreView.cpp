/*
 * Start launches an endless coroutine that rewrites the gold text, skipping a round's write while
 * the label or profile is missing.
 */
#include "battle/score/ScoreView.h"

#include <string>

#include "engine/routines/Wait.h"
#include "engine/ui/Text.h"
#include "profile/UserStats/Common/UserStatsHandler.h"

void ScoreView::Start() { StartCoroutine(Refresh(), "Refresh"); }

engine::Routine ScoreView::Refresh() {
  for (;;) {
    if (_gold && _userStats) _gold->text = std::to_string(_userStats->TotalGold());
    co_await engine::Wait::Seconds(kRefresh);
  }
}
