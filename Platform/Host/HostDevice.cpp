/*
 * Holds the table of known devices and the one configuration shared by the whole process. Finding
 * a model by name copies it out of the table, while the current configuration is handed out by
 * reference, so a holder of that reference sees later changes.
 */
#include "Platform/Host/HostDevice.h"

CGSize HostDeviceConfiguration::screenSize() const {
  return landscape ? CGSizeMake(model.portraitSize.height, model.portraitSize.width) : model.portraitSize;
}

const std::vector<HostDeviceModel>& HostDeviceModels() {
  static const std::vector<HostDeviceModel> models{
      {"phone320", {320, 568}, HostDeviceIdiom::phone},
      {"phone375", {375, 667}, HostDeviceIdiom::phone},
      {"phone414", {414, 736}, HostDeviceIdiom::phone},
      {"tablet", {768, 1024}, HostDeviceIdiom::pad},
  };
  return models;
}

std::optional<HostDeviceModel> HostDeviceModelNamed(const std::string& name) {
  for (const auto& m : HostDeviceModels())
    if (m.name == name) return m;
  return std::nullopt;
}

namespace {
HostDeviceConfiguration& current() {
  // The dereference needs a phone375 entry in the table above; without it the optional would be
  // empty.
  static HostDeviceConfiguration configuration{*HostDeviceModelNamed("phone375"), false, 2};
  return configuration;
}
}  // namespace

const HostDeviceConfiguration& HostCurrentDevice() { return current(); }
void HostSetCurrentDevice(const HostDeviceConfiguration& configuration) { current() = configuration; }
