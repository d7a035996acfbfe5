#include "cnab240/Cnab240Record.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <stdexcept>

#include "core/TextRoutines.h"
#include "platform/base/NumberFormat.h"
#include "platform/base/Utf8.h"
#include "remittance/GenerationFlow.h"
#include "remittance/RemittanceServices.h"

namespace cnab240 {

using platform::db::TDataSet;

namespace {

// The item's missing value names its title; one of the payment or the
// account is the same for every item, and the message names the item read
// with it when there is one.
[[noreturn]] void naoInformado(const Contexto& c, const std::string& coluna) {
    if (c.Arquivo) remittance::RecusaNaoInformado(*c.Arquivo, coluna);
    throw remittance::EValorNaoInformado(remittance::DescricaoDaColuna(coluna) + " não informado(a).");
}

}  // namespace

const TDataSet& Consulta(const Contexto& c, Q q) {
    const TDataSet* d = nullptr;
    switch (q) {
    case Q::Pagamento: d = c.Pagamento; break;
    case Q::Parametro: d = c.Parametro; break;
    case Q::Lote: d = c.Lote; break;
    case Q::Arquivo: d = c.Arquivo; break;
    }
    if (!d) throw std::logic_error("registro CNAB 240 sem a consulta que lê");
    return *d;
}

Fonte Texto(Q q, std::string coluna) {
    return [q, coluna = ColunaLembrada(std::move(coluna))](const Contexto& c) {
        return coluna.em(Consulta(c, q))->AsString();
    };
}

Fonte Inteiro(Q q, std::string nome) {
    return [q, coluna = ColunaLembrada(std::move(nome))](const Contexto& c) {
        const std::string& nome = coluna.nome();
        const auto v = coluna.em(Consulta(c, q))->Value();
        if (!v.isText()) return std::to_string(v.asInt());
        const std::string t = core::RetiraEspacos(v.text());
        std::size_t used = 0;
        long long n = 0;
        try {
            n = std::stoll(t, &used);
        } catch (const std::exception&) {
            used = 0;
        }
        if (t.empty() || used != t.size()) {
            // Letters where the record wants a number stop the run naming
            // the title (when the value is an item's) and the column.
            const std::string onde = q == Q::Arquivo ? remittance::MensagemNaoNumerico(Consulta(c, q), nome, v.text())
                                                     : "A coluna " + nome + " não é numérica: '" + v.text() + "'.";
            throw std::invalid_argument(onde);
        }
        return std::to_string(n);
    };
}

std::string FormataData(platform::DateTime d) {
    // Kept as plain bytes: a thread's copy of a std::string would leave a
    // clean-up for the thread's end, and the shared library could then no
    // longer be unloaded (its statics would go before it at the exit).
    struct Texto {
        char c[15];
        unsigned char n;  // past 15: too long to keep, made again
    };
    thread_local Lembradas<platform::DateTime, Texto> lembradas;
    auto monta = [](platform::DateTime data) { return remittance::fontes::FormataData(data, "DDMMYYYY"); };
    const Texto& t = lembradas.de(d, [&](platform::DateTime data) {
        const std::string s = monta(data);
        Texto k{{}, static_cast<unsigned char>(std::min<std::size_t>(s.size(), 16))};
        std::copy_n(s.data(), std::min<std::size_t>(s.size(), sizeof k.c), k.c);
        return k;
    });
    return t.n <= sizeof t.c ? std::string(t.c, t.n) : monta(d);
}

std::string FormataHora(platform::DateTime d) { return remittance::fontes::FormataData(d, "HHMMSS"); }

Fonte Data(Q q, std::string coluna) {
    return Derivada(true, [q, coluna = ColunaLembrada(std::move(coluna))](const Contexto& c) {
        const auto* f = coluna.em(Consulta(c, q));
        // A missing date is never written as 30/12/1899: the record stops,
        // and with it the file, which is not left for the bank.
        if (f->IsNull()) naoInformado(c, coluna.nome());
        return FormataData(f->AsDateTime());
    });
}

Fonte Exigido(Q q, std::string coluna) {
    return Derivada(true, [q, coluna = ColunaLembrada(std::move(coluna))](const Contexto& c) {
        const auto* f = coluna.em(Consulta(c, q));
        const std::string t = f->AsString();
        if (f->IsNull() || core::RetiraEspacos(t).empty()) naoInformado(c, coluna.nome());
        return t;
    });
}

Fonte ExigidoDoTitulo(std::string coluna) {
    return Derivada(true, [coluna = std::move(coluna)](const Contexto& c) {
        return remittance::TextoExigidoDoTitulo(Consulta(c, Q::Arquivo), coluna);
    });
}

Fonte NomeFavorecido() {
    return remittance::fontes::SemAcentos(remittance::fontes::Maiusculas(ExigidoDoTitulo("RAZAO_SOCIAL_FAVORECIDO")));
}

Fonte Centavos(std::function<double(const Contexto&)> valor) {
    return [valor = std::move(valor)](const Contexto& c) { return FormataCentavos(valor(c), 15); };
}

Fonte Centavos(Q q, std::string coluna) {
    return [q, coluna = ColunaLembrada(std::move(coluna))](const Contexto& c) {
        return FormataCentavos(coluna.em(Consulta(c, q))->AsFloat(), 15);
    };
}

Linhas InicioDetalhe(const Fonte& codigoBanco, const std::string& segmento) {
    return {
        {"banco", 1, 3, F::zeros(codigoBanco)},
        {"lote", 4, 7, F::zeros(Texto(Q::Lote, "NUMERO_LOTE"))},
        {"tipo de registro", 8, 8, F::literal("3")},
        {"sequencial do registro no lote", 9, 13,
         F::zeros([](const Contexto& c) { return std::to_string(static_cast<std::int64_t>(c.Frame->Sequencia)); })},
        {"segmento", 14, 14, F::literal(segmento)},
    };
}

Linhas Movimento() {
    return {
        {"tipo de movimento", 15, 15, F::literal("0")},
        {"instrucao de movimento", 16, 17, F::literal("00")},
    };
}

Linhas GeracaoDoArquivo() {
    return {
        {"codigo remessa", 143, 143, F::literal("1")},
        {"data de geracao", 144, 151, F::zeros([](const Contexto& c) { return FormataData(c.Agora); })},
        {"hora de geracao", 152, 157, F::zeros([](const Contexto& c) { return FormataHora(c.Agora); })},
        {"sequencial do arquivo", 158, 163, F::zeros(Texto(Q::Pagamento, "NUMERO_PAGAMENTO"))},
    };
}

Linhas LinhasDe(const Registro& registro) {
    Linhas out;
    out.reserve(registro.fields().size());
    for (const auto& f : registro.fields())
        out.push_back({f.shape.name, f.shape.first, f.shape.last,
                       F::Content{f.shape.kind, f.source, f.shape.constant, f.shape.cut}});
    return out;
}

Linhas Substitui(Linhas base, const Linhas& trocas) {
    for (const auto& t : trocas) {
        Linhas restantes;
        restantes.reserve(base.size() + 2);
        for (auto& l : base) {
            if (l.last < t.first || l.first > t.last) {
                restantes.push_back(std::move(l));
                continue;
            }
            // A blank stretch the new line covers in part keeps its other
            // positions blank; any other line it touches gives way whole.
            if (l.content.kind == remittance::FieldKind::Filler) {
                if (l.first < t.first) restantes.push_back({l.name, l.first, t.first - 1, F::blank()});
                if (l.last > t.last) restantes.push_back({l.name, t.last + 1, l.last, F::blank()});
            }
        }
        restantes.push_back(t);
        base = std::move(restantes);
    }
    std::stable_sort(base.begin(), base.end(),
                     [](const Registro::Line& a, const Registro::Line& b) { return a.first < b.first; });
    return base;
}

Registro ComTrocas(const Registro& base, std::string nome, const Linhas& trocas) {
    return Registro(std::move(nome), base.width(), Substitui(LinhasDe(base), trocas));
}

void Grava(const Registro& registro, const Contexto& c) {
    // One buffer for every record of the run: a record is made in it without
    // allocating, then handed to the file at once.
    static std::string registroFeito;
    registroFeito.clear();
    registro.renderInto(c, registroFeito);
    remittance::ArquivoTextoRemessa.Write(registroFeito);
    remittance::ArquivoTextoRemessa.WriteLn();
}

}  // namespace cnab240
