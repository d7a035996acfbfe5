#pragma once
// The Duravil cheque screen: the unnumbered cheques that settlements left as
// 'CHE' bank movements, listed per account, numbered from a typed range and
// printed on the dot-matrix printer (fronts in the bank's layout, backs, and
// plain-text copies sent to the raw printer device); each number and payee
// is written back to its movement. The list of issued cheques and the
// receipts are printed from here too.
//
// The work list is the screen's own in-memory table: a second screen keeps
// its own list, and building it commits nobody's work. The dialogs and the
// reports receive the screen that opened them.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "framework/C_Single_Form.h"
#include "platform/db/TDataSource.h"
#include "platform/db/TMemTable.h"
#include "platform/printing/DotMatrixComponent.h"
#include "platform/ui/Extenso.h"
#include "platform/ui/Grids.h"
#include "platform/ui/StdCtrls.h"

namespace printing {

namespace ui = platform::ui;
namespace db = platform::db;

class TF_Impressao_Cheque_Modifica_Duravil;

// The columns of the work list, in their order.
std::vector<db::TMemColumn> ColunasWorkCheque();

class TF_Impressao_Cheque_Duravil : public framework::TF_Single_Form {
public:
    TF_Impressao_Cheque_Duravil();
    ~TF_Impressao_Cheque_Duravil() override;

    // The account.
    ui::TEdit* E_Banco = nullptr;
    ui::TEdit* E_NomeBanco = nullptr;
    ui::TEdit* E_Agencia = nullptr;
    ui::TEdit* E_NomeAgencia = nullptr;
    ui::TEdit* E_Conta = nullptr;
    ui::TEdit* E_NomeConta = nullptr;
    ui::TSpeedButton* B_PesquisaBanco = nullptr;
    ui::TSpeedButton* B_PesquisaAgencia = nullptr;
    ui::TSpeedButton* B_PesquisaConta = nullptr;
    ui::TSpeedButton* B_Consulta = nullptr;  // "Executa a consulta"
    // "Numeração de Cheques".
    ui::TEdit* E_Inicial = nullptr;
    ui::TEdit* E_Final = nullptr;
    ui::TDBGrid* DBGrid1 = nullptr;
    ui::TLabel* L_ValorTotal = nullptr;
    // The toolbar.
    ui::TSpeedButton* B_Print = nullptr;       // "&Cheque"
    ui::TSpeedButton* B_Verso = nullptr;       // "&Verso"
    ui::TSpeedButton* SpeedButton1 = nullptr;  // "Cóp&ia "
    ui::TSpeedButton* b_relacao = nullptr;     // "&Relação"
    ui::TSpeedButton* SpeedButton2 = nullptr;  // "Reci&bo"
    ui::TSpeedButton* B_SelecionaTodos = nullptr;
    ui::TSpeedButton* B_Adiciona = nullptr;
    ui::TSpeedButton* B_Modifica = nullptr;
    ui::TSpeedButton* B_Exclui = nullptr;

    // The work list and its grid's source.
    db::TMemTable WORK_CHEQUE;
    db::TDataSource DS_WorkCheque;
    // The screen's dot-matrix component and the amount-in-words component
    // (a test may put its own words in).
    platform::printing::TDotMatrixComponent* RDprint1 = nullptr;
    std::unique_ptr<ui::TExtenso> Extenso1;
    TF_Impressao_Cheque_Modifica_Duravil* F_Modifica = nullptr;

    int seq_conta = 0;
    int contador = 0;
    double inicial_cheque = 0;
    std::string clausula_in_movimento;
    // The running cheque number and the chosen agency.
    double numero_cheque = 0;
    int seq_agencia = 0;
    // The bank's name as shown.
    std::string NomeBanco() const;

    void FormCreate(ui::TComponent* Sender) override;
    void FormDestroy(ui::TComponent* Sender) override;

    void E_BancoExit(ui::TComponent* Sender);
    void E_AgenciaExit(ui::TComponent* Sender);
    void E_ContaExit(ui::TComponent* Sender);
    void B_PesquisaBancoClick(ui::TComponent* Sender);
    void B_PesquisaAgenciaClick(ui::TComponent* Sender);
    void B_PesquisaContaClick(ui::TComponent* Sender);
    void B_ConsultaClick(ui::TComponent* Sender);
    void B_AdicionaClick(ui::TComponent* Sender);
    void B_ModificaClick(ui::TComponent* Sender);
    void B_ExcluiClick(ui::TComponent* Sender);
    void B_SelecionaTodosClick(ui::TComponent* Sender);
    void B_PrintClick(ui::TComponent* Sender);
    void B_VersoClick(ui::TComponent* Sender);
    void SpeedButton1Click(ui::TComponent* Sender);
    void SpeedButton2Click(ui::TComponent* Sender);
    void b_relacaoClick(ui::TComponent* Sender);

    void Imprime_Cheque();
    void Impressao_Verso();

    // The listed rows of the account, ordered by number, payee and key, at
    // most Limite of them (no limit when negative): their movement keys.
    std::vector<std::int64_t> ChavesListadas(int Limite) const;
    // The keys of the rows selected in the grid.
    std::vector<std::int64_t> ChavesSelecionadas();
    // Shows the account's listed rows, the buttons and the total.
    void MostraLista();
    // The whole numbers the account's cheques were given, ascending.
    std::vector<double> NumerosEmitidos() const;
    // The initial and final numbers as typed (0 when not a number).
    double NumeroInicial() const;
    double NumeroFinal() const;

private:
    // The run's numbers from Primeiro to Ultimo: refused when they do not
    // fit the list, asked about (No by default) when the account issued any
    // of them already. True to go on.
    bool confirmaNumeros(double Primeiro, double Ultimo);
    // The cheques a back or copy job covers: those of the current print run,
    // in the order of their numbers; else the account's listed rows as the
    // grid shows them.
    std::vector<std::int64_t> chavesImpressao();
    std::optional<db::TMemTable::Row> linhaDe(std::int64_t Chave) const;
    // Opens a job, runs Trabalho and sends the job; a job broken off by an
    // error is discarded, never sent by halves.
    void imprime(const std::function<void()>& Trabalho);
    void montaTela();
    void ajustaBotoes();
    void atualizaTotal();
    void preencheLista();
    // The keys of the current print run, taken once before the fronts.
    std::vector<std::int64_t> chavesExecucao_;
    // Prints a text on the dot-matrix component, accents transliterated.
    void texto(int linha, int coluna, const std::string& texto);
    // The bank register row of the chosen bank.
    struct Leiaute;
    Leiaute leiaute() const;
};

// Why a bank movement cannot enter the work list (no value, a negative value, a value or a
// text the list cannot hold), in the user's words; empty when it can.
std::string MotivoForaDaLista(const platform::Value& Documento, const platform::Value& Nominal,
                              const platform::Value& Valor, const platform::Value& Conta);

// Texts of a key list: "1,2,3".
std::string ListaChaves(const std::vector<std::int64_t>& Chaves);

}  // namespace printing
