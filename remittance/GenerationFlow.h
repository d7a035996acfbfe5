#pragma once
// The steps every remittance writer takes around its own records, given
// once: reopen the payment's items, check them and log each inconsistency,
// stop with the inconsistency report when the log holds anything, name and
// create the file, write the records (the writer's part), close the file and
// validate it, and when the validation found nothing advance the account's
// remittance sequence and mark the payment as sent.
//
// A writer describes where it differs in a WriterProfile and calls
// GeraRemessa. Its item checks and records are small hooks that receive the
// Generation, through which they reach the host's screens, the log, the item
// amounts and the file's names.
#include <any>
#include <array>
#include <cstdint>
#include <exception>
#include <algorithm>
#include <functional>
#include <initializer_list>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/base/DateTime.h"
#include "platform/base/Value.h"
#include "platform/io/WindowsPath.h"
#include "remittance/ColunaLembrada.h"
#include "remittance/RecordLayout.h"
#include "remittance/RemittanceServices.h"

namespace remittance {

// The workstation's clock ("today" of the file name and the daily discount,
// the time of record headers). Tests fix it; empty puts the local clock back.
platform::DateTime Agora();
void DefineRelogio(std::function<platform::DateTime()> relogio);

// The amounts of one item. For rows other than TIPO "D" the additions and
// deductions are 0 and ValorItem is VALOR_BRUTO.
struct ValoresItem {
    double Acrescimos = 0;
    double Deducoes = 0;
    double ValorItem = 0;
};
// From the current row of an item query; nulls read as 0 and the zero date.
ValoresItem CalculaValoresItem(const platform::db::TDataSet& item, platform::DateTime dataPagamento,
                               platform::DateTime hoje);

// Where the test for a payment without items stands; with none, an empty
// payment goes on to its file.
enum class EmptyPaymentTest { None, BeforeFileName, AfterFileName };
// An existing file: the warning and the file dialog, asked again while the
// chosen name exists, until a free name or Cancel, for every writer (a file
// that may be waiting for the bank is never replaced). Both values behave
// alike; Once is kept for the writers that name it.
enum class FileExistsPrompt { Once, UntilFree };
// An exception (other than a failed write) raised by the records:
//  Propagate            the file is deleted (a partial file never waits for
//                       the bank); no validation, no update.
//  CloseValidateRethrow the file is closed and validated, then deleted and
//                       the exception goes on; the payment is never marked
//                       sent, so no file is left for the bank.
//  CloseValidateDrop    dropped without a message; the file is closed and
//                       validated as written, the final updates follow when
//                       the validation found nothing.
// A failed write or close always deletes the file and raises
// platform::io::EFileWriteError: a partial file never waits for the bank.
enum class WriteFailure { Propagate, CloseValidateRethrow, CloseValidateDrop };
// The gate of the supplier's CPF/CNPJ check:
//  Never        the writer makes no such check;
//  Always       made on every "D" row;
//  Setting      made when LeConfiguracao("validar_cnpj_cpf") equals 1 (null: not 1);
//  SettingAsInteger  the setting converted to an integer first: a null or
//               non-integer value raises before any check.
enum class CnpjCpfGate { Never, Always, Setting, SettingAsInteger };

class Generation;
using GenerationHook = std::function<void(Generation&)>;

// A column a writer's records write for a title and that must be there: a
// NULL would go to the bank as zeros, blanks or 30/12/1899.
struct ValorExigido {
    std::string coluna;
    std::string descricao;  // what is missing, as the message names it
};
// The paying account's columns as the company-account check names them.
inline const ValorExigido kCnpjEmpresa{"CNPJ_EMPRESA", "CNPJ da empresa"};
inline const ValorExigido kAgenciaEmpresa{"CODIGO_AGENCIA", "agência da empresa"};
inline const ValorExigido kContaEmpresa{"NUMERO_CONTA", "conta corrente da empresa"};
// "Título " + the item's title number + ": " + descricao + " não informado(a)."
std::string MensagemNaoInformado(const platform::db::TDataSet& item, const std::string& descricao);
// "Parâmetros da conta: " + descricao + " (" + coluna + ") não informado(a).":
// the paying account's CNPJ_EMPRESA, CODIGO_AGENCIA or NUMERO_CONTA is
// missing; logged without a title before any file.
std::string MensagemContaNaoInformada(const std::string& descricao, const std::string& coluna);
// "Título " + the item's title number + ": a coluna " + coluna + " não é numérica: '" + texto + "'."
std::string MensagemNaoNumerico(const platform::db::TDataSet& item, const std::string& coluna,
                                const std::string& texto);

// A value a record needs and the item lacks. The record sources raise it;
// the item checks ask the item's records for it first (see
// WriterProfile::valoresAusentes), so it is logged before any file exists.
class EValorNaoInformado : public std::invalid_argument {
public:
    using std::invalid_argument::invalid_argument;
};
// What a column holds, as the messages name it ("data de vencimento"); the
// column's own name for a column without a description.
std::string DescricaoDaColuna(const std::string& coluna);
// Raises EValorNaoInformado with MensagemNaoInformado(item, DescricaoDaColuna(coluna)).
[[noreturn]] void RecusaNaoInformado(const platform::db::TDataSet& item, const std::string& coluna);
// The item's column as its text, where the record cannot go without it (a
// destination agency or account, a PIX key): NULL or blank raises
// EValorNaoInformado as RecusaNaoInformado does.
std::string TextoExigido(const platform::db::TDataSet& item, const std::string& coluna);
// What a title's record cannot go without and a transfer between own
// accounts has none of its own: the favoured party's name and CPF/CNPJ, a
// bill's barcode or typed line. On a title row (TIPO "D") as TextoExigido,
// whatever `validar_cnpj_cpf` says (the setting turns off the check digits,
// never the value); on any other row the column's text as it comes.
std::string TextoExigidoDoTitulo(const platform::db::TDataSet& item, const std::string& coluna);
// The item's column read as a number; a text that is no number raises
// std::invalid_argument with MensagemNaoNumerico (never a database error),
// NULL reads as 0.
double NumeroDaColuna(const platform::db::TDataSet& item, const std::string& coluna);

// The messages of the values the given records need and the context's item
// lacks: each field is rendered alone and the EValorNaoInformado it raises
// kept, once per message. Any other failure is left to the writing, which
// meets it again. A layout that knows which of its sources can raise it
// names them with `podeRecusar`; the others are not read.
template <class Ctx>
std::vector<std::string> ValoresAusentes(const std::vector<const RecordLayout<Ctx>*>& registros, const Ctx& c,
                                         bool (*podeRecusar)(const FieldSource<Ctx>&) = nullptr) {
    std::vector<std::string> ausentes;
    for (const RecordLayout<Ctx>* r : registros)
        for (const Field<Ctx>& f : r->fields()) {
            if (!f.source || (podeRecusar && !podeRecusar(f.source))) continue;
            try {
                f.source(c);
            } catch (const EValorNaoInformado& e) {
                if (std::find(ausentes.begin(), ausentes.end(), e.what()) == ausentes.end())
                    ausentes.push_back(e.what());
            } catch (const std::exception&) {}
        }
    return ausentes;
}

struct WriterProfile {
    // Replaces "/*PRG #7326*/" in the flow's SQL.
    std::string programTag = "/*PRG #7326*/";
    std::string extension = ".REM";
    // "DELETE TORVO_FIN.LOG_REMESSA_PAGFOR" before the items are reopened.
    bool emptyLogFirst = false;
    // ErroRemessa := 1 when the log is found not empty, before the report.
    bool erroRemessaBeforeReport = false;
    EmptyPaymentTest emptyPaymentTest = EmptyPaymentTest::BeforeFileName;
    FileExistsPrompt fileExists = FileExistsPrompt::Once;
    WriteFailure writeFailure = WriteFailure::Propagate;
    CnpjCpfGate cnpjCpfGate = CnpjCpfGate::Setting;
    // ValorTotalRemessa := Q_Arquivo.VALOR_TOTAL when the file is created.
    bool valorTotalFromItems = true;
    // "Arquivo " + path + successSuffix.
    std::string successSuffix = " gerado !";

