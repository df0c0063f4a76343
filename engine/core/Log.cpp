// Logger and the console and memory sinks.
#include "engine/core/Log.h"

#include <cstdio>

namespace engine {

// Delivers each line to the sinks in the order they were added, on the writing thread. The sink
// list is copied under the mutex and called after its release, so a sink may itself log or add and
// remove sinks without deadlock. The memory sink guards its entries with a mutex of its own.
void Logger::Write(LogLevel level, std::string_view message) {
  written_.fetch_add(1, std::memory_order_relaxed);
  std::vector<Sink> sinks;
  {
    std::lock_guard lock(mutex_);
    sinks.reserve(sinks_.size());
    for (auto& [id, sink] : sinks_) sinks.push_back(sink);
  }
  LogEntry entry{level, std::string(message)};
  for (auto& sink : sinks) sink(entry);
}

int Logger::AddSink(Sink sink) {
  std::lock_guard lock(mutex_);
  int id = nextId_++;
  sinks_.emplace_back(id, std::move(sink));
  return id;
}

void Logger::RemoveSink(int id) {
  std::lock_guard lock(mutex_);
  std::erase_if(sinks_, [id](const auto& p) { return p.first == id; });
}

Logger::Sink Logger::ConsoleSink(LogLevel minimum) {
  return [minimum](const LogEntry& e) {
    // Levels compare in declaration order: a minimum of Warning drops Info and passes Warning and
    // Error.
    if (e.level < minimum) return;
    const char* tag = e.level == LogLevel::Error ? "error: " : e.level == LogLevel::Warning ? "warning: " : "";
    std::fprintf(stderr, "%s%s\n", tag, e.message.c_str());
  };
}

MemoryLogSink::MemoryLogSink(Logger& logger) : logger_(logger) {
  id_ = logger_.AddSink([this](const LogEntry& e) {
    std::lock_guard lock(mutex_);
    entries_.push_back(e);
  });
}

MemoryLogSink::~MemoryLogSink() { logger_.RemoveSink(id_); }

std::vector<LogEntry> MemoryLogSink::Entries() const {
  std::lock_guard lock(mutex_);
  // Returns a copy, so the caller can read it while more lines arrive.
  return entries_;
}

bool MemoryLogSink::Contains(std::string_view text) const { return Count(text) > 0; }

int MemoryLogSink::Count(std::string_view text) const {
  std::lock_guard lock(mutex_);
  int n = 0;
  for (auto& e : entries_)
    if (e.message.find(text) != std::string::npos) ++n;
  return n;
}

void MemoryLogSink::Clear() {
  std::lock_guard lock(mutex_);
  entries_.clear();
}

}  // namespace engine
