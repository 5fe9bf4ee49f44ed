/*
 * Builds a list screen row by row from two templates in a container: index 0 is a header, index 1
 * a button. The short AddHeader and AddButton use the screen's own container, while the others
 * take any container with the same two templates. Rows appear in call order.
 */
#include "game/screens/menu/CommonListScreenView.h"

#include "engine/core/Error.h"
#include "engine/scene/GameObject.h"
#include "game/framework/ScreenLoader.h"
#include "game/framework/ui/CommonListElement.h"
#include "game/screens/menu/DictionaryPorts.h"

namespace Project {
namespace {

Orvane::Core::CommonListElement& Row(Orvane::Core::CommonContainer& container, int index) {
    auto* row = container.InstantiateElement(index).GetComponent<Orvane::Core::CommonListElement>();
    // Fails with the row and container named when a template lacks its parts, so callers can use
    // text and button untested. Only index 1 must have a button.
    if (!row || !row->text() || (index == 1 && !row->button())) {
        throw Engine::Error("CommonList row " + std::to_string(index) + " of " + container.name() +
                            " needs a CommonListElement with a text" + (index == 1 ? " and a button" : ""));
    }
    return *row;
}

}  // namespace

CommonListScreenView* CommonListScreenView::Create() {
    return Orvane::Core::ScreenLoader::Load<CommonListScreenView>(kPath, kTier);
}

void CommonListScreenView::SetTitle(const std::string& text) {
    // The navigator is asked first, even without a title field; when it takes the text, the
    // screen's own title is hidden but still updated.
    if (DictionaryPorts::Navigator(*this, text, true) && title) {
        title->gameObject().SetActive(false);
    }
    if (title) {
        title->text = text;
    }
}

void CommonListScreenView::SetBack(std::function<void()> action) {
    if (backButton) {
        // Clears earlier listeners, so a later call replaces the back action instead of adding a
        // second one.
        backButton->onClick.RemoveAllListeners();
        backButton->onClick.AddListener(std::move(action));
    }
}

void CommonListScreenView::AddHeader(const std::string& text) {
    AddHeader(*container, text);
}

Engine::Button& CommonListScreenView::AddButton(const std::string& text, std::function<void()> action) {
    return AddButton(*container, text, std::move(action));
}

void CommonListScreenView::AddHeader(Orvane::Core::CommonContainer& rows, const std::string& text) {
    Row(rows, 0).text()->text = text;
}

Engine::Button& CommonListScreenView::AddButton(Orvane::Core::CommonContainer& rows, const std::string& text,
                                                std::function<void()> action) {
    auto& row = Row(rows, 1);
    row.text()->text = text;
    // With an empty action the row gets no listener; the returned button lets the caller add one
    // later.
    if (action) {
        row.button()->onClick.AddListener(std::move(action));
    }
    return *row.button();
}

void CommonListScreenView::Bind(CommonListScreenView& self, Engine::FieldReader& fields) {
    fields.Read("container", self.container);
    fields.Read("title", self.title);
    fields.Read("backButton", self.backButton);
}

}  // namespace Project