    // Run on every item row, in this order; a failed check calls Log.
    // The common ones are in namespace checks below.
    std::vector<GenerationHook> itemChecks;
    // Checked on every "D" row after the writer's own checks; a NULL is
    // logged with MensagemNaoInformado. VALOR_BRUTO is checked on every row
    // of every writer.
    std::vector<ValorExigido> valoresExigidos;
    // The paying account's columns (Q_Parametro) the writer's records write:
    // a NULL or blank one is logged once with MensagemContaNaoInformada after
    // the items' checks, so the run stops before any file.
    std::vector<ValorExigido> contaExigida;
    // The messages of the values the current item's records need and lack
    // (ValoresAusentes over the records the item would get); logged after
    // the required values. Empty: none asked.
    std::function<std::vector<std::string>(Generation&)> valoresAusentes;
    // Every amount the writer writes for the current row; one below zero is
    // logged as "Valor negativo não pode ser enviado ao banco!" after the
    // row's checks. Empty: Acrescimos, Deducoes and ValorItem of the row.
    std::function<std::vector<double>(Generation&)> amountsWritten;
    // Rows whose additions and deductions the writer sets to 0 (ValorItem is
    // then VALOR_BRUTO), whatever the item's late charges and discounts.
    // Empty: none. Generation::ItemAmounts applies it.
    std::function<bool(const platform::db::TDataSet& item)> withoutAdditionsAndDeductions;

