// Fuzz target: any text read by the game's JSON reader and by nlohmann's parser, which must agree.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "engine/storage/JsonText.h"

namespace {

using Json = nlohmann::ordered_json;

// The value's dump with each number's type, or the error's words.
template <class ParseFn>
std::string Outcome(ParseFn parse) {
  try {
    const Json value = parse();
    std::string types;
    for (const Json& leaf : Json::array({value}).flatten())
      types += static_cast<char>('0' + static_cast<int>(leaf.type()));
    return value.dump(-1, ' ', false, Json::error_handler_t::replace) + types;
  } catch (const Json::exception& e) {
    return e.what();
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  if (Outcome([&] { return engine::ParseJson(text); }) !=
      Outcome([&] { return Json::parse(text.begin(), text.end()); }))
    std::abort();
  return 0;
}
