/*
 * Holds the paging state shared by the arrows, the drag handling and the slide animation.
 */
#pragma once

#include "engine/resources/FieldReader.h"
#include "engine/scene/Component.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Ref.h"
#include "engine/sequence/Sequence.h"
#include "engine/ui/Button.h"

namespace Project {

// Pages through the entrance's enemies five at a time, by its arrows or a horizontal drag.
class StageEntranceEnemiesScroller : public Engine::Component {
public:
    int _maxPage = 1;
    // Added to x for the next page and subtracted for the previous one, so its sign sets the
    // direction of travel.
    float _pageStep = 0;
    Engine::Ref<Engine::RectTransform> _levelPagesRect;
    float _transitionTime = 0.25f;
    Engine::Ref<Engine::Button> _leftButton;
    Engine::Ref<Engine::Button> _rightButton;
    // True from the start of a slide until the row has reached its target.
    bool _isScrolling = false;
    // Counts from 1 and stays at or below _maxPage when turned by NextPage.
    int _currentPage = 1;
    // The x at which the current page rests, which can differ from the row's position during a
    // slide.
    float _targetPos = 0;
    float _dragThreshold = 0;

    void NextPage();
    void PreviousPage();
    void MovePage();
    void SetPages(int pages);

    void Start() override;
    void OnDrag(const Engine::PointerEventData& eventData) override;
    void OnEndDrag(const Engine::PointerEventData& eventData) override;

    static void Bind(StageEntranceEnemiesScroller& scroller, Engine::FieldReader& fields);

private:
    Engine::Sequence SmoothLerp(float time);
    void ShowArrows();
};

}  // namespace Project
