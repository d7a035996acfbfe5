#pragma once
// What the Bradesco Pagfor 500 and Safra 400 record tables read, the small
// sources their lines are written with, and the walk both writers make: a
// header, one detail per item of Q_Arquivo in the query's order, a trailer,
// with a record sequence that starts at 1 and grows before each record.
#include <functional>
#include <string>
#include <vector>

#include "platform/base/DateTime.h"
#include "platform/db/TDataSet.h"
#include "remittance/FontesRegistro.h"
#include "remittance/GenerationFlow.h"
#include "remittance/RecordLayout.h"

namespace remittance::registros {

// The rows a record reads and the running values of the file.
struct Contexto {
    const platform::db::TDataSet* Pagamento = nullptr;
    const platform::db::TDataSet* Parametro = nullptr;
    const platform::db::TDataSet* Arquivo = nullptr;
    // The current item's amounts, with the writer's own zeroing applied.
    ValoresItem Valores;
    // The record's number in the file.
    double Sequencia = 0;
    platform::DateTime Agora;
    // SomaValoresRemessa and QtdeDetalhesRemessa as the trailer finds them.
    double SomaValores = 0;
    double QtdeDetalhes = 0;
    // Additions and deductions of the details written so far in a bill form.
    double TotalAcrescimos = 0;
    double TotalDeducoes = 0;
};

using Fonte = FieldSource<Contexto>;
using F = Fields<Contexto>;
using Registro = RecordLayout<Contexto>;
using Linhas = std::vector<Registro::Line>;

enum class Q { Pagamento, Parametro, Arquivo };
const platform::db::TDataSet& Consulta(const Contexto& c, Q q);

// A column's text ("" for null; whole numbers without decimals).
std::string Texto(const Contexto& c, Q q, const char* coluna);
// A column's text trimmed of blanks at both ends.
std::string Aparado(const Contexto& c, Q q, const char* coluna);
double Numero(const Contexto& c, Q q, const char* coluna);
bool Nulo(const Contexto& c, Q q, const char* coluna);

Fonte Coluna(Q q, const char* coluna);
inline Fonte Fixo(std::string texto) { return fontes::Fixo<Contexto>(std::move(texto)); }
// Steps applied to another source's text.
using fontes::Digitos;
using fontes::Maiusculas;
using fontes::Primeiros;
using fontes::SemAcentos;
// "first n, upper-cased, filled, then RemoveAcentos" (the accents go after
// the upper-casing, so an accented letter keeps its case).
Fonte Nome(std::size_t n, Fonte f);

// An amount in cents: "0.00" under the workstation's settings with its
// decimal comma deleted ("103,50" gives "10350", 0,05 "005"; a negative
// amount keeps its sign): FormataCentavos to three digits.
std::string Centavos(double valor);
// A scaled amount: the value × 100 formatted with `digitos` zeros, the
// cents of FormataCentavos.
std::string Escalado(double valor, int digitos);
std::string Sequencia(const Contexto& c);
// "YYYYMMDD", "HHMMSS" (from the clock, whatever the workstation's time
// format), "DDMMYY".
std::string AnoMesDia(platform::DateTime d);
std::string HoraMinutoSegundo(platform::DateTime d);
std::string DiaMesAno2(platform::DateTime d);
// The invoice number of a title: the first 10 characters of NUMERO_TITULO,
// from which the first "-" and then the first "/" are deleted.
std::string NumeroNota(const std::string& numeroTitulo);

using fontes::operator+;

// The three kinds of record of a file; the detail is chosen per item.
struct Leiaute {
    std::function<const Registro&(const Contexto&)> Header;
    std::function<const Registro&(const Contexto&)> Detalhe;
    std::function<const Registro&(const Contexto&)> Trailer;
    // After each detail is written (the writer's running sums).
    std::function<void(Contexto&)> AposDetalhe;
};

// The generation's rows, with the time from the flow's clock.
Contexto ContextoDe(const Generation& g);

// The records of a generation into ArquivoTextoRemessa, field by field. The
// host's totals as both writers keep them: after the header
// SomaValoresRemessa and QtdeDetalhesRemessa start at 0; each detail adds its
// VALOR_BRUTO and 1.
void GravaArquivo(Generation& g, const Leiaute& leiaute);

// The supplier's bank read "as a number": a blank or non-numeric code counts
// as 0, so the checks that compare it log their own messages.
double BancoComoNumero(const std::string& codigo);

}  // namespace remittance::registros
