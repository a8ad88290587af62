#pragma once

#include "engine/fwd.h"

namespace tessara {

// Asks the player to rate the game and, failing that, for feedback. Either way it leads on to the story list.
class RateYourApp : public Component {
 public:
  static inline Ref<RateYourApp> instance;

  Ref<Node> rateObject, feedbackObject;  // the questions
  Ref<Node> rateusNote, feedbackNote;    // the thanks

  void rateUrAppClick();
  void rateUrAppClose();
  void feedback();
  void FeedbackNo();
  void OnClickOkayButton();

 private:
  void onCreate() override;
  void onFrame() override;
  void onFocus(bool focused) override;
  void Accept(Node& note);
  void Leave();
  void UnloadCurrentScene();

  bool deviceActive = true, rateActive = false, feedbackActive = false;
};

// The scene "RateApp".
void buildRateAppScene(Node& root);

}  // namespace tessara
