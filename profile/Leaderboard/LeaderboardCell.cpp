// A pooled leaderboard cell.
#include "profile/Leaderboard/LeaderboardCell.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"

// Writes one entry into whichever widgets are wired up, skipping null ones. Awake looks up the
// Image on the cell's own object, and SetPlayer later swaps its sprite; without an Image the
// background step is skipped, but isMe_ is still recorded.
void LeaderboardCell::Awake() { _imageRenderer = gameObject().GetComponent<engine::Image>(); }

void LeaderboardCell::SetPlayer(int rank, const std::string& icon, const std::string& name, int score, bool isMe) {
  if (PlayerRank) PlayerRank->text = std::to_string(rank);
  if (PlayerIcon && !icon.empty()) PlayerIcon->texture = icon;
  if (PlayerName && !name.empty()) PlayerName->text = name;
  if (PlayerScore) PlayerScore->text = std::to_string(score);
  isMe_ = isMe;
  if (_imageRenderer) {
    _imageRenderer->sprite = isMe ? MyPlayer : NotMyPlayer;
    _imageRenderer->preserveAspect = !isMe;
  }
}
