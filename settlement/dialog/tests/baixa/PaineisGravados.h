/*
 * Doubles that share one Gravacao by reference, so a test can check the order of calls across
 * different parts in a single list. A logged method passes its part, operation and arguments to
 * grava, which may run a scripted effect or throw, and then gives the answer held in a field or
 * runs its own hook. Plain questions such as TotalValor or PainelVisivel answer without leaving an
 * entry. The Gravacao has to outlive the doubles, which keep just the reference.
 */
#pragma once
// Recording doubles of the settlement dialog's parts: each call is written
// to one shared log ("Parte.Operacao(argumentos)") and answers what the
// test set in the double's public fields; a failure can be scripted per
// operation name.
#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "settlement/dialog/PaineisBaixa.h"

namespace settlement::testing {

// Both maps use the name that starts a log entry, without the brackets. Using an entry does not
// remove it, so a scripted effect or failure applies to each call of that operation until the test
// erases it.
struct Gravacao {
    std::vector<std::string> chamadas;
    // Operation ("Parte.Operacao") -> the text of the exception it raises.
    std::map<std::string, std::string> falhas;
    // Runs once after the named operation (e.g. the user's answer).
    std::map<std::string, std::function<void()>> efeitos;

    // The call is logged first, so one that fails still shows in chamadas. The effect runs next,
    // and falhas is searched after it, so an effect can script or lift the failure of the very
    // call it belongs to.
    void grava(const std::string& parte, const std::string& operacao, const std::string& argumentos = "") {
        const std::string nome = parte + "." + operacao;
        chamadas.push_back(nome + "(" + argumentos + ")");
        auto e = efeitos.find(nome);
        if (e != efeitos.end()) e->second();
        auto f = falhas.find(nome);
        if (f != falhas.end()) throw std::runtime_error(f->second);
    }
    // The calls of one part, in order.
    std::vector<std::string> de(const std::string& parte) const {
        // The dot is part of the prefix, so "Cheque" does not also collect a part whose longer
        // name starts the same way. The result is a copy that later calls do not change.
        std::vector<std::string> out;
        for (const auto& c : chamadas)
            if (c.rfind(parte + ".", 0) == 0) out.push_back(c);
        return out;
    }
};

// Writes a number as short as it goes, so expected log texts stay readable: 70.25 becomes
// "70.250000" and then "70.25", while 100 becomes "100.000000", "100." and "100". The decimal
// point stops the trimming, which is why zeros of the whole part survive. Digits past the sixth
// decimal are rounded away by std::to_string.
inline std::string Num(double v) {
    std::string s = std::to_string(v);
    s.erase(s.find_last_not_of('0') + 1);
    if (!s.empty() && s.back() == '.') s.pop_back();
    return s;
}

struct ImpressaoChequeGravada : IImpressaoCheque {
    explicit ImpressaoChequeGravada(Gravacao& g) : g(g) {}
    bool Impressao_Cheque(double seq) override {
        // Reports success unless "Cheque.Impressao_Cheque" has a scripted failure; then grava
        // throws and nothing is returned.
        g.grava("Cheque", "Impressao_Cheque", Num(seq));
        return true;
    }
    Gravacao& g;
};

struct ChequesTerceirosGravado : IPainelChequesTerceiros {
    explicit ChequesTerceirosGravado(Gravacao& g) : g(g) {}
    void Reabre() override { g.grava("Terceiros", "Reabre"); }
    // Not logged, and not tied to total: a test that fills cheques must set total itself if the
    // two are to agree.
    std::vector<double> ChequesSelecionados() override { return cheques; }
    double TotalValor() override { return total; }
    void gera_transacao_liquidacao_chq(double id) override {
        g.grava("Terceiros", "gera_transacao_liquidacao_chq", Num(id));
    }
    void gera_transacao_tipo_baixa_chq(double id) override {
        g.grava("Terceiros", "gera_transacao_tipo_baixa_chq", Num(id));
    }
    void liquidacao_Cheques(double id) override { g.grava("Terceiros", "liquidacao_Cheques", Num(id)); }
    void cancel_transacaoliquidacao_chq(double id) override {
        g.grava("Terceiros", "cancel_transacaoliquidacao_chq", Num(id));
    }
    Gravacao& g;
    std::vector<double> cheques;
    double total = 0;
};

struct CompensacaoGravada : IPainelCompensacao {
    explicit CompensacaoGravada(Gravacao& g) : g(g) {}
    void Reabre() override { g.grava("Compensacao", "Reabre"); }
    std::vector<double> TitulosReceber() override { return receber; }
    Gravacao& g;
    std::vector<double> receber;
};

struct SeletorCompensacaoGravado : ISeletorCompensacao {
    // The total arrives at construction, not in Abre, so Abre puts it first in its entry: total
    // 100, client 500, company 1 and currency 1 give "Seletor.Abre(100,500,1,1)".
    SeletorCompensacaoGravado(Gravacao& g, double total) : g(g), total(total) {}
    bool Abre(double cliente, double empresa, double moeda) override {
        g.grava("Seletor", "Abre", Num(total) + "," + Num(cliente) + "," + Num(empresa) + "," + Num(moeda));
        return temLinhas;
    }
    platform::ui::TModalResult ShowModal() override {
        g.grava("Seletor", "ShowModal");
        // The hook runs while the picker counts as open, so it can still set adicionou before the
        // caller asks AdicionouTitulos. The result is mrOk in any case.
        if (aoMostrar) aoMostrar();
        return platform::ui::mrOk;
    }
    bool AdicionouTitulos() override { return adicionou; }
    Gravacao& g;
    double total;
    bool temLinhas = true;
    bool adicionou = false;
    // What the user does in the picker (e.g. stage receivables under key 7).
    std::function<void()> aoMostrar;
};

struct LeitorGravado : ILeitorCheque {
    explicit LeitorGravado(Gravacao& g) : g(g) {}
    void ConfiguraLeitor() override { g.grava("Leitor", "ConfiguraLeitor"); }
    void FechaPorta() override { g.grava("Leitor", "FechaPorta"); }
    void B_PortaClick() override { g.grava("Leitor", "B_PortaClick"); }
    void b_CodBarManualClick() override { g.grava("Leitor", "b_CodBarManualClick"); }
    Gravacao& g;
};

struct AdiantamentosGravado : IAdiantamentosBaixa {
    explicit AdiantamentosGravado(Gravacao& g) : g(g) {}
    bool AbreAlerta() override {
        g.grava("Adiantamentos", "AbreAlerta");
        return alerta;
    }
    void MostraSeletor() override { g.grava("Adiantamentos", "MostraSeletor"); }
    std::vector<SaldoAdiantamento> SaldosFornecedores() override {
        // Logged, unlike TotalAdiantamento, whose total is a separate field and is not added up
        // from saldos.
        g.grava("Adiantamentos", "SaldosFornecedores");
        return saldos;
    }
    void AjustaTelaAdiantamento() override { g.grava("Adiantamentos", "AjustaTelaAdiantamento"); }
    void GravaAdiantamentos() override { g.grava("Adiantamentos", "GravaAdiantamentos"); }
    double TotalAdiantamento() override { return total; }
    Gravacao& g;
    bool alerta = false;
    std::vector<SaldoAdiantamento> saldos;
    double total = 0;
};

struct CreditosGravado : ICreditosBaixa {
    explicit CreditosGravado(Gravacao& g) : g(g) {}
    bool Abre() override {
        g.grava("Creditos", "Abre");
        return temLinhas;
    }
    void MostraLista() override { g.grava("Creditos", "MostraLista"); }
    Gravacao& g;
    bool temLinhas = false;
};

struct RetencaoIVAGravada : IPainelRetencaoIVA {
    explicit RetencaoIVAGravada(Gravacao& g) : g(g) {}
    void AtualizaTotalRetencao() override { g.grava("IVA", "AtualizaTotalRetencao"); }
    void AbreComprovante() override { g.grava("IVA", "AbreComprovante"); }
    bool NumeroVazio() override { return numero.empty(); }
    void FocaNumero() override { g.grava("IVA", "FocaNumero"); }
    void DefineValores(double valor, double fornecedor) override {
        g.grava("IVA", "DefineValores", Num(valor) + "," + Num(fornecedor));
    }
    void GravaComprovante() override { g.grava("IVA", "GravaComprovante"); }
    double IdRelacionamento() override { return id; }
    void VinculaComprovante(bool linha) override { g.grava("IVA", "VinculaComprovante", linha ? "1" : "0"); }
    void CancelaComprovante() override { g.grava("IVA", "CancelaComprovante"); }
    void ExcluiComprovantes(double id) override { g.grava("IVA", "ExcluiComprovantes", Num(id)); }
    void ImprimeComprovanteRetencao() override { g.grava("IVA", "ImprimeComprovanteRetencao"); }
    Gravacao& g;
    // Not empty by default, so NumeroVazio answers false until a test clears it.
    std::string numero = "1";
    double id = 77;
};

struct ChequesRateioGravado : IChequesRateio {
    explicit ChequesRateioGravado(Gravacao& g) : g(g) {}
    void MostraPainel(const std::string& valor) override {
        // Logging comes before the state change, so a scripted failure leaves the panel as it was.
        // The list is not opened here; a test sets lista itself, and OcultaPainel closes both.
        g.grava("Rateio", "MostraPainel", valor);
        painel = true;
    }
    void OcultaPainel() override {
        g.grava("Rateio", "OcultaPainel");
        painel = false;
        lista = false;
    }
    bool PainelVisivel() override { return painel; }
    bool ListaVisivel() override { return lista; }
    void ValidaValorCheques() override { g.grava("Rateio", "ValidaValorCheques"); }
    bool ConfereCheques() override {
        g.grava("Rateio", "ConfereCheques");
        return confere;
    }
    Gravacao& g;
    bool painel = false, lista = false, confere = true;
};

struct DetalheGravado : IDetalheBaixa {
    explicit DetalheGravado(Gravacao& g) : g(g) {}
    void Altera() override {
        g.grava("Detalhe", "Altera");
        if (aoAlterar) aoAlterar();
    }
    void Inclui(const Inclusao& d) override {
        // Kept before logging because the entry shows just the title filter; the other fields can
        // be checked in inclusao, even when the call then fails. The hook comes after grava and is
        // skipped if that throws, whereas an effect in efeitos still runs.
        inclusao = d;
        g.grava("Detalhe", "Inclui", d.v_filtro_titulo_pagar);
        if (aoIncluir) aoIncluir();
    }
    void Exclui() override {
        g.grava("Detalhe", "Exclui");
        if (aoExcluir) aoExcluir();
    }
    int Tag() const override { return tag; }
    Gravacao& g;
    Inclusao inclusao;
    int tag = 0;
    // What the user does in the detail.
    std::function<void()> aoAlterar, aoIncluir, aoExcluir;
};

struct ReciboGravado : IReciboPagamento {
    explicit ReciboGravado(Gravacao& g) : g(g) {}
    void ImprimeReciboPagamento() override { g.grava("Recibo", "ImprimeReciboPagamento"); }
    Gravacao& g;
};

}  // namespace settlement::testing
