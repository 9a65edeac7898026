// The guessing game's list appearing with 49 wrong guesses, offscreen on phone375 at scale 2: the
// check of the guesses against the hidden function plus the marking of the visible rows (target:
// 16 ms), and the whole appearance with its table reload and layout beside it.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "Classes/calculator/Model.h"
#include "Classes/calculator/launch/OrbitrixAppDelegate.h"
#include "Classes/expression/ExpressionList.h"
#include "Classes/expression/ExpressionWithTokenArray.h"
#include "Classes/graphing/GuessMyFunctionGameState.h"
#include "Classes/graphing/game/GuessMyFunctionEquationsViewController.h"
#include "Platform/Host/OffscreenHost.h"
#include "Platform/UIKit/UIApplication.h"
#include "Platform/UIKit/UIKitHostApplication.h"
#include "Platform/UIKit/UINavigationController.h"
#include "Platform/UIKit/UITabBarController.h"
#include "bench/BenchDocuments.h"

namespace {
const HostDeviceConfiguration kPhone{*HostDeviceModelNamed("phone375"), false, 2};

struct GameWithWrongGuesses {
  Ref<OrbitrixAppDelegate> delegate;
  std::unique_ptr<OffscreenHost> host;
  Ref<GuessMyFunctionEquationsViewController> game;

  GameWithWrongGuesses() {
    useScratchDocuments();
    UIApplication::sharedApplication()->resetForTesting();
    Model::installFreshModelForTesting();
    auto app = std::make_shared<UIKitHostApplication>([this] {
      delegate = alloc<OrbitrixAppDelegate>();
      return delegate;
    });
    host = std::make_unique<OffscreenHost>(app, kPhone);
    Model::m()->setPlayingGuessMyFunctionGame(true);
    // Guesses that no hidden function of the game equals, each one different.
    auto list = Model::m()->guessMyFunctionGameState()->gameEquations();
    for (int i = 1; i < 50; ++i)
      list->setExpressionAtIndexToExpressionWithTokenArrayCheckForRecursion(
          i, alloc<ExpressionWithTokenArray>()->initWithString("x ^ 7 + " + std::to_string(1000 + i)), false);
    auto tabs = delegate->tabBarController();
    tabs->setSelectedIndex(1);
    host->runUntilIdle();
    game = cast<GuessMyFunctionEquationsViewController>(
        cast<UINavigationController>(tabs->viewControllers()[1])->viewControllers().front());
    host->snapshot();
  }
  ~GameWithWrongGuesses() { host.reset(); }
};

void BM_GameCheckAndMarkVisibleRows(benchmark::State& state) {
  GameWithWrongGuesses scene;
  auto table = scene.game->tableView();
  for (auto _ : state) {
    scene.game->checkCurrentGuesses();
    for (const auto& path : table->indexPathsForVisibleRows())
      scene.game->markCellForRow(table->cellForRowAtIndexPath(path), path->row());
  }
}
BENCHMARK(BM_GameCheckAndMarkVisibleRows)->Unit(benchmark::kMillisecond);

void BM_GameScreenAppearance(benchmark::State& state) {
  GameWithWrongGuesses scene;
  for (auto _ : state) {
    scene.game->viewWillAppear(false);
    scene.host->runUntilIdle();
  }
}
BENCHMARK(BM_GameScreenAppearance)->Unit(benchmark::kMillisecond);
}  // namespace
