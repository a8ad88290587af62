/*
 * Shows adverts as sheets and reports through signals what came of them. Showing sets an answer
 * against a time limit, and closing the sheet raises the signals. One Viewing is shared by the
 * link button, the countdown and the closing action, and carries what the player did between them.
 * The callbacks hold the advert by shared pointer, so the caller may let go of it after show, but
 * it must be owned by one when show is called.
 */
#include "platform/adverts.h"

#include "engine/io/web.h"
#include "engine/prelude.h"
#include "platform/outside.h"
#include "platform/service_task.h"
#include "platform/sharing.h"
#include "platform/sheet.h"

namespace tessara {
namespace {

// What the player did with an advert.
struct Viewing {
  bool clicked = false;
  bool finished = false;
};

// Counts an advert's seconds down on its sheet, and turns the skip button into the close button.
class Countdown : public Component {
 public:
  Countdown(Sheet& sheet, Button& exit, std::shared_ptr<Viewing> viewing, float duration)
      : sheet_(sheet), exit_(exit), viewing_(std::move(viewing)), left_(duration) {}

 private:
  void onFrame() override {
    // Time stands still while another sheet is the one showing.
    if (Sheet::showing() != sheet_.get()) return;
    left_ -= gameTime().delta;
    // Rounded up, so 2.1 seconds left reads 3, and the number does not reach 0 before the time is
    // over.
    sheet_->detail().setNumber(std::lround(std::ceil(left_)));
    if (left_ > 0) return;
    // Set only here, so leaving earlier earns no reward.
    viewing_->finished = true;
    sheet_->detail().setTerm("platform/advertDone");
    // The same button stays, with its closing action; only its name and label change. Skipping and
    // closing therefore run the same code, and differ only in whether finished is set.
    exit_->node().name = "Close advert";
    exit_->node().getInChildren<Text>()->setTerm("common/close");
    setEnabled(false);
  }

  Ref<Sheet> sheet_;
  Ref<Button> exit_;
  std::shared_ptr<Viewing> viewing_;
  float left_;
};

Sheet& showAdvertSheet(bool rewarded, const std::shared_ptr<Viewing>& viewing, Action closed) {
  const int duration = rewarded ? 5 : 3;
  Sheet& sheet = Sheet::show({"icons/video", "platform/advertTitle",
                              rewarded ? "platform/advertRewarded" : "platform/advertPlain", std::to_string(duration)});
  sheet.detail().fontSize = 72;
  sheet.addButton("Advert link", "platform/advertLink", Sheet::Emphasis::Plain).onClick.add(&sheet, [viewing] {
    // Only noted for now; onClicked is raised once the sheet closes.
    viewing->clicked = true;
    openLink("");
  });
  Button& exit = sheet.addDismissal("Skip advert", "platform/advertSkip", std::move(closed));
  sheet.node().add<Countdown>(sheet, exit, viewing, duration);
  return sheet;
}

}  // namespace

void Advert::show() {
  // The advert counts as used from the call on, even if it then fails to show. A second call still
  // goes through the wait and ends in onFailedToShow, so each call gets a reply.
  const bool fresh = !std::exchange(used_, true);
  // Whichever comes first, the answer or the end of the longest wait; an advert that comes after that is not shown.
  const auto answered = std::make_shared<bool>(false);
  afterLongestWait({&scenes().systemRoot(), [self = shared_from_this(), answered] {
                      if (!std::exchange(*answered, true)) self->onFailedToShow();
                    }});
  answerLater("advert", [self = shared_from_this(), fresh, answered](const std::string& outcome) {
    if (std::exchange(*answered, true)) return;
    if (!fresh || outcome == "fail") return self->onFailedToShow();
    const bool rewarded = self->kind_ == Kind::Rewarded;
    const auto viewing = std::make_shared<Viewing>();
    // All the signals wait for the closing. A rewarded advert skipped after 2 of its 5 seconds
    // raises onPaid and onClosed but not onRewarded; the other kinds never raise onRewarded.
    Sheet& sheet = showAdvertSheet(rewarded, viewing, [=] {
      self->onPaid(AdvertRevenue{rewarded ? 12'000 : 4'000, "Estimated", "USD"});
      if (viewing->clicked) self->onClicked();
      if (rewarded && viewing->finished) self->onRewarded();
      self->onClosed();
    });
    // Dismissed before any frame has counted down, so nothing is clicked or finished.
    if (outcome == "cancel") sheet.dismiss();
  });
}

void advert_service::initialise() { outside().record("adverts", {{"call", "initialise"}}); }

void advert_service::load(Advert::Kind kind, const std::string& unitId, Callback<std::shared_ptr<Advert>> loaded) {
  answerLater("advert-load", [=](const std::string& outcome) {
    // The connection is checked when the answer comes. An empty unit id gets null like any failed
    // load, so the callback runs either way.
    loaded(outcome == "ok" && !unitId.empty() && web().reachable() ? std::make_shared<Advert>(kind) : nullptr);
  });
}

bool advert_service::tellPartnerOfConsent(const std::string& partner) {
  // A failed attempt is not recorded, so the records hold only consent that was passed on.
  if (outside().takeOutcome("advert-partner") != "ok") return false;
  outside().record("adverts", {{"call", "consent"}, {"partner", partner}});
  return true;
}

void advert_service::showInspector() {
  Sheet::show({"icons/video", "platform/inspectorTitle", "platform/inspectorMessage"})
      .addDismissal("Close inspector", "common/close");
}

}  // namespace tessara
