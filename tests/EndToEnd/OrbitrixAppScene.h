#pragma once
// The whole application offscreen for an end-to-end test: launched by its own delegate on a device,
// with the user's files in a fresh folder, driven by script lines and read back through the view
// tree. A relaunch terminates the running application (which saves) and starts it again on the
// same files.

#include <memory>
#include <string>

#include "Classes/calculator/Model.h"
#include "Classes/calculator/launch/OrbitrixAppDelegate.h"
#include "Classes/layout/views/CalculatorSizableObjectFactory.h"
#include "Platform/CoreGraphics/CGImageCoding.h"
#include "Platform/Foundation/NSAtomicFile.h"
#include "Platform/Foundation/RunLoopClock.h"
#include "Platform/Host/HostScript.h"
#include "Platform/Host/OffscreenHost.h"
#include "Platform/UIKit/UIKitHostApplication.h"
#include "tests/support/ScopedEnvironment.h"
#include "tests/support/ScratchFolder.h"

struct OrbitrixAppScene {
  ScratchFolder documents;
  ScopedEnvironment documentsVariable{"ORBITRIX_DOCUMENTS", documents.path()};
  ScopedManualRunLoopClock clock;
  std::string device;
  CGFloat scale;
  Ref<OrbitrixAppDelegate> delegate;
  std::unique_ptr<OffscreenHost> host;

  explicit OrbitrixAppScene(std::string deviceName = "phone375", CGFloat screenScale = 1)
      : device(std::move(deviceName)), scale(screenScale) {
    launch();
  }
  ~OrbitrixAppScene() {
    host.reset();
    UIApplication::sharedApplication()->resetForTesting();
    Model::installFreshModelForTesting();
  }

  void launch() {
    UIApplication::sharedApplication()->resetForTesting();
    Model::installFreshModelForTesting();
    // The application's views of math objects, as the launch installs them.
    QVSizableObjectFactory::setFactory(alloc<CalculatorSizableObjectFactory>());
    auto app = std::make_shared<UIKitHostApplication>([this] {
      delegate = alloc<OrbitrixAppDelegate>();
      return delegate;
    });
    host = std::make_unique<OffscreenHost>(app, HostDeviceConfiguration{*HostDeviceModelNamed(device), false, scale});
  }
  void relaunch() {
    host.reset();
    launch();
  }

  // Plays script lines; answers "" or the reason the script stopped.
  std::string play(const std::string& text) {
    std::string error;
    auto script = HostScript::parse(text, &error);
    if (!script) return "parse: " + error;
    if (!script->play(*host, &error)) return error;
    return "";
  }
  // Whether a visible view shows exactly the text.
  bool shows(const std::string& text) { return host->expectText(text); }
  // Writes the screen as NAME.png beside the tests, to be looked at; answers the path.
  std::string keepSnapshot(const std::string& name) {
    auto shot = host->snapshot();
    std::string path = std::string(ORBITRIX_BINARY_DIR) + "/" + name + ".png";
    if (auto png = shot ? CGImagePNGData(shot) : std::nullopt) NSAtomicFile::writeBytes(path, *png);
    return path;
  }
};
