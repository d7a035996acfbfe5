#pragma once
// The host program's side of the boleto exports: its dataset of receivable
// titles over the embedded database and its dot-matrix component, which
// answers the set-up dialog itself and sends each job to the printer device.
#include <string>

#include "platform/db/TQuery.h"
#include "platform/host/Printing.h"

namespace platform::host {

// The host's SQL for its receivable-title dataset: the titles whose key lies
// between the parameters DE and ATE, with the payer's fields, the first
// boleto number as the parameter PRIMEIRO_BOLETO.
struct HostPrintingSql {
    static std::string Boletos();
};

// The component of the host: the set-up dialog gives the host's own answer.
class THostRDprint : public TRDprint {
public:
    explicit THostRDprint(bool confirmSetUp = true) : confirm_(confirmSetUp) {}

protected:
    bool askSetup() override { return confirm_; }

private:
    bool confirm_;
};

// The host's dataset of the titles keyed from `de` to `ate`.
class THostTitulosReceber : public platform::db::TQuery {
public:
    THostTitulosReceber(double de, double ate, double primeiroBoleto);
};

}  // namespace platform::host
