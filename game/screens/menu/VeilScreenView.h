#pragma once

#include <memory>

#include "game/framework/AbstractView.h"
#include "game/framework/SimpleSubject.h"

namespace Project {

// A full-screen blocker that lives as long as the screen it veils.
class VeilScreenView : public Orvane::Core::AbstractView {
public:
    static constexpr const char* path = "Prefabs/Screens/Veil/VeilScreenView";
    static constexpr int tier = 9;

    static VeilScreenView& Create();
    void SetParentScreen(Orvane::Core::IModel& parentScreen);
    void OnDestroy() override;

private:
    std::shared_ptr<Orvane::Core::SimpleSubjectSubscription> parentSubscription;
};

}  // namespace Project
