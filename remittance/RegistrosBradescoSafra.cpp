/*
 * Gives the record tables their value sources and formats, and writes a whole file from a Leiaute.
 * Sources reach the payment, parameter and item queries through a Contexto, which also carries the
 * sequence, amounts and totals. GravaArquivo updates that context before each record, then asks
 * the Leiaute which table to render.
 */
#include "remittance/RegistrosBradescoSafra.h"

#include <cstdio>
#include <stdexcept>

#include "core/TextRoutines.h"
#include "platform/base/NumberFormat.h"
#include "platform/base/Utf8.h"
#include "platform/db/TQuery.h"
#include "remittance/RemittanceServices.h"

namespace remittance::registros {

using platform::db::TDataSet;

// Any Q other than Pagamento and Parametro reads the item query. A context lacking the query asked
// for throws instead of following a null pointer.
const TDataSet& Consulta(const Contexto& c, Q q) {
    const TDataSet* d = q == Q::Pagamento ? c.Pagamento : q == Q::Parametro ? c.Parametro : c.Arquivo;
    if (!d) throw std::logic_error("registro de remessa sem a consulta que lê");
    return *d;
}

std::string Texto(const Contexto& c, Q q, const char* coluna) { return Consulta(c, q).FieldByName(coluna)->AsString(); }
std::string Aparado(const Contexto& c, Q q, const char* coluna) { return core::RetiraEspacos(Texto(c, q, coluna)); }
double Numero(const Contexto& c, Q q, const char* coluna) { return Consulta(c, q).FieldByName(coluna)->AsFloat(); }
bool Nulo(const Contexto& c, Q q, const char* coluna) { return Consulta(c, q).FieldByName(coluna)->IsNull(); }

Fonte Coluna(Q q, const char* coluna) {
    return [q, coluna](const Contexto& c) { return Texto(c, q, coluna); };
}

// Primeiros is applied innermost, so it works on the text before capitals and accents are changed.
Fonte Nome(std::size_t n, Fonte f) { return SemAcentos(Maiusculas(Primeiros(n, std::move(f)))); }

std::string Centavos(double valor) { return fontes::FormataCentavos(valor, 3); }

std::string Escalado(double valor, int digitos) { return fontes::FormataCentavos(valor, digitos); }

std::string Sequencia(const Contexto& c) { return platform::FormatFloat("0", c.Sequencia); }

std::string AnoMesDia(platform::DateTime d) { return fontes::FormataData(d, "YYYYMMDD"); }
std::string HoraMinutoSegundo(platform::DateTime d) { return fontes::FormataData(d, "HHMMSS"); }
std::string DiaMesAno2(platform::DateTime d) { return fontes::FormataData(d, "DDMMYY"); }

// Cuts to 10 characters first, then removes the first "-" and the first "/", so the result may be
// shorter: "123-45/678-9" becomes "123-45/678" and then "12345678". A second "-" within the cut
// stays.
std::string NumeroNota(const std::string& numeroTitulo) {
    std::string n = platform::utf8::substr(numeroTitulo, 0, 10);
    for (char marca : {'-', '/'}) {
        const auto at = n.find(marca);
        if (at != std::string::npos) n.erase(at, 1);
    }
    return n;
}

namespace {

void grava(const Registro& registro, const Contexto& c) {
    registro.render(c, [](std::string_view campo) { ArquivoTextoRemessa.Write(std::string(campo)); });
    ArquivoTextoRemessa.WriteLn();
}

}  // namespace

// The context points at the queries of g, so g must outlive it, and moving to the next item shows
// through it at once. The time is taken once, so all records written with this context share it.
Contexto ContextoDe(const Generation& g) {
    Contexto c;
    c.Pagamento = &g.Q_Pagamento();
    c.Parametro = &g.Q_Parametro();
    c.Arquivo = &g.Q_Arquivo();
    c.Agora = Agora();
    return c;
}

// With three items the header has sequence 1, the details 2 to 4 and the trailer 5, while
// QtdeDetalhes is 3: here it counts details only.
void GravaArquivo(Generation& g, const Leiaute& leiaute) {
    TF_Enviar_Pagamento_Banco_Senha& senha = g.Senha();
    platform::db::TQuery& itens = g.Q_Arquivo();
    Contexto c = ContextoDe(g);
    c.Sequencia = 1;
    grava(leiaute.Header(c), c);
    senha.SetSomaValoresRemessa(0);
    QtdeDetalhesRemessa = 0;

    for (itens.First(); !itens.Eof(); itens.Next()) {
        c.Sequencia += 1;
        c.Valores = g.ItemAmounts();
        grava(leiaute.Detalhe(c), c);
        // Optional step, run while the context still holds this item's sequence and amounts and
        // before the item enters the sum and the count.
        if (leiaute.AposDetalhe) leiaute.AposDetalhe(c);
        senha.SetSomaValoresRemessa(senha.SomaValoresRemessa() + itens.FieldByName("VALOR_BRUTO")->AsFloat());
        QtdeDetalhesRemessa += 1;
    }

    c.Sequencia += 1;
    c.SomaValores = senha.SomaValoresRemessa();
    c.QtdeDetalhes = QtdeDetalhesRemessa;
    grava(leiaute.Trailer(c), c);
}

double BancoComoNumero(const std::string& codigo) {
    const std::string t = core::RetiraEspacos(codigo);
    // Empty text, anything but digits, or more than 15 digits gives 0, so stod cannot throw here
    // and the result is exact: "0422" gives 422.
    if (t.empty() || t.size() > 15 || t.find_first_not_of("0123456789") != std::string::npos) return 0;
    return std::stod(t);
}

}  // namespace remittance::registros
