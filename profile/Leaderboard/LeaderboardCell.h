// One pooled cell of the compact leaderboard view.
#pragma once

#include <string>

#include "engine/core/Component.h"

namespace engine {
class Image;
class RawImage;
class Text;
}  // namespace engine

// Shows rank (plain decimal), icon, name and score of one entry, on the own entry's background or
// the others'. An empty icon or name keeps what the cell showed before.
class LeaderboardCell : public engine::Component {
 public:
  engine::Text* PlayerRank = nullptr;
  engine::Text* PlayerName = nullptr;
  engine::Text* PlayerScore = nullptr;
  engine::RawImage* PlayerIcon = nullptr;
  std::string MyPlayer;     // background sprite of the own entry
  std::string NotMyPlayer;  // and of the others

  void SetPlayer(int rank, const std::string& icon, const std::string& name, int score, bool isMe);
  bool IsMe() const { return isMe_; }

  std::string TypeName() const override { return "LeaderboardCell"; }

 protected:
  void Awake() override;

 private:
  engine::Image* _imageRenderer = nullptr;
  bool isMe_ = false;
};
