#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/tween/TweenCore.h"

namespace Engine {

// Tweens and callbacks laid out on one timeline. A nested tween reads its start values when the
// playhead first reaches it, so a move appended after another move starts where that one ended.
class SequenceTween : public TweenCore {
public:
    SequenceTween();

    // Ignored with a warning once the sequence has started, or for a tween that cannot be nested.
    void Insert(double at, std::shared_ptr<TweenCore> tween);
    void Append(std::shared_ptr<TweenCore> tween);
    // At the start of the last appended tween.
    void Join(std::shared_ptr<TweenCore> tween);
    void AppendInterval(double seconds);
    void AppendCallback(std::function<void()> callback);

    double FullDuration() const override { return delay + length; }
    void GoTo(double time) override;
    void Complete() override;
    int KillNested(const Object* object, bool complete) override;
    bool IsSequence() const override { return true; }

protected:
    void Apply(float) override {}

private:
    struct Entry {
        double at;
        std::shared_ptr<TweenCore> tween;
        std::function<void()> callback;
        bool fired = false;
    };

    bool Editable() const;

    std::vector<Entry> entries;
    double length = 0;
    double lastAppendAt = 0;
};

}  // namespace Engine
