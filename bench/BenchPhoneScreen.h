#pragma once
// What the application screens' benchmarks share: a phone375 window at scale 2 over a fresh model,
// and the surface its frames are drawn into.

#include <cairo.h>

#include "Classes/calculator/Model.h"
#include "Platform/Host/HostDevice.h"
#include "Platform/UIKit/UIApplication.h"
#include "Platform/UIKit/UIWindow.h"
#include "bench/BenchFrame.h"

struct BenchPhoneScreen {
  const HostDeviceConfiguration phone{*HostDeviceModelNamed("phone375"), false, 2};
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 750, 1334);
  Ref<UIWindow> window;

  BenchPhoneScreen() {
    HostSetCurrentDevice(phone);
    UIApplication::sharedApplication()->resetForTesting();
    Model::installFreshModelForTesting();
    CGSize size = phone.screenSize();
    window = alloc<UIWindow>()->initWithFrame(CGRectMake(0, 0, size.width, size.height));
    window->makeKeyAndVisible();
  }
  ~BenchPhoneScreen() {
    cairo_surface_destroy(surface);
    UIApplication::sharedApplication()->resetForTesting();
  }
  BenchPhoneScreen(const BenchPhoneScreen&) = delete;
  BenchPhoneScreen& operator=(const BenchPhoneScreen&) = delete;

  void draw() { drawWindowIntoSurface(window, surface, phone.scale); }
};
