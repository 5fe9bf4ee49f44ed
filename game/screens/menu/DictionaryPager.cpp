/*
 * Slides a strip of pages along one axis, driven by buttons and drags. Turn changes the page and
 * shifts the target, MovePage starts a move from wherever the strip is, and Update carries it out
 * over several frames. While `_isScrolling` is set, Turn and OnDrag do nothing, so moves can't
 * pile up. The axis is fixed at construction, and Along and PositionOf hide it from the rest of
 * the code.
 */
#include "game/screens/menu/DictionaryPager.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/PointerEventData.h"

namespace Project {

DictionaryPager::DictionaryPager(bool isVertical) : vertical(isVertical) {}

float DictionaryPager::SmoothLerp(float t) {
    return std::clamp(t, 0.0f, 1.0f);
}

void DictionaryPager::SetPages(int pages) {
    // At least one page is kept, which also gives the clamp below a valid range.
    _maxPage = std::max(pages, 1);
    _currentPage = std::clamp(_currentPage, 1, _maxPage);
    ShowButtons();
}

void DictionaryPager::Start() {
    if (previousButton) {
        previousButton->onClick.AddListener([this] { PreviousPage(); });
    }
    if (nextButton) {
        nextButton->onClick.AddListener([this] { NextPage(); });
    }
    ShowButtons();
}

void DictionaryPager::NextPage() {
    Turn(1);
}

void DictionaryPager::PreviousPage() {
    Turn(-1);
}

// Vertical strips move up to show the next page, horizontal ones to the left.
void DictionaryPager::Turn(int direction) {
    if (_isScrolling) {
        return;
    }
    const int page = _currentPage + direction;
    // Past either end the page and target stay as they are, and MovePage brings a dragged strip
    // back.
    if (page < 1 || page > _maxPage) {
        MovePage();
        return;
    }
    _currentPage = page;
    // The target adds up from 0 at page 1: with a step of 700, page 3 lies at -1400 on a
    // horizontal strip and at 1400 on a vertical one.
    _targetPos += (vertical ? _pageStep : -_pageStep) * static_cast<float>(direction);
    MovePage();
}

void DictionaryPager::MovePage() {
    if (!_levelPagesRect) {
        return;
    }
    _isScrolling = true;
    moveFrom = Along(_levelPagesRect->anchoredPosition);
    moveTime = 0.0f;
    ShowButtons();
}

void DictionaryPager::Update() {
    if (!_isScrolling || !_levelPagesRect) {
        return;
    }
    // Unscaled time keeps pages turning while the game's time scale is 0.
    moveTime += Engine::Time::unscaledDeltaTime;
    // Halfway through 0.3 seconds the share is 0.5. A transition time of 0 or less finishes in one
    // frame and avoids the division.
    const float share = _transitionTime > 0.0f ? SmoothLerp(moveTime / _transitionTime) : 1.0f;
    _levelPagesRect->anchoredPosition = PositionOf(moveFrom + (_targetPos - moveFrom) * share);
    if (share >= 1.0f) {
        _isScrolling = false;
    }
}

void DictionaryPager::OnDrag(const Engine::PointerEventData& eventData) {
    if (_isScrolling || !_levelPagesRect) {
        return;
    }
    auto* canvas = GetComponentInParent<Engine::Canvas>();
    const float scale = canvas ? canvas->rootCanvas().scaleFactor() : 1.0f;
    // The pointer's delta is divided by the canvas scale to give canvas units: 20 at scale 2 moves
    // the strip by 10. `_targetPos` is left alone, so a short drag can snap back.
    const float along = Along(_levelPagesRect->anchoredPosition) + Along(eventData.delta) / scale;
    _levelPagesRect->anchoredPosition = PositionOf(along);
}

void DictionaryPager::OnEndDrag(const Engine::PointerEventData& eventData) {
    const float moved = Along(eventData.position) - Along(eventData.pressPosition);
    // Compares the raw pointer distance, without the canvas scale; a drag of exactly the threshold
    // turns the page.
    if (std::abs(moved) < _dragThreshold) {
        MovePage();
        return;
    }
    // Dragging the strip the way it moves for the next page turns to the next page.
    const bool toPrevious = vertical ? moved < 0.0f : moved > 0.0f;
    Turn(toPrevious ? -1 : 1);
}

void DictionaryPager::ShowButtons() {
    if (previousButton) {
        previousButton->gameObject().SetActive(_currentPage > 1);
    }
    if (nextButton) {
        nextButton->gameObject().SetActive(_currentPage < _maxPage);
    }
}

// The button field names are parameters, so each derived pager can use its own.
void DictionaryPager::BindPager(DictionaryPager& self, Engine::FieldReader& fields, const char* previousName,
                                const char* nextName) {
    fields.Read("_pageStep", self._pageStep);
    fields.Read("_levelPagesRect", self._levelPagesRect);
    fields.Read("_transitionTime", self._transitionTime);
    fields.Read(previousName, self.previousButton);
    fields.Read(nextName, self.nextButton);
}

}  // namespace Project
