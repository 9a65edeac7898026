#pragma once
// A screen that names the image of its own tab.

#include <string>

class QVTabBarItemImageProtocol {
 public:
  virtual ~QVTabBarItemImageProtocol() = default;
  virtual std::string tabBarItemImageName() const = 0;
};
