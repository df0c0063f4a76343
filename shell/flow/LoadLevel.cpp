// Direct scene changes.
#include "shell/flow/LoadLevel.h"

#include "engine/core/Runtime.h"
#include "shell/flow/SceneConstsName.h"

namespace Common {

// Both controls call the runtime's scene list directly, so SceneLoader's pending name is neither
// checked nor changed by them.
void LoadLevel::LoadLevelByName(const std::string& levelName) { runtime().scenes().LoadScene(levelName); }

void GoToFirstScene::LoadFirstScene() { runtime().scenes().LoadScene(SceneConstsName::FirstScene); }

}  // namespace Common
