#pragma once

#include <functional>
#include <memory>

#include "engine/scene/Object.h"
#include "engine/tween/Ease.h"

namespace Engine {

enum class LoopType {
    Restart,      // each loop starts again from the start value
    Yoyo,         // every other loop runs backwards
    Incremental,  // each loop continues from where the last one ended
};

// The state of one tween or tween sequence, shared by the Tween handles and the TweenSystem.
// The playhead is the time since the tween began, delay included.
class TweenCore {
public:
    TweenCore();
    virtual ~TweenCore() = default;
    TweenCore(const TweenCore&) = delete;
    TweenCore& operator=(const TweenCore&) = delete;

    float duration = 0;
    float delay = 0;
    Ease ease = Ease::OutQuad;
    bool realTime = false;
    int loops = 1;  // -1 loops until killed
    LoopType loopType = LoopType::Restart;
    std::function<void()> onComplete;
    std::function<void()> onUpdate;

    double playhead = 0;  // advanced by the TweenSystem for tweens that are not nested
    int createdFrame;
    bool nested = false;  // owned and driven by a sequence

    void SetTarget(const Object& object);
    void SetLink(const Object& object);
    const Object* Target() const { return target; }
    bool IsStarted() const { return started; }
    bool IsComplete() const { return completed; }
    bool IsActive() const { return !completed && !killed && Alive(); }
    void Kill() { killed = true; }

    // Duration including delay and loops; infinite for endless loops.
    virtual double FullDuration() const;
    // Moves the playhead to `time` and applies it, firing the callbacks it passes.
    virtual void GoTo(double time);
    // Jumps to the end (of the current loop when endless) and fires OnComplete.
    virtual void Complete();
    // Kills the tweens inside a sequence that target `object`; returns how many.
    virtual int KillNested(const Object* object, bool complete);
    virtual bool IsSequence() const { return false; }

protected:
    // Reads the start values; called once, when the delay is over.
    virtual void Startup() {}
    virtual void Apply(float easedProgress) = 0;
    // An incremental loop moves the start and end values on by one loop.
    virtual void NextLoop() {}

    void BeginIfNeeded();
    void FinishAt(float progress);

private:
    bool Alive() const;
    void AdvanceLoopsTo(int loop);

    const Object* target = nullptr;
    std::weak_ptr<const void> targetToken;
    std::weak_ptr<const void> linkToken;
    bool hasTarget = false;
    bool hasLink = false;
    bool started = false;
    bool completed = false;
    bool killed = false;
    int loopsDone = 0;
};

}  // namespace Engine
