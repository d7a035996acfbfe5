#include "platform/soap/Remotable.h"

namespace platform::soap {

namespace {
thread_local TDataContext* activeContext = nullptr;
}

TDataContext::~TDataContext() {
    if (active_) Deactivate();
    // Objects still alive outlive the context; they must not reach back.
    for (const TRemotable* object : objects_) const_cast<TRemotable*>(object)->context_ = nullptr;
}

void TDataContext::Activate() {
    if (active_) return;
    previous_ = activeContext;
    activeContext = this;
    active_ = true;
}

void TDataContext::Deactivate() {
    if (!active_) return;
    if (activeContext == this) activeContext = previous_;
    previous_ = nullptr;
    active_ = false;
}

TDataContext* TDataContext::Active() { return activeContext; }

TRemotable::TRemotable() {
    if (activeContext) {
        context_ = activeContext;
        context_->objects_.insert(this);
    }
}

TRemotable::~TRemotable() {
    if (context_) context_->objects_.erase(this);
}

}  // namespace platform::soap
