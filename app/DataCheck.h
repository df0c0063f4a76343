// The check every shipped data table passes before a run starts.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace app {

// Reads every table of the asset folder the way the game does and checks what the loaders take
// on trust: field types, required fields, duplicate ids, every sound type having its row, and
// the sprites the shot looks name. Returns one message per fault, each naming the file, the row
// and the field; none when the data is sound. The game does not start on data that fails, since
// a half-loaded table only shows up later as a broken screen. What the loaders make is offered
// to the game's loads of the same tables (LoadHandOver), which then need not make it again.
std::vector<std::string> CheckShippedData(const std::filesystem::path& assetDir);

}  // namespace app
