#pragma once

#include <string>
#include <vector>

#include "core/framework/singleton_component.h"
#include "core/framework/ui_animation.h"

namespace tessara {

struct TransitionInfo {
  enum class Type { Fade, Swipe };
  bool animate = false;
  Type animationType = Type::Fade;
  float animationDuration = 0.3f;
  UIAnimation::Style animationStyle = UIAnimation::Style::EaseOut;
  UIAnimation::Curve animationCurve;
  Signal<> onTransition;
};

// One full screen of the word scene. A hidden one stays active, but is clear and lets touches through.
class ScreenObj : public MonoHandler {
 public:
  std::string id;
  TransitionInfo showTransition, hideTransition;

  virtual void Initialize() {}
  virtual void Show(bool back, bool immediate) { Transition(showTransition, back, immediate, true); }
  virtual void Hide(bool back, bool immediate) { Transition(hideTransition, back, immediate, false); }

 private:
  void Transition(const TransitionInfo& info, bool back, bool immediate, bool showing);
  void SetVisibility(bool visible);
};

// Switches screens by id, and keeps the way back.
class ScreenObjManager : public SingletonComponent<ScreenObjManager> {
 public:
  std::string homeScreenId = "main";
  std::vector<Ref<ScreenObj>> screens;
  Signal<const std::string&, const std::string&> OnSwitchingScreens;
  Signal<const std::string&> OnShowingScreen;

  // Does nothing when that screen is current.
  void Show(const std::string& screenId);
  void Show(const std::string& screenId, bool back, bool immediate);
  void Back(const std::string& scene);
  void Home();
  void ClearBackStack() { backStack.clear(); }
  Ref<ScreenObj> GetScreenById(const std::string& id) const;

  std::string CurrentScreenId() const { return currentScreen ? currentScreen->id : ""; }
  const std::string& HomeScreenId() const { return homeScreenId; }
  bool MainScreen() const { return CurrentScreenId() == "menu"; }

 private:
  void onCreate() override;

  std::vector<std::string> backStack;
  Ref<ScreenObj> currentScreen;
};

}  // namespace tessara
