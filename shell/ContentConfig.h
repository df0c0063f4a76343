// The remote content record (texts, links, newest version) and the reminder schedule record.
#pragma once

#include <string>

#include "engine/storage/JsonRecord.h"

// Texts and links that can change without a release, and the newest released version.
struct ContentConfig {
  std::string JsonName = "Local_Content";
  std::string AboutTuvrik =
      "An amazing adaptation of a well-known board game. The amusing take on the visuals of the battle team makes "
      "the game even more exciting for the whole family. Play against an AI player, or with friends and rivals from "
      "all over the world in real time.";
  std::string CopyRights = "© 2026 Tuvrik Games. All rights reserved.";
  std::string PrivacyPolicyURL = "https://tuvrik.example/privacy";
  std::string TermsOfUseURL = "https://tuvrik.example/terms";
  std::string GameVersion = "1.0.800";

  bool operator==(const ContentConfig&) const = default;
};

ENGINE_RECORD(ContentConfig, JsonName, AboutTuvrik, CopyRights, PrivacyPolicyURL, TermsOfUseURL, GameVersion)

// The schedule of the local reminder notifications.
struct MessageConfig {
  std::string JsonName = "Local_Messaging";
  bool PushNotificationEnable = true;
  int Push1_day = 1;
  int Push2_day = 3;
  int Push3_day = 5;
  int PushRepeadDayOfWeek = 4;  // Sunday 0 .. Saturday 6
  int StartHour = 18;
  int EndHour = 20;

  bool operator==(const MessageConfig&) const = default;
};

ENGINE_RECORD(MessageConfig, JsonName, PushNotificationEnable, Push1_day, Push2_day, Push3_day, PushRepeadDayOfWeek,
              StartHour, EndHour)
