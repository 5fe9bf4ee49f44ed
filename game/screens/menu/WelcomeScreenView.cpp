/*
 * Runs a three-step guide in which each message installs the handler that leads to the next.
 * OnEnable hides both fingers and shows the first message; taps on nextButton then go through
 * Message2 and Message3 to Close, which disposes the view. The footer is optional and is resized
 * along the way when present.
 */
#include "game/screens/menu/WelcomeScreenView.h"

#include "engine/scene/GameObject.h"
#include "game/screens/menu/FooterView.h"

namespace Project {

void WelcomeScreenView::Bind(WelcomeScreenView& view, Engine::FieldReader& fields) {
    fields.Read("messateText", view.messateText);
    fields.Read("nextButton", view.nextButton);
    fields.Read("fingers", view.fingers);
    fields.Read("footer", view.footer);
}

void WelcomeScreenView::OnEnable() {
    ShowFinger(0, false);
    ShowFinger(1, false);
    Message1();
}

// An index past the list or an empty reference is ignored, so the guide also runs with fewer
// fingers.
void WelcomeScreenView::ShowFinger(int index, bool shown) {
    if (index < static_cast<int>(fingers.size()) && fingers[index]) {
        fingers[index]->SetActive(shown);
    }
}

void WelcomeScreenView::Next(std::function<void()> step) {
    // Without this, the previous step's handler would run again on the next tap.
    nextButton->onClick.RemoveAllListeners();
    nextButton->onClick.AddListener(std::move(step));
}

void WelcomeScreenView::Message1() {
    messateText->text = "Welcome to Zenkel TD!";
    Next([this] { Message2(); });
}

void WelcomeScreenView::Message2() {
    messateText->text = "To continue the exercises you've ever enjoyed, tap this button";
    if (footer) {
        footer->Resize(0);
    }
    ShowFinger(0, true);
    Next([this] { Message3(); });
}

void WelcomeScreenView::Message3() {
    messateText->text =
        "If you feel your battle skill is good enough, tap this button and start exploring the world!";
    if (footer) {
        footer->Resize(1);
    }
    ShowFinger(0, false);
    ShowFinger(1, true);
    Next([this] { Close(); });
}

void WelcomeScreenView::Close() {
    if (footer) {
        footer->Resize(0);
    }
    Dispose();
}

}  // namespace Project
