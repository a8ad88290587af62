/*
 * Builds the rating scene: two questions, of which the second starts hidden, and a note of thanks
 * for each. The nodes are handed to one RateYourApp component, which does the switching between
 * them, and the buttons call its methods.
 */
#include "cloud/rate_us/rate_your_app.h"
#include "core/menu/shared_notices.h"
#include "theme/theme.h"

namespace tessara {
namespace {

using namespace theme;

struct Question {
  Node &root, &art;
  Button &yes, &no;
};

// The name also labels the nodes, so "Rate" gives the buttons "Rate" and "No Rate". The art node
// is left empty for the caller to fill.
Question buildQuestion(Node& parent, const std::string& name, const char* title, const char* message) {
  const Dialog made = dialog(parent, name + " question", title, {1080, 780}, Closable::No);
  Node& art = made.panel.addChild("Art", {0, 150});
  label(made.panel, "Message", message, {0, -70}, {900, 170}, 44, Style::Body);
  return {made.root, art, button(made.panel, name, "common/yes", {215, -255}),
          button(made.panel, "No " + name, "common/no", {-215, -255}, Tone::Plum)};
}

void buildStars(Node& art) {
  for (int place = -2; place <= 2; ++place) {
    // Five stars form an arc that peaks in the middle: place 0 sits at height 16 with size 190,
    // and place 2 at 344 across, height -32, with size 142.
    Node& star = icon(art, "icons/star", {place * 172.f, 16 - place * place * 12.f}, 190 - std::abs(place) * 24).node();
    star.rotation = place * -9.f;
    // The delay grows from left to right, from 0.14 at place -2 to 0.46 at place 2, so the stars
    // pop in one after another.
    popWhenShown(star, 0.3f + place * 0.08f);
  }
  twinkles(art, {}, {820, 220});
}

}  // namespace

void buildRateAppScene(Node& root) {
  root.add<Canvas>(order::kRateUs);
  root.add<Blocker>();  // also for the second between a question and its thanks
  auto& app = root.add<RateYourApp>();

  const Question rate = buildQuestion(root, "Rate", "settings/rate", "rate/question");
  buildStars(rate.art);
  onTap(rate.yes, app, &RateYourApp::rateUrAppClick);
  onTap(rate.no, app, &RateYourApp::rateUrAppClose);
  app.rateObject = rate.root;

  const Question feedback = buildQuestion(root, "Feedback", "settings/feedback", "rate/feedbackQuestion");
  icon(feedback.art, "outreach/letter", {}, 250);
  // This handler plays the button sound itself, unlike the others wired up here.
  feedback.yes.onClick.add(app, &RateYourApp::feedback);
  onTap(feedback.no, app, &RateYourApp::FeedbackNo);
  app.feedbackObject = feedback.root.hide();

  // Both notes of thanks end the same way, so they share one handler.
  const auto note = [&](const Notice& made) -> Node& {
    onTap(made.ok, app, &RateYourApp::OnClickOkayButton);
    return made.root;
  };
  app.rateusNote = note(rateThanksNotice(root));
  app.feedbackNote = note(feedbackThanksNotice(root));
}

}  // namespace tessara
