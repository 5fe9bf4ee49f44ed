/*
 * Slides a row of enemy cards sideways, one page at a time. Arrow clicks and long enough drags go
 * through NextPage or PreviousPage, which change the page number and target position together, and
 * MovePage then starts the slide. While a slide runs, _isScrolling makes both page methods ignore
 * requests.
 */
#include "game/screens/menu/StageEntranceEnemiesScroller.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/sequence/SequenceSystem.h"
#include "engine/sequence/Wait.h"
#include "engine/ui/PointerEventData.h"

namespace Project {

void StageEntranceEnemiesScroller::Bind(StageEntranceEnemiesScroller& scroller, Engine::FieldReader& fields) {
    fields.Read("_pageStep", scroller._pageStep);
    fields.Read("_levelPagesRect", scroller._levelPagesRect);
    fields.Read("_transitionTime", scroller._transitionTime);
    fields.Read("_leftButton", scroller._leftButton);
    fields.Read("_rightButton", scroller._rightButton);
}

void StageEntranceEnemiesScroller::Start() {
    _leftButton->onClick.RemoveAllListeners();
    _rightButton->onClick.RemoveAllListeners();
    _leftButton->onClick.AddListener([this] { PreviousPage(); });
    _rightButton->onClick.AddListener([this] { NextPage(); });
    // A drag must cover more than a tenth of the row's width to turn a page: with a width of 500
    // the limit is 50.
    _dragThreshold = _levelPagesRect->rect().width / 10.0f;
    // The row's initial position counts as page 1, and all later targets are offsets from it.
    _targetPos = _levelPagesRect->anchoredPosition.x;
    ShowArrows();
}

// Refreshes the arrows itself, so the page count may arrive before or after Start. The current
// page is left as it is.
void StageEntranceEnemiesScroller::SetPages(int pages) {
    _maxPage = pages;
    ShowArrows();
}

void StageEntranceEnemiesScroller::ShowArrows() {
    // An arrow that cannot turn a page is dimmed rather than hidden, so the layout stays put.
    _leftButton->SetInteractable(_currentPage > 1);
    _rightButton->SetInteractable(_currentPage < _maxPage);
}

void StageEntranceEnemiesScroller::NextPage() {
    if (_isScrolling || _currentPage >= _maxPage) {
        return;
    }
    ++_currentPage;
    // Steps from the previous target and not from the row's live position, so pages stay evenly
    // spaced. From 0 with a step of -500, page 3 lies at -1000.
    _targetPos += _pageStep;
    MovePage();
}

void StageEntranceEnemiesScroller::PreviousPage() {
    if (_isScrolling || _currentPage <= 1) {
        return;
    }
    --_currentPage;
    _targetPos -= _pageStep;
    MovePage();
}

void StageEntranceEnemiesScroller::MovePage() {
    ShowArrows();
    Engine::StartSequence(*this, SmoothLerp(_transitionTime));
}

// Taking drags lets a swipe over the enemies turn the page.
void StageEntranceEnemiesScroller::OnDrag(const Engine::PointerEventData&) {}

// Moving right goes back a page and moving left goes forward. With a limit of 50, a drag of +60
// calls PreviousPage, -60 calls NextPage, and exactly 50 keeps the page and eases to the current
// target.
void StageEntranceEnemiesScroller::OnEndDrag(const Engine::PointerEventData& eventData) {
    const float distance = eventData.position.x - eventData.pressPosition.x;
    if (std::abs(distance) > _dragThreshold) {
        if (distance > 0) {
            PreviousPage();
        } else {
            NextPage();
        }
        return;
    }
    MovePage();
}

// Moves at constant speed, one step per frame, and changes only x. With a time of 0.25 and frames
// of 0.05 the row advances a fifth of the way each frame. A time of 0 skips the loop, and with it
// the division, and jumps to the end.
Engine::Sequence StageEntranceEnemiesScroller::SmoothLerp(float time) {
    _isScrolling = true;
    const glm::vec2 start = _levelPagesRect->anchoredPosition;
    const glm::vec2 end(_targetPos, start.y);
    float elapsed = 0;
    while (elapsed < time) {
        _levelPagesRect->anchoredPosition = start + (end - start) * std::clamp(elapsed / time, 0.0f, 1.0f);
        elapsed += Engine::Time::deltaTime;
        co_await Engine::NextFrame();
    }
    // The loop stops short of the full distance, so the exact target is written here.
    _levelPagesRect->anchoredPosition = end;
    _isScrolling = false;
}

}  // namespace Project
