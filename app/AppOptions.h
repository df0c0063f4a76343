// The game's command line.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "relay/RelayAddress.h"

namespace app {

struct AppOptions {
  bool help = false;
  bool headless = false;
  std::string dataDir;              // empty: under the user's XDG data home
  std::optional<long long> frames;  // stop after this many frames
  std::uint64_t seed = 1;
  bool seedGiven = false;
  std::string scene;                // empty: the first scene of the game
  std::string screenshot;           // write the last frame here as PNG (window runs only)
  std::string remoteConfig;         // a JSON file of remote settings that replace the built-in ones
  std::optional<int> testScenario;  // run as an automated test scenario
  bool autoplay = false;            // the game plays the player's side of a battle
  std::string battleLog;            // write every battle event here as JSON lines
  std::optional<relay::RelayAddress> relay;  // play online through this relay, not the default one
  std::string pin;                  // play a network game in this relay room
  std::string openLink;             // a link that opens the game (handed to the running one if any)
  bool pinPopups = false;           // the pin game goes through the network menu's pin popups
  bool invite = false;              // create an invitation from the network menu and share its link
  std::uint16_t bluetoothPort = 0;  // play a Bluetooth game with the run met on this loopback port
  bool verbose = false;             // every log line on the terminal, not only warnings and errors
  std::string script;               // a window script: timed pointer, key, size and screenshot steps
  // Run on this day (year, month, day) of the device clock, at the device's time of day.
  std::optional<std::array<int, 3>> date;
};

struct ParseResult {
  std::optional<AppOptions> options;  // nothing when the command line is wrong
  std::string error;
};

// Reads the arguments after the program name. Every option is checked before anything runs.
ParseResult ParseAppOptions(const std::vector<std::string>& args);
std::string Usage();

// Where the player's files live when --data-dir is not given.
std::string DefaultDataDir();

}  // namespace app
