/*
 * Lets views communicate through an object they point to, which AbstractPresenter sets to the
 * model when both view and model are communicable.
 */
#pragma once

#include "game/framework/AbstractModel.h"
#include "game/framework/AbstractView.h"

namespace Orvane::Core {

class ICommunicable {
public:
    virtual ~ICommunicable() = default;
    virtual void Communicate(ICommunicable* other) = 0;
};

class EmptyCommunicable : public ICommunicable {
public:
    void Communicate(ICommunicable* other) override;
};

class CommunicableAbstractModel : public AbstractModel, public ICommunicable {
public:
    // Does nothing until a model overrides it.
    void Communicate(ICommunicable*) override {}
};

class CommunicableAbstractView : public AbstractView {
public:
    void SetCommunicable(ICommunicable* value);
    ICommunicable* GetCommunicable() const { return communicable; }
    void MakeCommunication(CommunicableAbstractView& receiver);

private:
    EmptyCommunicable empty;
    // Never null. One that was set is not owned, so it must outlive its use here.
    ICommunicable* communicable = &empty;
};

}  // namespace Orvane::Core
