// Command-line parsing of the game.
#include "app/AppOptions.h"

#include <charconv>
#include <cstdlib>

#include "relay/WireFormat.h"

namespace app {

namespace {
// Succeeds when the whole text is one number that fits T. std::from_chars skips no leading blanks
// and takes no plus sign, so " 7" and "+7" fail; a minus sign is read for signed types alone, so
// callers with a signed T test the range themselves.
template <class T>
bool ParseNumber(const std::string& text, T& out) {
  if (text.empty()) return false;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
  // For "12x" the read ends at the x without an error code, so the end position has to be compared
  // as well. A number too big for T sets the error code.
  return ec == std::errc() && end == text.data() + text.size();
}
}  // namespace

// The text is kept apart from the parser: a new option needs a line here and a branch in
// ParseAppOptions.
std::string Usage() {
  return "usage: tuvrik [options]\n"
         "  --help            show this text\n"
         "  --headless        run without a window (the null back ends)\n"
         "  --data-dir DIR    where the player's profile and saves live\n"
         "  --frames N        stop after N frames (a window run then steps the game 1/30 s a frame)\n"
         "  --seed N          seed the random numbers\n"
         "  --scene NAME      start in that scene instead of the first one (the battle with\n"
         "                    --autoplay or --battle-log)\n"
         "  --screenshot PATH write the last frame as a PNG when the run ends (window only)\n"
         "  --remote-config FILE  remote settings (a JSON object of keys to texts) over the built-in ones\n"
         "  --test-scenario N run as automated test scenario N (results in the data directory)\n"
         "  --autoplay        play the player's side of a battle (placement, then random shots)\n"
         "  --battle-log FILE write every battle event as JSON lines to FILE\n"
         "  --relay HOST:PORT play online through that relay (default: the one on this machine,\n"
         "                    hosted by the game itself when none runs)\n"
         "  --pin CODE        play a network game in relay room CODE: create it, or join it when it\n"
         "                    exists (with --autoplay both sides can play headless)\n"
         "  --pin-popups      play the pin game through the network menu's pin popups: with --pin\n"
         "                    CODE type CODE into the join popup, without it create a game there\n"
         "  --open-link URL   open the game with an invitation link; when the game already runs for\n"
         "                    this data directory, the link is handed to it and this run ends\n"
         "  --invite          create an invitation from the network menu and share its link (with\n"
         "                    --autoplay both sides of an invitation can play headless)\n"
         "  --bluetooth PORT  play a Bluetooth game with the run whose simulated radio meets this\n"
         "                    one on loopback port PORT (the first run listens, the second connects;\n"
         "                    with --autoplay both sides can play headless)\n"
         "  --verbose         print every log line on the terminal (by default only warnings and\n"
         "                    errors; every line goes to tuvrik.log in the data directory)\n"
         "  --script FILE     play a window script: timed pointer, key, window size and\n"
         "                    screenshot steps (window only)\n"
         "  --date YYYY-MM-DD run on that day of the device clock (the time of day stays the\n"
         "                    device's), for the dated events\n";
}

// Walks the arguments once, left to right, and returns at the first fault with its message and no
// options. A repeated option overwrites its earlier value. --help only sets a flag, so a fault
// after it still fails the parse. How options combine is not judged here.
ParseResult ParseAppOptions(const std::vector<std::string>& args) {
  AppOptions o;
  auto fail = [](std::string message) { return ParseResult{std::nullopt, std::move(message)}; };
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    // Takes the next argument as the value and moves the loop's own index past it, so the value is
    // not read again as an option. It returns false when the option stands last, and it does not
    // look at what the value holds, so each caller tests that.
    auto value = [&](std::string& out) {
      if (i + 1 >= args.size()) return false;
      out = args[++i];
      return true;
    };
    std::string v;
    if (a == "--help" || a == "-h") {
      o.help = true;
    } else if (a == "--date") {
      int y = 0, m = 0, d = 0;
      // The length and dash tests come first because the substr calls rely on ten characters.
      // "2031-03-09" gives 2031, 3 and 9, while "2031-3-09" has nine characters and fails. The
      // lower bounds also turn down signed parts such as "-001".
      if (!value(v) || v.size() != 10 || v[4] != '-' || v[7] != '-' || !ParseNumber(v.substr(0, 4), y) ||
          !ParseNumber(v.substr(5, 2), m) || !ParseNumber(v.substr(8, 2), d) || y < 1 || m < 1 || m > 12 || d < 1 ||
          d > 31)
        return fail("--date needs a day as YYYY-MM-DD");
      o.date = std::array<int, 3>{y, m, d};
    } else if (a == "--headless") {
      o.headless = true;
    } else if (a == "--data-dir") {
      if (!value(v) || v.empty()) return fail("--data-dir needs a directory");
      o.dataDir = v;
    } else if (a == "--frames") {
      long long n = 0;
      // ParseNumber accepts "-5" for this signed type, hence the test for negatives; 0 is allowed.
      if (!value(v) || !ParseNumber(v, n) || n < 0) return fail("--frames needs a whole number of frames");
      o.frames = n;
    } else if (a == "--seed") {
      std::uint64_t n = 0;
      // The type is unsigned, so "-1" already fails in ParseNumber and no range test is needed.
      if (!value(v) || !ParseNumber(v, n)) return fail("--seed needs a whole number");
      o.seed = n;
      // The seed has a default of 1, so only this flag tells "--seed 1" from no --seed at all.
      o.seedGiven = true;
    } else if (a == "--scene") {
      if (!value(v) || v.empty()) return fail("--scene needs a scene name");
      o.scene = v;
    } else if (a == "--remote-config") {
      if (!value(v) || v.empty()) return fail("--remote-config needs a file");
      o.remoteConfig = v;
    } else if (a == "--test-scenario") {
      int n = 0;
      if (!value(v) || !ParseNumber(v, n) || n < 0) return fail("--test-scenario needs a scenario number");
      // The field is optional so that scenario 0 differs from no scenario.
      o.testScenario = n;
    } else if (a == "--verbose") {
      o.verbose = true;
    } else if (a == "--autoplay") {
      o.autoplay = true;
    } else if (a == "--battle-log") {
      if (!value(v) || v.empty()) return fail("--battle-log needs a file");
      o.battleLog = v;
    } else if (a == "--relay") {
      std::string why;
      if (!value(v)) return fail("--relay needs HOST:PORT");
      o.relay = relay::ParseRelayAddress(v, why);
      // The address parser explains its refusal in why, which is added to the message.
      if (!o.relay) return fail("--relay needs HOST:PORT: " + why);
    } else if (a == "--pin") {
      if (!value(v) || !relay::IsValidRoomName(v)) return fail("--pin needs a room code");
      o.pin = v;
    } else if (a == "--open-link") {
      if (!value(v) || v.empty()) return fail("--open-link needs a link");
      o.openLink = v;
    } else if (a == "--pin-popups") {
      o.pinPopups = true;
    } else if (a == "--invite") {
      o.invite = true;
    } else if (a == "--bluetooth") {
      int port = 0;
      // Port 0 is refused, which keeps the field's default of 0 distinct from every given port.
      // The upper bound makes the cast to 16 bits lossless.
      if (!value(v) || !ParseNumber(v, port) || port < 1 || port > 65535) return fail("--bluetooth needs a port (1 to 65535)");
      o.bluetoothPort = static_cast<std::uint16_t>(port);
    } else if (a == "--script") {
      if (!value(v) || v.empty()) return fail("--script needs a file");
      o.script = v;
    } else if (a == "--screenshot") {
      if (!value(v) || v.empty()) return fail("--screenshot needs a file path");
      o.screenshot = v;
    } else {
      // Options are compared as whole arguments, so "--seed=5" ends here, as does a stray word
      // that follows no option.
      return fail("unknown option: " + a);
    }
  }
  return {o, {}};
}

std::string DefaultDataDir() {
  // A variable that is set but empty counts as unset. With HOME=/home/player and no XDG_DATA_HOME
  // the result is /home/player/.local/share/tuvrik.
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return std::string(xdg) + "/tuvrik";
  if (const char* home = std::getenv("HOME"); home && *home) return std::string(home) + "/.local/share/tuvrik";
  // With neither variable the folder is relative, so it depends on the directory the game is
  // started from.
  return ".tuvrik";
}

}  // namespace app