    // After the items are opened, before the checks (totals set there).
    GenerationHook beforeChecks;
    // Right after the file is created and ErroRemessa is 0 (the writer's
    // QtdeDetalhesRemessa and host totals).
    GenerationHook onFileCreated;
    // The records, through ArquivoTextoRemessa. Required.
    GenerationHook writeRecords;
};

class Generation {
public:
    Generation(TF_Enviar_Pagamento_Banco& envio, TF_Enviar_Pagamento_Banco_Senha& senha, const WriterProfile& profile);
    ~Generation();
    Generation(const Generation&) = delete;
    Generation& operator=(const Generation&) = delete;

    TF_Enviar_Pagamento_Banco& Envio() const { return envio_; }
    TF_Enviar_Pagamento_Banco_Senha& Senha() const { return senha_; }
    const WriterProfile& Profile() const { return profile_; }
    platform::db::TQuery& Q_Arquivo() const { return envio_.Q_Arquivo(); }
    platform::db::TQuery& Q_Pagamento() const { return envio_.Q_Pagamento(); }
    platform::db::TQuery& Q_Parametro() const { return envio_.Q_Parametro(); }

    // The SQL with the writer's program tag in place of "/*PRG #7326*/".
    std::string Tagged(const std::string& sql) const;
    // A query on the shared database with these lines, tagged, made the first
    // time they are asked for and kept to the end of the run: a check made on
    // every item opens the same text again with the item's values instead of
    // building a query and its text for each. Closed when handed out.
    platform::db::TQuery& Kept(std::initializer_list<const char*> lines);
    // What one of the writer's checks computed for the current item and a
    // later check of the same item may take instead of computing it again.
    // Emptied as each item's checks begin and once they all ran.
    std::any& DoItem() { return doItem_; }
    // The current item's column as its text (TField::AsString; FieldByName's
    // error for a column the items lack). While the items are checked each
    // column is read once an item and its text kept for the item's other
    // checks, as the row cannot change under them; elsewhere it is read
    // each time.
    std::string TextoDoItem(const char* coluna);
    // GravaLogRemessa with the current item's SEQUENCIAL_TITULO_PAGAR and
    // CODIGO_FORNECEDOR.
    void Log(const std::string& message);
    // The current item's amounts (payment date of Q_Pagamento, today of Agora).
    ValoresItem ItemAmounts() const;
    platform::DateTime DataPagamento() const;
    // Whether the CPF/CNPJ check runs, as the gate decided for this run.
    bool CnpjCpfEnabled() const { return cnpjCpfEnabled_; }

    // Set once the file is named: "PG" + DD + MM + number; the local path.
    const std::string& NomeArquivo() const { return nomeArquivo_; }
    const std::string& Path() const { return path_; }

