/*
 * Finds the factor between two currencies by trying the cheapest source first: a rate typed for
 * the pair, equal currencies, the title's closing rate, and last a query to the server.
 * FatorComTaxaDigitada falls back on FatorCambio, which asks FatorSemServidor before it opens a
 * query, and FatorDaLeitura chains a second factor onto the result. No rate is kept between calls,
 * so each call that reaches the server queries it again.
 */
#include "settlement/Cambio.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/ui/Dialogs.h"
#include "settlement/U_Pagamento_Titulo_Novo_Interno.h"

namespace settlement {

using platform::Value;

// Reads the row the dataset stands on, so the caller positions it first. A closed or empty dataset
// gives Valor 0, which FatorSemServidor takes as no closing rate.
FechamentoCambio FechamentoDoTitulo(const platform::db::TDataSet& Titulo) {
    FechamentoCambio f;
    if (!Titulo.Active() || Titulo.IsEmpty()) return f;
    f.Moeda = static_cast<int>(interno::Numero(Titulo.FieldByName("CODIGO_INDICE")->Value()));
    f.Valor = interno::Numero(Titulo.FieldByName("VALOR_FECHAMENTO_CAMBIO")->Value());
    return f;
}

std::optional<double> FatorSemServidor(int De, int Para, int Nacional, const FechamentoCambio& Fechamento) {
    if (De == Para) return 1.0;
    // The closing rate is the rate of the title's currency into the
    // national one, and of nothing else.
    if (Fechamento.Valor > 0 && Fechamento.Moeda != Nacional) {
        if (De == Fechamento.Moeda && Para == Nacional) return Fechamento.Valor;
        // With a closing rate of 5.0, 100 in the national currency becomes 100 * 0.2 = 20 in the
        // title's.
        if (De == Nacional && Para == Fechamento.Moeda) return 1.0 / Fechamento.Valor;
    }
    return std::nullopt;
}

namespace {

// Falls back on the code itself, so the message still names a currency that has no row or a blank
// description.
std::string descricaoMoeda(int Indice) {
    auto q = interno::Abre("SELECT DESCRICAO FROM TORVO_FIN.INDICE WHERE CODIGO_INDICE = :INDICE",
                           {{"INDICE", Value(Indice)}});
    const std::string descricao = q->IsEmpty() ? std::string() : q->FieldByName("DESCRICAO")->AsString();
    return descricao.empty() ? std::to_string(Indice) : descricao;
}

}  // namespace

double FatorCambio(int De, int Para, platform::DateTime Data, int Nacional, const FechamentoCambio& Fechamento) {
    if (const std::optional<double> fator = FatorSemServidor(De, Para, Nacional, Fechamento)) return *fator;
    auto q = interno::Abre("SELECT TORVO_FIN.CONVERSAO_MOEDAS(:DE, :PARA, :DATA_BASE, 'P') FATOR FROM DUAL",
                           {{"DE", Value(De)}, {"PARA", Value(Para)}, {"DATA_BASE", Value(Data)}});
    const Value fator = q->FieldByName("FATOR")->Value();
    // The null test comes first, so a missing rate and a zero or negative one end in the same
    // message. The message shows the day without its time, while the query received Data as given.
    if (fator.isNull() || interno::Numero(fator) <= 0) {
        platform::ui::MessageDlg("Não há cotação da moeda " + descricaoMoeda(De) + " para " + descricaoMoeda(Para) +
                                     " em " + platform::DateTime(std::floor(Data.days())).toDateString() + ".",
                                 platform::ui::mtError, platform::ui::mbOK);
        platform::ui::Abort();
    }
    return interno::Numero(fator);
}

double FatorComTaxaDigitada(int De, int Para, platform::DateTime Data, int Nacional,
                            const std::optional<TaxaDigitada>& Digitada, const FechamentoCambio& Fechamento) {
    // Tested ahead of FatorCambio, so a typed rate wins over the title's closing rate for the same
    // pair. Equal currencies skip it and get 1, and a Taxa of 0 counts as not typed.
    if (Digitada && De != Para && Digitada->Taxa > 0) {
        if (De == Digitada->De && Para == Digitada->Para) return Digitada->Taxa;
        if (De == Digitada->Para && Para == Digitada->De) return 1.0 / Digitada->Taxa;
    }
    return FatorCambio(De, Para, Data, Nacional, Fechamento);
}

double FatorDaLeitura(int Lida, int Titulo, double Cotacao, platform::DateTime Data, int Nacional,
                      const FechamentoCambio& Fechamento) {
    if (Lida == Titulo) return Cotacao;
    // Take a title closed at 5.0, read as 500 in the national currency, with Cotacao 5.2: the
    // closing rate's inverse gives 0.2, 0.2 * 5.2 is 1.04, and the amount becomes 520.
    return FatorCambio(Lida, Titulo, Data, Nacional, Fechamento) * Cotacao;
}

std::string CifraMoeda(int Indice) {
    auto q =
        interno::Abre("SELECT CIFRA FROM TORVO_FIN.INDICE WHERE CODIGO_INDICE = :INDICE", {{"INDICE", Value(Indice)}});
    const std::string cifra = q->IsEmpty() ? std::string() : q->FieldByName("CIFRA")->AsString();
    return cifra.empty() ? std::string("R$") : cifra;
}

std::optional<std::string> RecusaTaxaCambio(double Taxa) {
    // Written as a negated comparison so that a NaN is refused along with zero and negative rates.
    if (!(Taxa > 0)) return std::string("Valor Câmbio inválido! A taxa de câmbio deve ser maior que zero.");
    const double decimos = Taxa * 1e4;
    if (Taxa >= 1e8 || std::fabs(decimos - std::round(decimos)) > 1e-6 * std::max(1.0, decimos))
        return std::string(
            "Valor Câmbio inválido! A taxa de câmbio deve ter no máximo 8 dígitos inteiros e 4 casas "
            "decimais.");
    return std::nullopt;
}

}  // namespace settlement
