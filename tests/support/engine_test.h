#pragma once

#include <gtest/gtest.h>

#include "engine/engine.h"
#include "engine/io/clock.h"
#include "engine/io/files.h"
#include "engine/io/web.h"
#include "engine/prelude.h"
#include "support/temp_folder.h"

namespace tessara {

// The engine alone, with a scene of the test's own. An error that the test does not take from `errors` fails it.
class EngineTest : public testing::Test {
 protected:
  EngineTest() {
    setErrorListener([this](const std::string& what) { errors.push_back(what); });
  }
  ~EngineTest() override {
    setErrorListener(nullptr);
    EXPECT_EQ(errors, std::vector<std::string>{});
  }

  void launch(Builder scene = [](Node&) {}) {
    table.fixed["Test"] = std::move(scene);
    engine_.reset();
    engine_.emplace(EngineOptions{data.path(), bakedFolder() / "game"}, clock, network, table);
    engine_->launch("Test");
  }
  Node& root() { return scenes().activeRoot(); }
  void frames(int count) {
    for (; count > 0; --count) clock.advance(1 / 60.0), engine_->frame(1 / 60.f);
  }
  // Places are on the canvas.
  void tapAt(Vec2 place) { drag(place, place); }
  void drag(Vec2 from, Vec2 to) {
    const Transform toScreen = viewport().canvasToScreen();
    input().feedPress(toScreen(from));
    if (from != to) input().feedMove(toScreen(to));
    input().feedRelease(toScreen(to));
    frames(from == to ? 2 : 3);
  }

  TempFolder data;
  Clock clock{*DateTime::of(2030, 1, 1, 10), {}};
  Network network;
  SceneTable table;
  std::vector<std::string> errors;

 private:
  std::optional<Engine> engine_;
};

}  // namespace tessara