    // A hook of the records may hand over an exception that must reach the
    // host only after the closing block (close, validate, final updates).
    void RethrowAfterClosing(std::exception_ptr e) { pending_ = std::move(e); }

private:
    friend void GeraRemessa(TF_Enviar_Pagamento_Banco&, TF_Enviar_Pagamento_Banco_Senha&, const WriterProfile&);
    TF_Enviar_Pagamento_Banco& envio_;
    TF_Enviar_Pagamento_Banco_Senha& senha_;
    const WriterProfile& profile_;
    bool cnpjCpfEnabled_ = false;
    std::string nomeArquivo_, path_;
    std::exception_ptr pending_;
    struct KeptQuery {
        std::vector<const char*> lines;
        std::unique_ptr<platform::db::TQuery> query;
    };
    std::vector<KeptQuery> kept_;
    std::any doItem_;
    // The texts the checks read, by the address of the column's name (the
    // name itself compared too); `item` tells for which item `texto` was
    // read. `item_` counts the items checked, 0 outside the check pass.
    struct TextoLido {
        const char* chave;
        ColunaLembrada coluna;
        std::string texto;
        std::size_t item = 0;
    };
    std::vector<TextoLido> textosDoItem_;
    // Where each name's text was last found, by a few bits of the name's
    // address: a name asked again (the checks ask a few dozen an item) is
    // found at once. The position plus one; 0 for none.
    std::array<std::uint8_t, 64> textoNoEndereco_{};
    std::size_t item_ = 0, itensVerificados_ = 0;
    void beginItem();
};

// The common item checks, to be listed in WriterProfile::itemChecks.
namespace checks {
// TIPO "D": the title is settled ("Título já está liquidado!"), logged with
// the title row's keys.
void TituloLiquidado(Generation& g);
// TIPO "D", when the gate lets it: "CPF ... está inválido!" for a supplier of
// person type "F", "CNPJ ... está inválido!" otherwise (also when the
// supplier is not found).
void CnpjCpfFornecedor(Generation& g);
// Every row: MODALIDADE_PAGAMENTO blank after trimming.
void Modalidade(Generation& g);
// The same, on "D" rows only.
void ModalidadeTitulo(Generation& g);
}  // namespace checks

inline constexpr const char* kValorNegativo = "Valor negativo não pode ser enviado ao banco!";

// Step 1 alone, for writers that narrow the items again per batch: Q_Arquivo
// closed, its SQL replaced by SQLOriginalArquivo, `narrow` run (lines and
// parameters added), sequencial_pagamento and data_pagamento bound, opened.
void ReabreItens(TF_Enviar_Pagamento_Banco& envio, const std::function<void(platform::db::TQuery&)>& narrow = {});

// The whole generation. Ends normally after the file was written (with or
// without the success message); with the silent abort (platform::ui::EAbort)
// after the inconsistency report, without a remittance directory, or when the
// user cancels the choice of another name; with EFileWriteError when the
// file could not be written; with EPathNotMapped before any file exists.
//
// Around the steps every writer inherits:
//  - each item and transfer of the payment in the database that the item
//    query did not return is logged (with its cause when known) and the run
//    stops with the report; so does a payment with no item at all, unless
//    the writer's empty-payment test ends it quietly;
//  - an amount the cents conversion cannot hold ends the run in the checks,
//    before any file (platform::EValorForaDoLimite);
//  - a database failure names the step in its message;
//  - the file's number is the next one that no sent payment of the account
//    records under the day's name, so a name is never given to two payments;
//  - the file is written under its staging name (the bank name + "~" + the
//    payment's key + ".tmp"),
//    created exclusively (never through a link), synced to disk and
//    validated there; then the final updates commit, recording its name;
//    then it gets its bank name (never replacing a file) and the folder is
//    synced. Any failure before the commit deletes it. So a crash leaves
//    either no bank file and an unsent payment, or one complete bank file
//    and a sent payment;
//  - at the start, staged files a crash left in the account's directory are
//    recovered: one whose payment is sent and records its name gets its bank
//    name, any other is deleted, each with an information message;
//  - a refused file is renamed by the validation to its bank name +
//    ".RECUSADO", never passing through the bank name;
//  - the three final updates run as one block: when it fails, none stays,
//    the file is deleted and the error says the file was not registered;
//  - the characters the file replaced are listed in one warning before the
//    success message.
void GeraRemessa(TF_Enviar_Pagamento_Banco& envio, TF_Enviar_Pagamento_Banco_Senha& senha,
                 const WriterProfile& profile);

}  // namespace remittance
