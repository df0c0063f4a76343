// The reference checker of the configuration tables.
#include "engine/storage/ReferenceCheck.h"

namespace engine {

// Looks the id up by exact match and, when absent, appends a message and returns normally, so
// checking continues; a repeated miss adds another message.
void ReferenceCheck::Require(std::string_view file, std::string_view entry, std::string_view what, std::string_view id,
                             const std::set<std::string>& known) {
  if (known.contains(std::string(id))) return;
  errors_.push_back(std::string(file) + ": entry '" + std::string(entry) + "' refers to unknown " + std::string(what) +
                    " '" + std::string(id) + "'");
}

}  // namespace engine
