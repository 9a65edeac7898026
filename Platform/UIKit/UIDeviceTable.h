#pragma once
// The devices the program can pretend to be: their screens in points, portrait, and their idioms.

#include <optional>
#include <string>
#include <vector>

enum UIUserInterfaceIdiom : long {
  UIUserInterfaceIdiomUnspecified = -1,
  UIUserInterfaceIdiomPhone = 0,
  UIUserInterfaceIdiomPad = 1,
};

struct UIDeviceModel {
  std::string name;
  double width = 0;   // portrait, points
  double height = 0;  // portrait, points
  UIUserInterfaceIdiom idiom = UIUserInterfaceIdiomPhone;
};

inline const std::vector<UIDeviceModel>& UIDeviceModels() {
  static const std::vector<UIDeviceModel> models = {
      {"phone320", 320, 568, UIUserInterfaceIdiomPhone},
      {"phone375", 375, 667, UIUserInterfaceIdiomPhone},
      {"phone414", 414, 736, UIUserInterfaceIdiomPhone},
      {"tablet", 768, 1024, UIUserInterfaceIdiomPad},
  };
  return models;
}

inline std::optional<UIDeviceModel> UIDeviceModelNamed(const std::string& name) {
  for (const auto& m : UIDeviceModels()) {
    if (m.name == name) return m;
  }
  return std::nullopt;
}
