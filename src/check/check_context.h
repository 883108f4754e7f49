#pragma once

#include <cstddef>
#include <cstdio>
#include <filesystem>
#include <string>
#include <utility>

#include "check/check_report.h"

namespace quorvix {

// A line of a data file as the check read it.
struct CheckLine {
  std::size_t number;
  std::string text;
  // A line of the Latin text: its fable, and its place there as `where` counts (title 0).
  int fable = 0;
  std::size_t place = 0;
};

// The folder being checked and the report its faults go to, shared by every part.
class CheckContext {
 public:
  CheckContext(std::filesystem::path folder, CheckReport& report) : folder_(std::move(folder)), report_(report) {}

  void Fault(const std::string& file, std::size_t line, std::string message) {
    report_.faults.push_back({file, line, std::move(message)});
  }
  const std::filesystem::path& Folder() const { return folder_; }
  CheckReport& Report() { return report_; }

 private:
  std::filesystem::path folder_;
  CheckReport& report_;
};

// "99.5%": part of whole, 100% of nothing.
inline std::string Percent(std::size_t part, std::size_t whole) {
  char text[16];
  std::snprintf(text, sizeof text, "%.1f%%",
                whole == 0 ? 100.0 : 100.0 * static_cast<double>(part) / static_cast<double>(whole));
  return text;
}

}  // namespace quorvix
