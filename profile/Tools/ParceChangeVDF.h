// The developer converter of the achievement texts into the desktop store's token file.
#pragma once

#include <optional>
#include <string>

#include "engine/core/Component.h"
#include "profile/Tools/AchievementTexts.h"

// A developer tool, never placed in a scene of the game: on start it reads `Text` (the
// designers' table, a RootStartJson), logs it as JSON, converts it to the store's token file and
// logs that too. Which designer text fills which token is not decided yet, so the conversion
// gives every language its record with every token empty. A text that does not parse is logged
// as an error and nothing is converted.
class ParceChangeVDF : public engine::Component {
 public:
  std::string Text;

  static RootVdf Convert(const RootStartJson& texts);

  // After start: the parsed table and its conversion (nothing when the text did not parse).
  const std::optional<RootStartJson>& parsed() const { return parsed_; }
  const std::optional<RootVdf>& converted() const { return converted_; }

  std::string TypeName() const override { return "ParceChangeVDF"; }

 protected:
  void Start() override;

 private:
  std::optional<RootStartJson> parsed_;
  std::optional<RootVdf> converted_;
};
