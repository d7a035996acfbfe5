#pragma once
// The host program's side of the boleto exports: its dataset of receivable
// titles over the embedded database and its dot-matrix component, which
// answers the set-up dialog itself and sends each job to the printer device.
#include <string>

#include "platform/db/TQuery.h"
#include "platform/host/DuplicataScreen.h"
#include "platform/host/Printing.h"

namespace platform::host {

// The host's SQL for its receivable-title dataset: the titles whose key lies
// between the parameters DE and ATE, with the payer's fields, the first
// boleto number as the parameter PRIMEIRO_BOLETO.
struct HostPrintingSql {
    static std::string Boletos();
    // The duplicata query's base text: the invoice joined as nf, the
    // columns of "Dup.txt".
    static std::string Duplicata();
    // The same reaching the titles of the shipment's invoices by the title's
    // invoice number.
    static std::string DuplicataAlternativa();
    static std::string Romaneio();          // the shipments, last first
    static std::string VerificaRomaneio();  // parameter SEQUENCIAL_ROMANEIO
};

// The component of the host: the set-up dialog gives the host's own answer.
class THostRDprint : public TRDprint {
public:
    explicit THostRDprint(bool confirmSetUp = true) : confirm_(confirmSetUp) {}
    // The pages of every job closed so far, as text.
    const std::string& AllJobsText() const { return allJobs_; }

protected:
    bool askSetup() override { return confirm_; }
    void jobClosed() override { allJobs_ += GridText(); }

private:
    bool confirm_;
    std::string allJobs_;
};

// The host's dataset of the titles keyed from `de` to `ate`.
class THostTitulosReceber : public platform::db::TQuery {
public:
    THostTitulosReceber(double de, double ate, double primeiroBoleto);
};

// The host's duplicata screen over the embedded database.
class THostDuplicata : public TF_Duplicata {
public:
    THostDuplicata();
    platform::db::TDataSet& Q_Romaneio() override { return romaneio_; }
    platform::db::TQuery& Q_Duplicata() override { return duplicata_; }
    platform::db::TQuery& Q_Verifica_Romaneio() override { return verifica_; }
    platform::db::TQuery& Q_Duplicata_Alternativa() override { return alternativa_; }
    platform::db::TQuery& Q_Observacao() override { return observacao_; }
    TExtenso& Extenso() override { return extenso_; }
    TRDprint& RDprint() override { return rdprint_; }
    THostRDprint& HostRDprint() { return rdprint_; }

private:
    platform::db::TQuery romaneio_, duplicata_, verifica_, alternativa_, observacao_;
    TExtenso extenso_;
    THostRDprint rdprint_;
};

}  // namespace platform::host
