#pragma once
// The host's two screens that every remittance export receives, reduced to
// the members the library's writers use. Both belong to the host: the library
// reads them, changes the contents of some, and never creates or frees them.
#include <functional>
#include <string>

#include "platform/db/TQuery.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Forms.h"

namespace platform::host {

// The host's CNPJ checker: a number text goes into CGC, then Valid is read.
// Punctuation is ignored; the standard modulo-11 check digits decide.
class TCheckCGC {
public:
    const std::string& CGC() const { return cgc_; }
    void SetCGC(std::string number) { cgc_ = std::move(number); }
    bool Valid() const;

private:
    std::string cgc_;
};

// The host's CPF checker: CPF, then Valid.
class TCheckCPF {
public:
    const std::string& CPF() const { return cpf_; }
    void SetCPF(std::string number) { cpf_ = std::move(number); }
    bool Valid() const;

private:
    std::string cpf_;
};

// The payment-sending screen. Its queries run on "Data_Base".
//  Q_Pagamento  open on the payment's row of TORVO_FIN.V_PAGAMENTO_ELETRONICO,
//               with DATA_PAGAMENTO_ARQUIVO ("YYYYMMDD"); read only.
//  Q_Parametro  open on the paying account's PARAMETRO_PAGAMENTO_ELETRONICO row.
//  Q_Arquivo    the items; the writer reopens it from SQLOriginalArquivo with
//               SEQUENCIAL_PAGAMENTO and DATA_PAGAMENTO bound. The text ends
//               in a sub-select aliased V, ordered inside it, so a line
//               "WHERE V...." appended by a writer keeps the order.
//  Q_Remessa    parameter DATA; column REMESSA, the next file number.
//  Q_Lote       parameter SEQUENCIAL_PAGAMENTO; the CNAB 240 batches.
class TF_Enviar_Pagamento_Banco : public platform::ui::TForm {
public:
    TF_Enviar_Pagamento_Banco() : platform::ui::TForm("TF_Enviar_Pagamento_Banco") {}

    virtual platform::db::TQuery& Q_Pagamento() = 0;
    virtual platform::db::TQuery& Q_Parametro() = 0;
    virtual platform::db::TQuery& Q_Arquivo() = 0;
    virtual platform::db::TQuery& Q_Remessa() = 0;
    virtual platform::db::TQuery& Q_Lote() = 0;
    virtual std::string SQLOriginalArquivo() const = 0;
};

// The confirmation screen: the file dialog (default extension "REM"), the two
// checkers and four running totals the writers set and the validation reads.
class TF_Enviar_Pagamento_Banco_Senha : public platform::ui::TForm {
public:
    TF_Enviar_Pagamento_Banco_Senha() : platform::ui::TForm("TF_Enviar_Pagamento_Banco_Senha") {}

    virtual platform::ui::TOpenDialog& OpenDialog1() = 0;
    TCheckCGC& CheckCGC1() { return checkCGC_; }
    TCheckCPF& CheckCPF1() { return checkCPF_; }

    double SomaValoresRemessa() const { return somaValores_; }
    void SetSomaValoresRemessa(double v) { somaValores_ = v; }
    double ValorTotalRemessa() const { return valorTotal_; }
    void SetValorTotalRemessa(double v) { valorTotal_ = v; }
    double QtdeRegistrosControle() const { return qtdeControle_; }
    void SetQtdeRegistrosControle(double v) { qtdeControle_ = v; }
    double QtdeRegistrosGravados() const { return qtdeGravados_; }
    void SetQtdeRegistrosGravados(double v) { qtdeGravados_ = v; }

private:
    TCheckCGC checkCGC_;
    TCheckCPF checkCPF_;
    double somaValores_ = 0, valorTotal_ = 0, qtdeControle_ = 0, qtdeGravados_ = 0;
};

// A remittance writer as its export receives the host's objects: a reference
// to the host's variable that holds the sending screen, and the confirmation
// screen.
using RemittanceWriter = std::function<void(TF_Enviar_Pagamento_Banco** envio, TF_Enviar_Pagamento_Banco_Senha* senha)>;

}  // namespace platform::host
