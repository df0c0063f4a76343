// What the start-up check's loaders made, handed to the game's own loads of the same tables.
#pragma once

#include <filesystem>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

namespace engine {

// The start-up check runs the game's loaders over the shipped tables and throws what they make
// away; moments later the game runs the same loaders over the same parses (ParsedFiles). This
// is where the check leaves a result for the game instead.
//
// While an Offering is open on a thread (the check opens one), each load that thread runs
// through Load is made as always and, when no log line was written while it ran and it read
// nothing but tables that were there (ParsedFiles reports every read; a loader reports any other
// with NoteOutsideRead), it is also kept here with the parse of every table it read. The next
// Load of the same loader and path from the same asset folder outside an Offering takes it in
// place of making it, but only while every one of those tables still reads as that very parse:
// a table that changed since is parsed anew, and the load is then made again. So the game gets
// what its own load would have made from the same parses, and that load would have logged
// nothing either. A result is taken once and the taker owns it (it may change it); later loads
// make their own. A load run inside another one offers nothing of its own: the outer result holds
// it. Made on first use and never destroyed, like ParsedFiles::Shared; each loader and path keeps
// at most one result. Safe from any thread.
class LoadHandOver {
 public:
  // Opens the offering for this thread while it lives.
  class Offering {
   public:
    Offering();
    ~Offering();
    Offering(const Offering&) = delete;
    Offering& operator=(const Offering&) = delete;

    // Whether this thread is offering.
    static bool Open();
  };

  static LoadHandOver& Shared();

  // Makes the loader's result with make() (a std::shared_ptr<T>, null for a failed load), or takes
  // the one an offering load left. `loader` names the loader, `path` what it loads; the two
  // name one result. Inside an Offering the result made is also kept here: a caller that keeps
  // it must then copy it rather than change it.
  template <class T, class Make>
  std::shared_ptr<T> Load(std::string_view loader, const std::filesystem::path& assetDir, std::string_view path,
                          Make&& make) {
    if (!Offering::Open()) {
      if (std::shared_ptr<void> kept = Take(typeid(T), loader, assetDir, path))
        return std::static_pointer_cast<T>(kept);
      return make();
    }
    Frame frame;
    std::shared_ptr<T> made = make();
    if (made && frame.Offers())
      Keep(typeid(T), loader, assetDir, path, frame.TakeReads(), std::const_pointer_cast<std::remove_const_t<T>>(made));
    return made;
  }

  // The same for a loader that answers a value (make() returns a T): the taker moves it out, and
  // inside an Offering the caller gets a copy of what is kept.
  template <class T, class Make>
  T LoadValue(std::string_view loader, const std::filesystem::path& assetDir, std::string_view path, Make&& make) {
    std::shared_ptr<T> value = Load<T>(loader, assetDir, path, [&] { return std::make_shared<T>(make()); });
    if (Offering::Open()) return *value;
    return std::move(*value);
  }

  // A table file read by the load under way, answered with `parse` (ParsedFiles calls it).
  static void NoteRead(const std::filesystem::path& file, const std::shared_ptr<const nlohmann::ordered_json>& parse);
  // The load under way read something besides its tables (a sound file, whether an image is
  // there); it offers nothing.
  static void NoteOutsideRead();

  // How many results wait to be taken.
  std::size_t size();

 private:
  using Reads = std::vector<std::pair<std::filesystem::path, std::shared_ptr<const nlohmann::ordered_json>>>;

  // One load under way on this thread inside an Offering.
  class Frame {
   public:
    Frame();
    ~Frame();
    Frame(const Frame&) = delete;
    Frame& operator=(const Frame&) = delete;
    // Outermost, silent and reading tables only.
    bool Offers() const;
    Reads TakeReads() { return std::move(reads_); }

   private:
    friend class LoadHandOver;
    Frame* outer_;
    std::uint64_t lines_;  // written by every logger when the load began
    Reads reads_;
    bool outside_ = false;
  };

  struct Entry {
    std::type_index type;
    std::string loader;
    std::string path;
    std::filesystem::path assetDir;
    Reads reads;
    std::shared_ptr<void> value;
  };

  void Keep(std::type_index type, std::string_view loader, const std::filesystem::path& assetDir, std::string_view path,
            Reads reads, std::shared_ptr<void> value);
  std::shared_ptr<void> Take(std::type_index type, std::string_view loader, const std::filesystem::path& assetDir,
                             std::string_view path);

  static thread_local int offerings_;
  static thread_local Frame* frame_;  // the innermost load under way on this thread, offering
  std::mutex mutex_;
  std::vector<Entry> entries_;
};

}  // namespace engine
