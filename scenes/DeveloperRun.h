// The developer switches of one run, bound in the runtime's container by the game's main.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

namespace scenes {

struct DeveloperRun {
  bool headless = false;
  std::uint64_t seed = 1;  // also seeds the computer opponent's own draws
  bool autoplay = false;   // the game plays the player's side of the battle
  std::string battleLog;   // JSON lines of every battle hub event; empty: none
  bool battleLogFailed = false;  // the log could not be opened or written
  // A developer build carries the developer tools (a release build is configured without them).
  bool developerBuild = TUVRIK_DEVELOPER_TOOLS != 0;
  // Where the statistics screen's "Update Config" reads the balance spreadsheets (a folder per
  // spreadsheet, a CSV file per worksheet); empty: "spreadsheets" in the data directory.
  std::filesystem::path balanceSheets;

  std::string pin;  // play a pin game in this relay room: create it, or join it when it exists
  // Through the network menu's pin popups, tapped and typed as a player does: with a pin, type it
  // into the join popup; without, create a game there (its pin is logged).
  bool pinPopups = false;
  bool invite = false;           // press the network menu's invite button once the menu is up
  bool awaitInvitation = false;  // wait in the main menu for an invitation link to be handed over
  // Play a Bluetooth game with the run whose simulated radio meets this one's on this loopback port.
  std::uint16_t bluetoothPort = 0;

  // Filled in when an autoplayed battle ends.
  bool battleOver = false;
  std::string summary;
  // Why a pin or Bluetooth game ended without its battle's end (a refused room, the opponent, the
  // relay or the other run's radio gone).
  std::string networkFailure;
};

}  // namespace scenes
