// The engine's log: plain lines at three levels, delivered to every attached sink.
#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogLevel { Info, Warning, Error };

struct LogEntry {
  LogLevel level;
  std::string message;
};

// Where the runtime's log lines go. The game attaches a console sink; tests attach a
// MemoryLogSink and read it. Safe to call from any thread.
class Logger {
 public:
  using Sink = std::function<void(const LogEntry&)>;

  void Log(std::string_view message) { Write(LogLevel::Info, message); }
  void Warning(std::string_view message) { Write(LogLevel::Warning, message); }
  void Error(std::string_view message) { Write(LogLevel::Error, message); }
  void Write(LogLevel level, std::string_view message);

  // Returns an id for RemoveSink.
  int AddSink(Sink sink);
  void RemoveSink(int id);

  // Lines below `minimum` are left out (the game's terminal shows warnings and errors only).
  static Sink ConsoleSink(LogLevel minimum = LogLevel::Info);

  // How many lines every logger of the process has written so far, at any level, whether or not
  // a sink took them.
  static std::uint64_t LinesWritten() { return written_.load(std::memory_order_relaxed); }

 private:
  static inline std::atomic<std::uint64_t> written_{0};
  std::mutex mutex_;
  std::vector<std::pair<int, Sink>> sinks_;
  int nextId_ = 1;
};

// Keeps every line it receives, for tests to read.
class MemoryLogSink {
 public:
  explicit MemoryLogSink(Logger& logger);
  ~MemoryLogSink();
  MemoryLogSink(const MemoryLogSink&) = delete;
  MemoryLogSink& operator=(const MemoryLogSink&) = delete;

  std::vector<LogEntry> Entries() const;
  // True when some line contains the text.
  bool Contains(std::string_view text) const;
  int Count(std::string_view text) const;
  void Clear();

 private:
  Logger& logger_;
  int id_;
  mutable std::mutex mutex_;
  std::vector<LogEntry> entries_;
};

}  // namespace engine
