#pragma once
// What the settlement start, the per-title detail and the write-off without
// bank movement share when they prepare a title's work row: the finance
// parameters of the local company, the checks of a title before it joins a
// settlement, and the values of the row.
#include <array>
#include <optional>
#include <string>

#include "platform/base/DateTime.h"
#include "platform/base/Value.h"
#include "platform/db/TDataSet.h"
#include "platform/db/TQuery.h"
#include "settlement/AcrescimosDescontos.h"
#include "settlement/Cambio.h"
#include "settlement/ParteDoTitulo.h"

namespace settlement {

class TF_Pagamento_Titulo_Novo;

// The refusals of a title that may not join the settlement under way.
inline constexpr const char* kAvisoOutroFornecedor5860 =
    "ATENÇÃO: Exístem títulos selecionados que pertencem a mais de um fornecedor. Por favor selecione apenas títulos "
    "do mesmo fornecedor!\"";
inline constexpr const char* kAvisoOutroIndice5860 =
    "ATENÇÃO: Exístem títulos selecionados que contém índices diferentes. Por favor selecione apenas títulos que "
    "contenham o mesmo indice!\"";
inline constexpr const char* kAvisoTituloAdiantamento =
    "ATENÇÃO! Não é permitido realizar a baixa de um título de Adiantamento\r\nutilizando o tipo de Baixa "
    "\"Compensação Adiantamento\". Por favor verifique.";
inline constexpr const char* kAvisoOutroFornecedorAdiantamento =
    "ATENÇÃO! Para Baixa do Tipo \"Adiantamento Fornecedor\" os títulos selecionados devem \r\npertencer ao mesmo "
    "fornecedor. Por favor verifique.";
inline constexpr const char* kAvisoSemSaldoAdiantamento =
    "ATENÇÃO! Não será possível realizar a baixa do(s) títulos(s) selecionado(s) utilizando o tipo\r\nde baixa "
    "\"Compensação de Adiantamentos\", pois o fornecedor não possue saldo de Adiantamento.\r\nPor favor verifique.";
// "Título " + number + this.
inline constexpr const char* kSemBancoPortador = ", não possui banco portador, processamento cancelado !";

// The ledger account numbers of addition 1, addition 2, discount 1 and
// discount 2 ("0" when none is configured).
using ContasParametro = std::array<std::string, 4>;

// Reads TORVO_FIN.PARAMETROS of the local company: the twelve distribution
// flags into the screen's fields, the account numbers into Contas. Without
// a row: the warning "Atenção! É preciso configurar a tabela de parâmetros
// financeiros!" and the silent abort.
void LeParametrosBaixa(TF_Pagamento_Titulo_Novo& Tela, double Local, ContasParametro& Contas);

// True when the title carries a bank that exists in TORVO_FIN.BANCO.
bool TemBancoPortador(const platform::Value& Titulo);
// True when the supplier of that CNPJ (or its head office and branches) has
// an advance title with an open value in the company or its group, not yet
// taken by a settlement.
bool TemSaldoAdiantamento(const std::string& Cnpj, const platform::Value& Empresa);

// Opens Titulo on the open-title row of the title Chave as the settlement
// screen lists it on DataBase (its company, local company and currency
// boxes); empty when the list would not take the title.
void AbreTituloAberto(TF_Pagamento_Titulo_Novo& Tela, platform::db::TQuery& Titulo, const platform::Value& Chave,
                      platform::DateTime DataBase);

// The components of the open-title row Titulo as the row gives them, in the
// title's currency (the late interest the list gives in the national
// currency taken back into it): PreparaLinha converts them, once. The gross
// value is the caller's.
ComponentesTitulo ComponentesDoTitulo(const platform::db::TDataSet& Titulo);

// Fills the work row being inserted (Tela.Q_Pagamento_Titulo) for the title
// of the open-title row Titulo: the key, the gross Bruto (already in the
// paying currency, before it goes to the cent) as gross and open value, the
// parameter accounts, what the row takes of the title's components for that
// gross (PreparaLinha, variant A, reference and day-count date the
// settlement date), the paying currency and the factor Fator of the title's
// currency into it, the type and the settlement date.
void PreencheTrabalho(TF_Pagamento_Titulo_Novo& Tela, const platform::db::TDataSet& Titulo, const FatorDaLinha& Fator,
                      double Bruto, const ContasParametro& Contas, double CodigoTipoBaixa,
                      platform::DateTime DataBaixa);

// Writes the amounts of a prepared row into the row being edited: gross
// (both gross columns where the row has the second), buckets and net.
void GravaLinha(platform::db::TDataSet& Linha, const LinhaDoTitulo& l);
// A bucket of the row with an amount and no account takes the parameters'
// account. The work rows keep an account only with an amount, so a row
// prepared again (the dialog's account change or typed rate) can put an
// amount in a bucket that was at 0 and came back without its account.
void ContasDosBaldes(platform::db::TDataSet& Linha, const ContasParametro& Contas);

// The gross of a title settled whole into the currency Para on Data, and
// the factor of the title's currency into it (the title's closing rate
// where it has one): its open value times the factor from the currency the
// server gave it in (MoedaDoValorAberto), or without an open value its face
// less the abatement times the title's factor. A rate typed in the
// settlement dialog (Digitada) is the factor of its own pair.
struct BrutoDoTitulo {
    double Bruto = 0;
    FatorDaLinha Fator;
};
BrutoDoTitulo BrutoNaMoeda(TF_Pagamento_Titulo_Novo& Tela, const platform::db::TDataSet& Titulo, int Para,
                           platform::DateTime Data, const std::optional<TaxaDigitada>& Digitada = std::nullopt);

// The currency the open value of the work row Linha's title is read in.
int MoedaLidaDoTitulo(const TF_Pagamento_Titulo_Novo& Tela, const platform::db::TDataSet& Linha);
// The factor that turns the amounts of the work row Linha's title as the
// queries read them (its open value) into Para on DataBase: the row's own
// rate when the row pays in Para (the day's, or the rate typed for its
// pair), else the day's conversion or the title's closing rate.
double FatorDaLeituraDaLinha(TF_Pagamento_Titulo_Novo& Tela, const platform::db::TDataSet& Linha, int Para,
                             platform::DateTime DataBase);
// The refusal of the gross of the work row Linha, paid in Para, beyond
// what its title still owes on DataBase, the open value read again from
// the database: another session may have paid part of the title since the
// row was prepared. Empty when the gross is within it. Each settlement
// that writes the row asks it inside its own transaction.
std::string RecusaAlemDoAberto(TF_Pagamento_Titulo_Novo& Tela, const platform::db::TDataSet& Linha, int Para,
                               platform::DateTime DataBase);

// The work row of a settlement by the dialog: PreencheTrabalho with the
// title settled whole into the screen's indice_conta_default at the
// settlement date (BrutoNaMoeda).
void PreparaTrabalhoNaMoedaDaConta(TF_Pagamento_Titulo_Novo& Tela, const platform::db::TDataSet& Titulo,
                                   const ContasParametro& Contas, double CodigoTipoBaixa, platform::DateTime DataBaixa,
                                   const std::optional<TaxaDigitada>& Digitada = std::nullopt);

}  // namespace settlement
