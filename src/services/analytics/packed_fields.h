#pragma once
// The value of a structured analytics report: its named fields in order, each written as name,
// ":" and the value's text, joined by one grave accent (`) with nothing before the first.
//
//   PackedFields{}.Add("I", "Game_Watch").Add("R", 1).Add("S", 0).Text()   // "I:Game_Watch`R:1`S:0"
//
// Integers are written in decimal, floats in general decimal form with up to 7 significant digits
// (12.5, 0.1, 1234567, 1.234568e+07).
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace wordwheel {

class PackedFields {
 public:
  PackedFields& Add(std::string_view name, std::string_view value);
  PackedFields& Add(std::string_view name, const char* value) { return Add(name, std::string_view(value)); }
  PackedFields& Add(std::string_view name, int value);
  PackedFields& Add(std::string_view name, long long value);
  PackedFields& Add(std::string_view name, float value);

  bool empty() const { return fields_.empty(); }
  const std::vector<std::pair<std::string, std::string>>& fields() const { return fields_; }
  std::string Text() const;

 private:
  std::vector<std::pair<std::string, std::string>> fields_;
};

}  // namespace wordwheel
