#pragma once
// What the record tables of the banks' own layouts (Citibank, Unibanco 320)
// read, and the small sources their lines are written with. A writer's
// tables combine these; the record engine renders them field by field.
#include <functional>
#include <string>
#include <vector>

#include "platform/base/DateTime.h"
#include "platform/db/TDataSet.h"
#include "remittance/FontesRegistro.h"
#include "remittance/GenerationFlow.h"
#include "remittance/RecordLayout.h"

namespace remittance::proprio {

// The rows and values a record reads at the moment it is written: the
// payment, the paying account, the current item with its amounts, the
// writer's record sequence, the sum of values written so far, the
// workstation's clock, and the text of the record written up to the field
// being rendered (some fields repeat what the record already holds).
struct Contexto {
    const platform::db::TDataSet* Pagamento = nullptr;
    const platform::db::TDataSet* Parametro = nullptr;
    const platform::db::TDataSet* Arquivo = nullptr;
    ValoresItem Valores;
    double Sequencia = 0;
    double SomaValores = 0;
    platform::DateTime Hoje;
    const std::string* Escrito = nullptr;
};

using Fonte = FieldSource<Contexto>;
using F = Fields<Contexto>;
using Registro = RecordLayout<Contexto>;
using Linhas = std::vector<Registro::Line>;

// The flow as both writers take it: the tag, ".REM", the empty-payment test
// after the file is named, one prompt for an existing file, the CPF/CNPJ
// gate read as an integer (null stops the run), and a file whose records
// raised deleted with the error going on to the caller (never validated,
// reported as written or marked sent).
WriterProfile PerfilProprio(std::string programTag);

// The generation's rows, with today from the flow's clock.
Contexto ContextoDe(const Generation& g);
// The messages of the values the given records need and the current item
// lacks, as the item checks ask them (WriterProfile::valoresAusentes).
std::vector<std::string> ValoresAusentesDoItem(Generation& g, const std::vector<const Registro*>& registros);

// A column's text ("" for null) of the item, the paying account or the payment.
Fonte Item(std::string coluna);
// The item's column where the record cannot go without it (TextoExigido).
Fonte ItemExigido(std::string coluna);
// The item's column a title's record cannot go without and a transfer has
// none of (TextoExigidoDoTitulo): who is paid, a bill's barcode.
Fonte ItemExigidoDoTitulo(std::string coluna);
Fonte Conta(std::string coluna);
Fonte Pagamento(std::string coluna);
inline Fonte Fixo(std::string texto) { return fontes::Fixo<Contexto>(std::move(texto)); }

// Steps applied to another source's text.
using fontes::Digitos;
using fontes::Maiusculas;
using fontes::Passo;
using fontes::Primeiros;
using fontes::SemAcentos;
using fontes::Trecho;
Fonte Aparado(Fonte f);  // core::Trim: every character up to the blank

// Whole cents of an amount, zero-filled to `digitos` (never cut).
using fontes::FormataCentavos;
Fonte Centavos(int digitos, std::function<double(const Contexto&)> valor);
Fonte CentavosDoItem(int digitos, std::string coluna);
double ValorItem(const Contexto& c);

// "DDMMYY", "YYMMDD" or "YYYYMMDD".
using fontes::FormataData;
Fonte DataDoItem(std::string coluna, std::string formato);
Fonte DataPagamento(std::string formato);
Fonte Hoje(std::string formato);

// The record sequence as a whole number.
Fonte Sequencia();

// A run of zeros as wide as the field.
F::Content Zeros(int largura);

// The record's text, its fields rendered in order (Escrito set while they
// are), each handed to `campo` as soon as it is made.
void Renderiza(const Registro& r, const Contexto& c, const std::function<void(std::string_view)>& campo);
std::string Monta(const Registro& r, const Contexto& c);
// Writes the record to ArquivoTextoRemessa field by field, then its line end.
void Grava(const Registro& r, const Contexto& c);

}  // namespace remittance::proprio
