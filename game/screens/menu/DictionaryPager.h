#pragma once

#include "engine/resources/FieldReader.h"
#include "engine/scene/Component.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"

namespace Project {

// Pages a strip of pages by a fixed step, with previous and next buttons and drags: a drag past
// the threshold turns the page, a shorter one snaps back. One move at a time; each lasts
// `_transitionTime` seconds.
class DictionaryPager : public Engine::Component {
public:
    int _maxPage = 1;
    float _pageStep = 700.0f;
    Engine::Ref<Engine::RectTransform> _levelPagesRect;
    float _transitionTime = 0.3f;
    bool _isScrolling = false;
    int _currentPage = 1;
    float _targetPos = 0.0f;
    float _dragThreshold = 20.0f;

    void NextPage();
    void PreviousPage();
    // Moves the strip to the current page's position.
    void MovePage();
    void SetPages(int pages);
    // The share of a move done after `t` of its time: a straight line, clamped to 0..1.
    static float SmoothLerp(float t);

    void Start() override;
    void Update() override;
    void OnDrag(const Engine::PointerEventData& eventData) override;
    void OnEndDrag(const Engine::PointerEventData& eventData) override;

protected:
    explicit DictionaryPager(bool isVertical);
    static void BindPager(DictionaryPager& self, Engine::FieldReader& fields, const char* previousName,
                          const char* nextName);

    Engine::Ref<Engine::Button> previousButton;
    Engine::Ref<Engine::Button> nextButton;

private:
    float Along(glm::vec2 point) const { return vertical ? point.y : point.x; }
    glm::vec2 PositionOf(float along) const {
        return vertical ? glm::vec2(0.0f, along) : glm::vec2(along, 0.0f);
    }
    void Turn(int direction);
    void ShowButtons();

    bool vertical;
    float moveFrom = 0.0f;
    float moveTime = 0.0f;
};

}  // namespace Project
