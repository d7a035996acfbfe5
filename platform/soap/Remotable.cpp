#include "platform/soap/Remotable.h"

namespace platform::soap {

namespace {
thread_local TDataContext* activeContext = nullptr;
}

TDataContext::~TDataContext() {
    if (chain_) leaveChain();
    // Objects still alive outlive the context; they must not reach back.
    for (const TRemotable* object : objects_) const_cast<TRemotable*>(object)->context_ = nullptr;
}

void TDataContext::leaveChain() {
    if (*chain_ == this) {
        *chain_ = previous_;
    } else {
        // Begun later and still current: they skip over this one.
        for (TDataContext* c = *chain_; c; c = c->previous_)
            if (c->previous_ == this) {
                c->previous_ = previous_;
                break;
            }
    }
    previous_ = nullptr;
    chain_ = nullptr;
}

void TDataContext::Activate() {
    if (chain_) return;
    previous_ = activeContext;
    activeContext = this;
    chain_ = &activeContext;
}

void TDataContext::Deactivate() {
    if (!chain_) throw EDataContext("O contexto de dados já foi encerrado ou não foi iniciado.");
    if (activeContext != this)
        throw EDataContext(
            "O contexto de dados não é o atual desta linha de execução: encerre antes os contextos iniciados depois "
            "dele, na linha de execução que os iniciou.");
    leaveChain();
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
