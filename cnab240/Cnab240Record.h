#pragma once
// What a CNAB 240 record table reads, and the small sources its lines are
// written with. A bank's tables combine these; the engine renders them.
#include <algorithm>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/DateTime.h"
#include "platform/db/TDataSet.h"
#include "remittance/ColunaLembrada.h"
#include "remittance/FontesRegistro.h"
#include "remittance/RecordLayout.h"

namespace cnab240 {

// The frame's running numbers that records print.
struct Contadores {
    double Sequencia = 0;         // record sequence in the batch
    double RegistrosLote = 1;     // batch record count (the 1 is the batch trailer)
    double TotalLote = 0;         // sum of the batch's item values
    double RegistrosArquivo = 0;  // records of the file, its trailer included
};

// The values a writer computes for the current item before its records.
struct ValoresItemCnab {
    double Acrescimos = 0;
    double Descontos = 0;
    std::string NossoNumero;
};

// The rows the records of one moment read: the payment, the paying account's
// parameters, the current batch and the current item, with the frame's
// counters, the writer's item values, the clock and the bank code literal of
// records shared between banks.
struct Contexto {
    const platform::db::TDataSet* Pagamento = nullptr;
    const platform::db::TDataSet* Parametro = nullptr;
    const platform::db::TDataSet* Lote = nullptr;
    const platform::db::TDataSet* Arquivo = nullptr;
    const Contadores* Frame = nullptr;
    const ValoresItemCnab* Item = nullptr;
    platform::DateTime Agora;
    std::string CodigoBanco;
};

using Fonte = remittance::FieldSource<Contexto>;
using F = remittance::Fields<Contexto>;
using Registro = remittance::RecordLayout<Contexto>;
using Linhas = std::vector<Registro::Line>;

using remittance::ColunaLembrada;

// The last few answers of a function of one value that every item asks
// again, mostly of the same few values (the clock, the payment date, the
// due dates). An answer that raises is not kept.
template <class Chave, class Valor, unsigned N = 4>
class Lembradas {
public:
    template <class Calcula>
    const Valor& de(const Chave& chave, Calcula calcula) {
        for (unsigned i = 0; i < cheias_; ++i)
            if (chaves_[i] == chave) return valores_[i];
        const unsigned i = proxima_;
        valores_[i] = calcula(chave);
        chaves_[i] = chave;
        proxima_ = (proxima_ + 1) % N;
        if (cheias_ < N) ++cheias_;
        return valores_[i];
    }

private:
    Chave chaves_[N]{};
    Valor valores_[N]{};
    unsigned cheias_ = 0, proxima_ = 0;
};

// The few codes (payment modalities) a writer asks whether an item's value
// is one of: every item asks several times, so they are compared in place.
class Codigos {
public:
    Codigos(std::initializer_list<std::string_view> codigos) {
        for (std::string_view c : codigos) codigos_.push_back(chave(c));
    }
    bool tem(std::string_view codigo) const {
        if (codigo.size() > 7) return false;
        return std::find(codigos_.begin(), codigos_.end(), chave(codigo)) != codigos_.end();
    }

private:
    // A code of up to seven characters and its length as one number.
    static std::uint64_t chave(std::string_view c) {
        if (c.size() > 7) throw std::logic_error("código longo demais para a lista");
        std::uint64_t k = c.size();
        for (unsigned char ch : c) k = (k << 8) | ch;
        return k;
    }
    std::vector<std::uint64_t> codigos_;
};
inline bool em(const Codigos& codigos, std::string_view codigo) { return codigos.tem(codigo); }

// Where a column is read.
enum class Q { Pagamento, Parametro, Lote, Arquivo };
const platform::db::TDataSet& Consulta(const Contexto& c, Q q);

// A column's text ("" for null; numbers without decimals when whole).
Fonte Texto(Q q, std::string coluna);
// A column's text read as a whole number and written in decimal ("02" gives
// "2"); a text that is no whole number raises std::invalid_argument.
Fonte Inteiro(Q q, std::string coluna);
// A column's date as "DDMMYYYY". A NULL raises remittance::EValorNaoInformado
// naming the item's title: it is never written as 30/12/1899.
Fonte Data(Q q, std::string coluna);
// A column's text that the record cannot go without (a destination account,
// a PIX key): NULL or blank raises remittance::EValorNaoInformado.
Fonte Exigido(Q q, std::string coluna);
// The item's column a title's record cannot go without and a transfer
// between own accounts has none of (the favoured party's name and CPF/CNPJ,
// a bill's barcode): remittance::TextoExigidoDoTitulo.
Fonte ExigidoDoTitulo(std::string coluna);
// The favoured party's name (RAZAO_SOCIAL_FAVORECIDO, required of a title)
// as most segments write it: upper-cased, then cleaned of accents.
Fonte NomeFavorecido();
// A number as whole cents, 15 digits (FormataCentavos).
Fonte Centavos(std::function<double(const Contexto&)> valor);
Fonte Centavos(Q q, std::string coluna);
// A constant text where a table wants a source.
inline Fonte Fixo(std::string texto) { return remittance::fontes::Fixo<Contexto>(std::move(texto)); }

// Whether the source may refuse the item for a value it lacks
// (remittance::EValorNaoInformado): Data, Exigido and ExigidoDoTitulo, and every source made
// from one of them.
using remittance::fontes::PodeRecusar;
inline Fonte Derivada(bool podeRecusar, Fonte feita) {
    return remittance::fontes::Derivada<Contexto>(podeRecusar, std::move(feita));
}

// Steps applied to another source's text.
using remittance::fontes::Aparado;
using remittance::fontes::Caractere;
using remittance::fontes::Digitos;
using remittance::fontes::Maiusculas;
using remittance::fontes::Primeiros;
using remittance::fontes::SemAcentos;
using remittance::fontes::ZerosAte;

// "DDMMYYYY" and "HHNNSS".
std::string FormataData(platform::DateTime d);
std::string FormataHora(platform::DateTime d);
using remittance::fontes::FormataCentavos;

// Lines 1-8 of every detail record: bank code, batch number, "3"; then the
// record sequence (9-13) and the segment code (14).
Linhas InicioDetalhe(const Fonte& codigoBanco, const std::string& segmento);
// Lines 15-17 of segments A, J, N and O: movement type "0" and instruction "00".
Linhas Movimento();

// Positions 143-163 of a file header: remittance "1", the date and time of
// the generation (the context's clock) and the payment's NUMERO_PAGAMENTO.
Linhas GeracaoDoArquivo();

using remittance::fontes::operator+;

// The lines of a built table, to build a bank's variant of it.
Linhas LinhasDe(const Registro& registro);
// `base` with each line of `trocas` in place of the lines it overlaps: a
// bank states only where its record differs from a shared one, the way the
// banks' manuals describe a variant. A blank stretch covered in part keeps
// its other positions blank. The record built from the result still checks
// its coverage.
Linhas Substitui(Linhas base, const Linhas& trocas);
// The same, as a record of its own named `nome`.
Registro ComTrocas(const Registro& base, std::string nome, const Linhas& trocas);

// Writes the record to ArquivoTextoRemessa, then its line end. The record is
// made whole first: a field that raises leaves nothing of it in the file.
void Grava(const Registro& registro, const Contexto& c);

}  // namespace cnab240
