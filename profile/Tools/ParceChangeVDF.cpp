// The developer converter of the achievement texts.
#include "profile/Tools/ParceChangeVDF.h"

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"

// Reads the designers' text on start, keeps the parsed table and then its conversion, and logs
// both as JSON; a failed parse returns early and leaves both unset.
RootVdf ParceChangeVDF::Convert(const RootStartJson&) { return RootVdf{}; }

void ParceChangeVDF::Start() {
  RootStartJson texts;
  std::string error;
  if (!engine::FromJson(Text, texts, &error)) {
    runtime().log().Error("The achievement texts do not parse: " + error);
    return;
  }
  parsed_ = texts;
  runtime().log().Log(engine::ToJson(texts));
  converted_ = Convert(texts);
  runtime().log().Log(engine::ToJson(*converted_));
}
