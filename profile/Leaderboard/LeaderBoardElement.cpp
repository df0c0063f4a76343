// A leaderboard row.
#include "profile/Leaderboard/LeaderBoardElement.h"

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "shell/localisation/LocalisationConfig.h"

namespace {
constexpr int kThousand = 1000;
constexpr const char* kNoPlaceText = "Leaderboard_1";
}  // namespace

std::string LeaderBoardElement::ParseRank(int rank) {
  if (rank <= 0) {
    // Without a localisation instance the place is left blank.
    const auto* texts = Localisation::LocalisationConfig::Instance;
    return texts ? texts->GetText(kNoPlaceText) : std::string();
  }
  if (rank < kThousand) return std::to_string(rank);
  // Integer division cuts the remainder off rather than rounding, so 12999 becomes "12k".
  return std::to_string(rank / kThousand) + "k";
}

// Each widget is optional, and a missing one is skipped without affecting the rest of the row.
void LeaderBoardElement::SetLeaderBoardElement(int rank, const std::string& icon, const std::string& nickname,
                                               int score) {
  if (placeLeaderBoard) placeLeaderBoard->text = ParseRank(rank);
  if (scoreLeaderBoard) scoreLeaderBoard->text = std::to_string(score);
  if (nameLeaderBoard) nameLeaderBoard->text = nickname;
  // The frame is drawn anew on each call, so refilling a row may change it. With no frame sprites
  // the holder keeps its current one.
  if (avatarHolder && !avatarHolderSprites.empty())
    avatarHolder->sprite =
        avatarHolderSprites[runtime().random().Range(0, static_cast<int>(avatarHolderSprites.size()))];
  if (avatarObj) avatarObj->SetActive(true);
  if (avatar) avatar->sprite = icon;
}
