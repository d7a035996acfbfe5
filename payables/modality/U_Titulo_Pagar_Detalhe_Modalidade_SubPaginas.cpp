// The sub-page of the row's payment kind on its bank page: which sub-page
// shows, its captions, the favoured-party and tax panels, the fields the
// kind enables and the few defaults it writes; then the favoured party,
// payer and drawer filled from the title. Each bank's rules are a table,
// read against the screen's controls by name.
#include <string>
#include <vector>

#include "core/TextRoutines.h"
#include "payables/modality/ControlesModalidade_SubPaginas.h"
#include "payables/modality/U_Titulo_Pagar_Detalhe_Modalidade.h"

namespace payables {

using namespace platform::ui;
using platform::Value;

namespace {

// A list of codes as the tables write it, "01, 02, 10"; '' stands for the
// empty modality.
bool naLista(const std::string& codigo, const char* lista) {
    // Items are compared whole, so "01" does not match "10" or "071". A stray or trailing comma
    // would make an empty item, which equals the empty modality; write that one as '' instead.
    std::string item;
    // Closes the item gathered so far and empties the buffer for the next. For "04, ''" and an
    // empty code, "04" fails, then " ''" is trimmed to '' and read as empty, which matches.
    auto confere = [&] {
        const std::string t = core::Trim(item);
        item.clear();
        return (t == "''" ? std::string() : t) == codigo;
    };
    for (const char* c = lista; *c; ++c) {
        if (*c == ',') {
            if (confere()) return true;
        } else {
            item += *c;
        }
    }
    // The last item has no comma after it, so it is compared here.
    return confere();
}

// The computed true or false matters to Aba, Visivel, Habilita, Item, Letras, Favorecido and
// Dados. The other kinds act whenever the effect is applied at all, so a false value does not hold
// them back.
enum class Faz {
    Mostra,  // the sub-page active, its tab the only one visible
    Ativa,   // the page active in its page control
    Aba,     // tab visible
    Visivel,
    Habilita,
    Caption,     // "%K" stands for the Santander caption text
    Item,        // one entry of a radio group enabled
    Escolhe,     // a radio group on an entry, its value into the row
    Letras,      // the bank's tax panels by letter, visible
    Favorecido,  // the favoured-party panel (F), visible
    Dados,       // its document panel (D), visible
    Grava,       // a column of the row := a text
    Chama,       // a routine of another part of the screen
};

// Unscoped and int-based so that its names go straight into the int fields se and e.
// condicaoSubPagina evaluates them against the row and the title at the moment the effect is
// applied.
enum Condicao : int {
    Sempre,
    Inserindo,
    Fgts1,
    Fgts0,
    // CODIGO_BANCO_FORNECEDOR set and not Bradesco's own.
    BancoFornecedorDeOutro,
    // The title has no favoured party of its own.
    TituloSemFavorecido,
};

}  // namespace

// One step of a bank's table. What alvo names depends on faz: a control, a column, a string of
// panel letters or a routine, and null for Favorecido and Dados, which take their panel from the
// bank. The helpers below fill the first four members by position, so their order must not change.
// The pointers are not owned and the tables live on, so they must point to literals.
struct TF_Titulo_Pagar_Detalhe_Modalidade::EfeitoSubPagina {
    Faz faz;
    const char* alvo;
    bool valor = true;
    // The value holds when the modality is in this list, its opposite
    // otherwise ("shown iff", "enabled unless").
    const char* sse = nullptr;
    // The caption, the text to store or the routine's argument, for Caption, Grava and Chama.
    const char* texto = nullptr;
    // The zero-based entry, for Item and Escolhe; -1 where the kind has no use for one.
    int item = -1;
    // Applied only for these modalities, under this condition, while this
    // tab is visible.
    const char* so = nullptr;
    // When this condition fails the effect is skipped and the control keeps its state, whereas a
    // failing e still applies the effect, with the value forced to false.
    int se = Sempre;
    const char* comAba = nullptr;
    // The value also needs this condition.
    int e = Sempre;

    // These four return a changed copy, so a table entry can be written as one expression and a
    // shared effect is not altered.
    EfeitoSubPagina So(const char* codigos) const {
        EfeitoSubPagina x = *this;
        x.so = codigos;
        return x;
    }
    EfeitoSubPagina Se(int c) const {
        EfeitoSubPagina x = *this;
        x.se = c;
        return x;
    }
    EfeitoSubPagina ComAba(const char* aba) const {
        EfeitoSubPagina x = *this;
        x.comAba = aba;
        return x;
    }
    // letras("G", true).E(Fgts1) hides panel G when PAGAMENTO_FGTS is 0; with Se(Fgts1) the panel
    // would keep whatever state the previous row left it in.
    EfeitoSubPagina E(int c) const {
        EfeitoSubPagina x = *this;
        x.e = c;
        return x;
    }
};

// aplicaSubPagina runs antes, then one row of linhas, then campos, so a later part overrides an
// earlier one on the same control. Each table is a function-local static, built on first use and
// shared by all instances of the screen.
struct TF_Titulo_Pagar_Detalhe_Modalidade::RegrasBancoSubPagina {
    struct Linha {
        const char* codigos;
        std::vector<EfeitoSubPagina> efeitos;
    };
    // May be null, and then Letras effects do nothing. A null favorecido or dados has no such
    // guard, so a table that leaves them null must not use fav or dados.
    const char* sufixo;                   // of its tax panels
    const char* paginas;                  // its sub-page control
    const char* favorecido;               // F
    const char* dados;                    // D
    std::vector<EfeitoSubPagina> antes;   // every modality, before the table
    std::vector<Linha> linhas;            // the first row naming the modality applies
    std::vector<EfeitoSubPagina> campos;  // every modality, after the table
};

namespace {

using Ef = TF_Titulo_Pagar_Detalhe_Modalidade::EfeitoSubPagina;
using Regras = TF_Titulo_Pagar_Detalhe_Modalidade::RegrasBancoSubPagina;

// Hides the sibling tabs, so in a row it must precede any aba that shows a second tab. ativa
// leaves tab visibility alone.
Ef mostra(const char* s) { return {Faz::Mostra, s}; }
Ef ativa(const char* s) { return {Faz::Ativa, s}; }
Ef aba(const char* s, bool on) { return {Faz::Aba, s, on}; }
// With a list, on says what holds for the listed codes and the rest get the opposite.
// habilita("dbeCodBancoForn", false, "10") gives false for "10"; for "01" the code is not listed,
// false equals false, and the field is enabled.
Ef visivel(const char* c, bool on, const char* sse = nullptr) { return {Faz::Visivel, c, on, sse}; }
Ef habilita(const char* c, bool on, const char* sse = nullptr) { return {Faz::Habilita, c, on, sse}; }
Ef caption(const char* c, const char* texto) {
    Ef x{Faz::Caption, c};
    x.texto = texto;
    return x;
}
Ef item(const char* grupo, int i, bool on, const char* sse) {
    Ef x{Faz::Item, grupo, on, sse};
    x.item = i;
    return x;
}
// Besides moving the group, this stores the chosen value in the group's column while the row is
// being edited.
Ef escolhe(const char* grupo, int i) {
    Ef x{Faz::Escolhe, grupo};
    x.item = i;
    return x;
}
Ef letras(const char* l, bool on, const char* sse = nullptr) { return {Faz::Letras, l, on, sse}; }
Ef fav(bool on) { return {Faz::Favorecido, nullptr, on}; }
Ef dados(bool on) { return {Faz::Dados, nullptr, on}; }
Ef grava(const char* coluna, const char* texto) {
    Ef x{Faz::Grava, coluna};
    x.texto = texto;
    return x;
}
Ef chama(const char* rotina, const char* argumento = nullptr) {
    Ef x{Faz::Chama, rotina};
    x.texto = argumento;
    return x;
}
// Placed last in its rows, so the routine runs once the sub-page is shown and its panels are set.
const Ef kGrade = chama("MontaGridCamposBoleto");

// Several controls under one rule.
std::vector<Ef> todos(std::initializer_list<const char*> nomes, Ef (*f)(const char*, bool, const char*), bool on,
                      const char* sse) {
    // Default arguments do not travel through a function pointer, so the caller passes sse
    // explicitly. habilita, visivel and letras fit the pointer type; aba and item do not.
    std::vector<Ef> v;
    for (const char* n : nomes) v.push_back(f(n, on, sse));
    return v;
}
// Keeps the order of the parts, which is the order in which the effects are later applied.
std::vector<Ef> junta(std::initializer_list<std::vector<Ef>> partes) {
    std::vector<Ef> v;
    for (const auto& p : partes) v.insert(v.end(), p.begin(), p.end());
    return v;
}

// Row "11" depends on PAGAMENTO_FGTS. At 1, Mostra first leaves only TabDupBancariaBB, then
// TabTributoBB is shown again beside it and panel G appears. At 0, the tax tab stays hidden, G is
// hidden and FINALIDADE_DOC becomes "98". The tax rows name the letters to show and those to hide,
// because a panel not named would keep its state from the modality shown before.
const Regras& bancoDoBrasil() {
    static const Regras r{
        "BB",
        "pgFormaLancBB",
        "pnlFavorecidoBB",
        "pnlDadosFavorecidoBB",
        {},
        {
            {"01, 02, 03, 04, 05, 10", {mostra("TabCreditoCCBB"), fav(true), dados(true)}},
            {"30, 31", {mostra("TabDupBancariaBB"), fav(true), dados(true), kGrade}},
            {"11",
             {mostra("TabDupBancariaBB"), aba("TabTributoBB", true).Se(Fgts1), fav(true), dados(false),
              letras("G", true).E(Fgts1), letras("XPROIVT", false), grava("FINALIDADE_DOC", "98").Se(Fgts0), kGrade}},
            {"16",
             {mostra("TabTributoBB"), fav(false), dados(false), letras("XO", true), letras("GPRIVT", false),
              caption("lblExercicioBB", "Exercício (DDMMAAAA)")}},
            {"17",
             {mostra("TabTributoBB"), fav(false), dados(false), letras("XO", true), letras("GPRIVT", false),
              caption("lblExercicioBB", "Exercício (MMAAAA)")}},
            {"18",
             {mostra("TabTributoBB"), fav(false), dados(false), letras("XRO", true), letras("GPIVT", false),
              caption("lblExercicioBB", "Exercício (MMAAAA)")}},
            {"21",
             {mostra("TabTributoBB"), fav(false), dados(false), letras("XI", true), letras("GPROVT", false),
              caption("lblExercicioBB", "Exercício (MMAAAA) / N° Parcela")}},
            {"22, 23, 24",
             {mostra("TabTributoBB"), fav(false), dados(false), letras("XPOIV", true), letras("GRT", false),
              caption("lblExercicioBB", "Exercício (MMAAAA)")}},
        },
        junta({{habilita("dbeCodBancoForn", false, "10")},
               todos({"dbAgFornBB", "dbDigAgFornBB", "dbCcFornBB", "dbDigCcFornBB"}, habilita, false, "02, 10"),
               {item("rgTipoServicoBB", 0, false, "05"), habilita("rgTipoServicoDupBB", false, "30, 31"),
                visivel("pnlTipoServPagBB", false, "04"), visivel("ckPagFGTSBB", true, "11")}}),
    };
    return r;
}

// Sub-pages by position: 0 credit, 1 DOC/TED, 2 boleto of another bank,
// 3 cheque order, 4 tracked boleto.
const Regras& bradescoPagfor() {
    // Most rows show the page control itself before choosing a sub-page. Row "30" shows Panel14
    // only for a supplier bank other than 237 and hides it otherwise. Row "31" switches tabs one
    // by one without activating any, so if the active one gets hidden, the end of aplicaSubPagina
    // picks another. Suffix, F and D can be null because no effect here uses them.
    const Ef controle = visivel("PageControl2", true);
    static const Regras r{
        nullptr,
        "PageControl2",
        nullptr,
        nullptr,
        {},
        {
            {"01",
             {mostra("TabSheet_cc"), caption("TabSheet_cc", "Crédito em Conta Corrente"),
              grava("TIPO_DOCUMENTO", "05").Se(Inserindo)}},
            {"02", {controle, mostra("TabSheet_ChequeOp")}},
            {"03", {controle, mostra("TabSheet_doc"), caption("TabSheet_doc", "DOC - Documento de Ordem de Crédito")}},
            {"05", {controle, mostra("TabSheet_cc"), caption("TabSheet_cc", "Crédito em Conta Corrente Real Time")}},
            {"07",
             {controle, mostra("TabSheet_doc"), caption("TabSheet_doc", "TED CIP"),
              grava("CAMPO_LIVRE", "C").Se(Inserindo)}},
            {"08", {controle, mostra("TabSheet_doc"), caption("TabSheet_doc", "TED STR")}},
            {"30",
             {controle, mostra("TabDDA"), caption("TabDDA", "Rastreamento de Titulos (DDA)"),
              visivel("Panel14", true).E(BancoFornecedorDeOutro)}},
            {"31",
             {controle, aba("TabSheet_terceiro", true), aba("TabSheet_cc", false), aba("TabSheet_doc", false),
              aba("TabSheet_ChequeOp", false)}},
        },
        {},
    };
    return r;
}

// The PIX sub-page of Bradesco CNAB 240 and Itaú, for a key ("45") or a QR
// code ("47"); the active sub-page stays.
std::vector<Ef> pix(std::initializer_list<const char*> ocultas, const char* pagina, const char* tipo, const char* chave,
                    const char* qrcode, bool porChave, const char* servico, int item) {
    // porChave enables either the key type and key or the QR code, never both sides. No page is
    // activated here; the active one changes only if it is among the hidden tabs, through the
    // fallback in aplicaSubPagina.
    std::vector<Ef> v;
    for (const char* a : ocultas) v.push_back(aba(a, false));
    // On Bradesco this undoes the hiding of TabPix with which MostraPaginaModalidade starts.
    v.push_back(aba(pagina, true));
    v.push_back(habilita(tipo, porChave));
    v.push_back(habilita(chave, porChave));
    v.push_back(habilita(qrcode, !porChave));
    v.push_back(escolhe(servico, item));
    return v;
}

// The tax sub-page of Bradesco CNAB 240 and Itaú.
std::vector<Ef> tributoCnab(const char* lbl) {
    // Written for rows covering 16, 17, 18 and 22. Modality 22 shows X, T, P, I, V and H, hides R,
    // O, C and N, and takes the MMAAAA caption; modality 16 shows X, T, O, C and N with DDMMAAAA.
    // The two So lists together cover the four codes, so the caption is always rewritten.
    return {fav(true),
            dados(false),
            letras("XT", true),
            letras("PIVH", true, "22"),
            letras("R", true, "18"),
            letras("O", true, "16, 17, 18"),
            letras("CN", true, "16"),
            caption(lbl, "Exercício (DDMMAAAA)").So("16, 18"),
            caption(lbl, "Exercício (MMAAAA)").So("17, 22")};
}

// The service entries are set for every modality, even one without a row. Modality 30 enables
// entries 2 and 8 of rgTipoServicoBradesco and entries 0 and 1 of rgTipoServicoDupBradesco.
// Modality 11 is in none of those lists, so all entries of both groups named here are disabled. A
// code such as 13 or 21, found only in the entry lists, changes entries but leaves the sub-page as
// it was.
const Regras& bradescoCnab240() {
    static const Regras r{
        "Bradesco",
        "pgFormaLancBradesco",
        "pnlFavorecidoBradesco",
        "pnlDadosFavorecidoBradesco",
        {},
        {
            {"01, 02, 03, 04, 05, 10, 41, 43", {mostra("TabCreditoCCBradesco"), fav(true), dados(true)}},
            {"11",
             {mostra("TabContasTributosComCodigoBarras"), fav(true), dados(true),
              chama("ConfiguraLayoutTributo", "B")}},
            {"19, 30, 31", {mostra("TabDupBancariaBradesco"), fav(true), dados(true), kGrade}},
            {"16, 17, 18, 22", junta({{mostra("TabTributoBradesco")}, tributoCnab("lblExercicioBradesco")})},
            {"25, 27", {mostra("TabIpvaBradeco"), fav(true), dados(false)}},
            {"45", pix({"TabDupBancariaBradesco", "TabTributoBradesco", "TabIpvaBradeco",
                        "TabContasTributosComCodigoBarras", "TabCreditoCCBradesco"},
                       "TabPix", "cxDBRG_tipo_chave_pix", "DBM_chave_pix", "DBM_pix_qrcode", true,
                       "cxDBRG_tipo_do_pagamento", 0)},
            {"47", pix({"TabDupBancariaBradesco", "TabTributoBradesco", "TabIpvaBradeco",
                        "TabContasTributosComCodigoBarras", "TabCreditoCCBradesco"},
                       "TabPix", "cxDBRG_tipo_chave_pix", "DBM_chave_pix", "DBM_pix_qrcode", false,
                       "cxDBRG_tipo_do_pagamento", 0)},
        },
        junta({todos({"dbAgFornBradesco", "dbDigAgFornBradesco", "dbCcFornBradesco", "dbDigCcFornBradesco",
                      "lblAgFornBradesco", "lblDigAgFornBradesco", "lblContaFornBradesco", "lblDigContaFornBradesco"},
                     habilita, false, "02, 10"),
               {item("rgTipoServicoBradesco", 0, true, "01, 02, 03, 05, 10, 41"),
                item("rgTipoServicoBradesco", 1, true, "01, 02, 03, 10, 41"),
                item("rgTipoServicoBradesco", 2, true, "01, 02, 03, 05, 10, 30, 31, 41, 43"),
                item("rgTipoServicoBradesco", 3, true, "16, 17, 18, 19, 21, 22, 25, 27"),
                item("rgTipoServicoBradesco", 4, true, "01, 02, 03, 04, 10, 41"),
                item("rgTipoServicoBradesco", 5, true, "01, 02, 03, 05, 10, 41"),
                item("rgTipoServicoBradesco", 6, true, "01, 02, 03, 10, 41"),
                item("rgTipoServicoBradesco", 7, true, "01, 02, 03, 10, 41"),
                item("rgTipoServicoBradesco", 8, true, "01, 02, 03, 05, 06, 10, 30, 31, 41, 43"),
                item("rgTipoServicoDupBradesco", 0, true, "30, 31"),
                item("rgTipoServicoDupBradesco", 1, true, "13, 30, 31"),
                item("rgTipoServicoDupBradesco", 2, true, "19, 28")}}),
    };
    return r;
}

// The tax row uses ativa instead of mostra, as mostra would also hide the credit tab; the other
// tabs are therefore switched by name. The PIX rows leave TabCreditoCCItau alone for the same
// reason. Among the service entries, modality 60 is listed only for entry 4, so it is the single
// one enabled in rgTipoServicoItau.
const Regras& itau() {
    static const Regras r{
        "Itau",
        "pgFormaLancItau",
        "pnlFavorecidoItau",
        "pnlDadosFavorecidoItau",
        {},
        {
            {"01, 02, 03, 05, 06, 07, 10, 41, 43, 60", {mostra("TabCreditoCCItau"), fav(true), dados(true)}},
            {"13, 19, 28, 30, 31",
             {mostra("TabDupBancariaItau"), fav(true), dados(true), visivel("pnlPagadorItau", true, "30, 31"), kGrade}},
            // The credit tab stays as the Itaú list left it.
            {"16, 17, 18, 22",
             junta({{ativa("TabTributoItau"), aba("TabTributoItau", true), aba("TabDupBancariaItau", false),
                     aba("TabIpvaItau", false), aba("tbPIX", false)},
                    tributoCnab("lblExercicioItau")})},
            {"25, 27", {mostra("TabIpvaItau"), fav(true), dados(false)}},
            {"45", pix({"TabDupBancariaItau", "TabTributoItau", "TabIpvaItau"}, "tbPIX", "cxTipoChave", "memoChave",
                       "memoQRCode", true, "cxDBRG_itau_pix", 2)},
            {"47", pix({"TabDupBancariaItau", "TabTributoItau", "TabIpvaItau"}, "tbPIX", "cxTipoChave", "memoChave",
                       "memoQRCode", false, "cxDBRG_itau_pix", 2)},
        },
        junta({todos({"dbAgFornItau", "dbDigAgFornItau", "dbCcFornItau", "dbDigCcFornItau", "lblAgFornItau",
                      "lblDigAgFornItau", "lblContaFornItau", "lblDigContaFornItau"},
                     habilita, false, "02, 10"),
               {item("rgTipoServicoItau", 0, true, "01, 02, 03, 05, 10, 41"),
                item("rgTipoServicoItau", 1, true, "01, 02, 03, 10, 41"),
                item("rgTipoServicoItau", 2, true, "01, 02, 03, 05, 06, 07, 10, 13, 30, 31, 41, 43"),
                item("rgTipoServicoItau", 3, true, "16, 17, 18, 19, 21, 22, 25, 27, 28, 29"),
                item("rgTipoServicoItau", 4, true, "01, 02, 03, 10, 41, 60"),
                item("rgTipoServicoItau", 5, true, "01, 02, 03, 05, 10, 41"),
                item("rgTipoServicoItau", 6, true, "01, 02, 03, 10, 41"),
                item("rgTipoServicoItau", 7, true, "01, 02, 03, 10, 41"),
                item("rgTipoServicoItau", 8, true, "01, 02, 03, 05, 06, 07, 10, 13, 30, 31, 41, 43"),
                item("rgTipoServicoDupItau", 0, true, "13, 30, 31"),
                item("rgTipoServicoDupItau", 1, true, "13, 30, 31"), item("rgTipoServicoDupItau", 2, true, "19, 28")}}),
    };
    return r;
}

// The boleto sub-page of Banco do Brasil's and Real's collection bills: the
// tax tab beside it for an FGTS payment.
std::vector<Ef> contasFgts(const char* dup, const char* trib) {
    // The order counts: mostra hides the tax tab and the next effect brings it back for FGTS. The
    // G panel is set either way through E, while FINALIDADE_DOC is written only when
    // PAGAMENTO_FGTS is 0 and otherwise keeps its value.
    return {mostra(dup),
            aba(trib, true).Se(Fgts1),
            fav(true),
            dados(false),
            letras("G", true).E(Fgts1),
            letras("XPROIVT", false),
            grava("FINALIDADE_DOC", "98").Se(Fgts0),
            kGrade};
}

// Each tax row, and the "11" row through contasFgts, names all eight letters G, X, P, R, O, I, V
// and T as shown or hidden, so nothing of the previous modality's panels remains. A new row should
// keep that coverage. The first credit row hides only G and X, as its tax tab is hidden by mostra
// anyway.
const Regras& real() {
    const char* trib = "TabTributoReal";
    static const Regras r{
        "Real",
        "pgFormaLancReal",
        "pnlFavorecidoReal",
        "pnlDadosFavorecidoReal",
        {},
        {
            {"01, 02, 03, 10", {mostra("TabCreditoCCReal"), fav(true), dados(true), letras("XG", false)}},
            {"20, 41, 43", {mostra("TabCreditoCCReal"), fav(true), dados(true)}},
            {"11", contasFgts("TabDupBancariaReal", trib)},
            {"16",
             {mostra(trib), fav(false), dados(false), letras("G", false), letras("XOT", true), letras("PRIV", false),
              caption("lblExercicio", "Exercício (\"DDMMAAAA\")"), habilita("lblReferenciaTributo", true),
              habilita("dbeReferenciaTributo", true)}},
            {"17",
             {mostra(trib), fav(false), dados(false), letras("G", false), letras("XOT", true), letras("PRIV", false),
              caption("lblExercicio", "Exercício (\"MMAAAA\")"), habilita("lblReferenciaTributo", false),
              habilita("dbeReferenciaTributo", false)}},
            {"18",
             {mostra(trib), fav(false), dados(false), letras("G", false), letras("XROT", true), letras("PIV", false),
              caption("lblExercicio", "Exercício (\"DDMMAAAA\")")}},
            {"19",
             {mostra(trib), fav(false), dados(false), letras("GX", false), letras("T", true), letras("PROIV", false)}},
            {"22, 23, 24",
             {mostra(trib), fav(false), dados(false), letras("G", false), letras("XPIVT", true), letras("RO", false),
              caption("lblExercicio", "Exercício (\"MMAAAA\")")}},
            {"25, 26, 27", {mostra("TabIpvaReal"), fav(false), dados(false)}},
            {"30, 31", {mostra("TabDupBancariaReal"), fav(true), dados(true), kGrade}},
        },
        junta({{visivel("pnlParcelaIpvaReal", false, "27"), habilita("dbeCodBancoFornReal", false, "01"),
                habilita("psqBancoReal1", false, "01")},
               todos({"dbCcFornReal", "dbDigCcFornReal"}, habilita, false, "02, 10"),
               {habilita("rgTipoServicoDupReal", false, "30, 31"), visivel("ckPagFGTSReal", true, "11")}}),
    };
    return r;
}

// Every Unibanco tax row: F shown, D hidden, G, P, I, V hidden, X, O, T shown.
std::vector<Ef> tributoUnb(bool receita, bool documento, const char* exercicio, bool referencia) {
    // The three flags are what differs between the rows: panel R, panel Y and whether the
    // reference field is enabled. Both values are written each time, so moving from 07 to 06 hides
    // Y again.
    return {mostra("TabTributoUnb"),
            fav(true),
            dados(false),
            letras("GPIV", false),
            letras("XOT", true),
            letras("R", receita),
            letras("Y", documento),
            caption("lblExercicioUnb", exercicio),
            habilita("lblReferenciaTributoUnb", referencia),
            habilita("dbeReferenciaTributoUnb", referencia)};
}

// The effects after the table have the last word: the R rule there repeats what tributoUnb set,
// true for 05 and false for 06 and 07, and also hides R for the credit and boleto rows. An empty
// modality matches no row, yet the '' in two lists enables entries 4 and 5 of rgTipoServicoUnb.
const Regras& unibanco() {
    static const Regras r{
        "Unb",
        "pgFormaLancUnb",
        "pnlFavorecidoUnb",
        "pnlDadosFavorecidoUnb",
        {},
        {
            {"01, 02, 03, 04", {mostra("TabCreditoCCUnb"), fav(true), dados(true)}},
            {"30, 31", {mostra("TabDupBancariaUnb"), fav(true), dados(true), kGrade}},
            {"05", tributoUnb(true, false, "Exercício (AAAAMMDD)", false)},
            {"06", tributoUnb(false, false, "Exercício (AAAAMMDD)", true)},
            {"07", tributoUnb(false, true, "Exercício (AAAAMM)", true)},
        },
        {letras("R", true, "05"), visivel("psqCodPagGPSUnb", true, "07"), item("rgCamaraCompensacaoUnb", 2, true, "01"),
         item("rgTipoServicoUnb", 0, true, "01, 02"), item("rgTipoServicoUnb", 1, true, "01, 02"),
         item("rgTipoServicoUnb", 2, true, "01, 02"), item("rgTipoServicoUnb", 3, true, "01, 02"),
         item("rgTipoServicoUnb", 4, true, "04, ''"), item("rgTipoServicoUnb", 5, true, "04, ''")},
    };
    return r;
}

// The ComAba test is made after the row has been applied, so it sees the new tabs. For 081 mostra
// has just hidden TabCreditoCCCtb and the branch routine is not called; for 073 the tab is
// visible, the routine runs and the branch panel is shown.
const Regras& citibank() {
    static const Regras r{
        "Ctb",
        "pgFormaLancCtb",
        "pnlFavorecidoCtb",
        "pnlDadosFavorecidoCtb",
        {},
        {
            {"071, 072, 073, 083", {mostra("TabCreditoCCCtb"), fav(true), dados(true)}},
            {"081", {mostra("TabDupBancariaCtb"), fav(true), dados(true), kGrade}},
        },
        {visivel("pnlFilialCCCtb", true, "073"), chama("dbeFilialCitiBankExit").ComAba("TabCreditoCCCtb")},
    };
    return r;
}

// A Santander credit row: which credit panels show, and the observation.
std::vector<Ef> creditoSantander(bool semFgts, bool contaECamara, bool observacao) {
    // "%K" is filled in when the effect is applied, not here, so the static table does not freeze
    // the text of the first row displayed.
    std::vector<Ef> v = {mostra("TabCreditoCCSantander"), caption("TabCreditoCCSantander", "%K"), fav(true),
                         dados(true)};
    if (semFgts) v.push_back(letras("G", false));
    v.push_back(visivel("pnlTipoContaSantander", contaECamara));
    v.push_back(visivel("pnlCamaraCompensacaoSantander", contaECamara));
    v.push_back(visivel("pnlTipoServicoSantander", true));
    // No effect is needed to hide it: MostraPaginaModalidade hides pnlObservacao before the table
    // runs, so modality 35 simply leaves it hidden.
    if (observacao) v.push_back(visivel("pnlObservacao", true));
    return v;
}

const char* const kTributoSantander = "Tributos e Impostos SEM código de barras - %K";

// visiveis and ocultos should together hold G, P, R, I, V, O, X and T, as in the rows that call
// this; a letter left out of both keeps its earlier state.
std::vector<Ef> tributoSantander(const char* visiveis, const char* ocultos, const char* exercicio) {
    return {mostra("TabTributoSantander"),
            caption("TabTributoSantander", kTributoSantander),
            fav(false),
            dados(false),
            letras(visiveis, true),
            letras(ocultos, false),
            caption("lblExercicioSantander", exercicio)};
}

// The bank page is activated before the row, whatever the modality. The two supplier bank controls
// at the end need both tests: for 03 they are enabled if the title has no favoured party and
// disabled if it has one; for 01 they are disabled in either case.
const Regras& santander() {
    static const Regras r{
        "Santander",
        "pgFormaLancSantander",
        "pnlFavorecidoSantander",
        "pnlDadosFavorecidoSantander",
        {ativa("TabSantander")},
        {
            {"01, 05, 10", creditoSantander(true, false, true)},
            {"03", creditoSantander(true, true, true)},
            {"20", creditoSantander(false, false, true)},
            {"35", creditoSantander(false, false, false)},
            {"11",
             {mostra("TabContasTributosComCodigoBarrasSantander"),
              caption("TabContasTributosComCodigoBarrasSantander", "%K"), fav(true), dados(true),
              chama("ConfiguraLayoutTributo", "B"), grava("FINALIDADE_DOC", "98"), kGrade}},
            {"16", junta({tributoSantander("XOT", "GPRIV", "Exercício (\"DDMMAAAA\")"),
                          {habilita("lblReferenciaTributoSantander", true),
                           habilita("dbeReferenciaTributoSantander", true)}})},
            {"17", junta({tributoSantander("XOT", "GPRIV", "Exercício (\"MMAAAA\")"),
                          {habilita("lblReferenciaTributoSantander", false),
                           habilita("dbeReferenciaTributoSantander", false)}})},
            {"18", tributoSantander("XROT", "GPIV", "Exercício (\"DDMMAAAA\")")},
            {"22, 23, 24", tributoSantander("XPIVT", "GRO", "Exercício (\"MMAAAA\")")},
            {"25, 26, 27",
             {mostra("TabIpvaSantander"), caption("TabIpvaSantander", kTributoSantander), fav(false), dados(false)}},
            {"30, 31",
             {mostra("TabDupBancariaSantander"), caption("TabDupBancariaSantander", "%K"), fav(true), dados(true),
              kGrade}},
        },
        {habilita("dbeCodBancoFornSantander", false, "01").E(TituloSemFavorecido),
         habilita("psqBancoSantander1", false, "01").E(TituloSemFavorecido)},
    };
    return r;
}

// Where the favoured party's name and document are kept on a new row: the
// visibility of a panel, or of the bank page's tab.
struct Bandeira {
    int banco;
    int cnab240;  // for 237: 1 the CNAB 240 page, 0 the Pagfor page; -1 any
    // If the control named here is hidden, the favoured name is emptied on a new row; documento
    // does the same for person type and document. Several banks use one panel for both.
    const char* nome;
    const char* documento;
    // True when the names are tab sheets, whose tab visibility is read; false when they are
    // controls, whose own visibility is read.
    bool aba;
};

// Bank 237 appears twice and is told apart by layout; the other banks have one entry. A bank with
// no entry keeps the favoured data as it is.
const std::vector<Bandeira>& bandeiras() {
    static const std::vector<Bandeira> b = {
        {1, -1, "pnlFavorecidoBB", "pnlDadosFavorecidoBB", false},
        {33, -1, "pnlFavorecidoSantander", "pnlDadosFavorecidoSantander", false},
        {41, -1, "PnlBanrisulFavorecido", "PnlBanrisulFavorecido", false},
        {237, 0, "TabBradesco", "TabBradesco", true},
        {237, 1, "pnlDadosFavorecidoBradesco", "pnlDadosFavorecidoBradesco", false},
        {341, -1, "pnlFavorecidoItau", "pnlDadosFavorecidoItau", false},
        {356, -1, "pnlFavorecidoReal", "pnlDadosFavorecidoReal", false},
        {399, -1, "TabHSBC", "TabHSBC", true},
        {409, -1, "pnlFavorecidoUnb", "pnlDadosFavorecidoUnb", false},
        {422, -1, "PnlSafraFavorecido", "PnlSafraFavorecido", false},
        {637, -1, "pnlSofisaFavorecido", "pnlSofisaFavorecido", false},
        {745, -1, "pnlFavorecidoCtb", "pnlDadosFavorecidoCtb", false},
        {756, -1, "PnlFavorecidoCPF_CNPJSicoob", "PnlFavorecidoCPF_CNPJSicoob", false},
    };
    return b;
}

// Null is tested first, so the text is taken only from a value that exists. A zero is not empty.
bool vazio(const Value& v) { return v.isNull() || v.toString().empty(); }

}  // namespace

// Reads the payer's data of one company; padroesFavorecido sets the parameter and opens it for
// each row. The three selected names are the ones it reads back, so they must stay in step.
TF_Titulo_Pagar_Detalhe_Modalidade::EmpresaLocal::EmpresaLocal() {
    SetName("Q_EmpresaLocal");
    SetDatabaseName("Data_Base");
    for (const char* l : {"select e.cgc,", "e.razao_social,", "e.tipo_pessoa", "from torvo_fis.empresa e",
                          "where e.codigo_empresa = :codigo_empresa"})
        SQL().Add(l);
}

// The order of the three steps matters: leftovers of the previous row are hidden, the bank's rules
// then set the panels, and only afterwards can padroesFavorecido judge from their visibility which
// favoured data to empty.
void TF_Titulo_Pagar_Detalhe_Modalidade::MostraPaginaModalidade() {
    // 1.
    C<TTabSheet>("TabPix").SetTabVisible(false);
    C<TPanel>("pnlObservacao").SetVisible(false);
    // Everything below reads the row, so without an open table the work ends once the two
    // leftovers are hidden.
    if (!MainTable || !MainTable->Active()) return;
    // 2. A refused supplier bank on the four regional pages aborts here,
    // and the defaults below are not applied for this display.
    const std::string modalidade = texto("MODALIDADE_PAGAMENTO");
    const int banco = static_cast<int>(valor("CODIGO_BANCO_MODALIDADE").asDouble());
    // The layout matters only for 237, where it chooses between two different tables and pages.
    const bool cnab240 = leiaute_pagfor == "CNAB 240";
    switch (banco) {
    case 1: aplicaSubPagina(bancoDoBrasil(), modalidade); break;
    case 33: aplicaSubPagina(santander(), modalidade); break;
    case 341: aplicaSubPagina(itau(), modalidade); break;
    case 356: aplicaSubPagina(real(), modalidade); break;
    case 409: aplicaSubPagina(unibanco(), modalidade); break;
    case 237: aplicaSubPagina(cnab240 ? bradescoCnab240() : bradescoPagfor(), modalidade); break;
    // This bank, 422, 637 and 756 have routines of their own instead of a table: the first shows
    // the page, the second adjusts its fields.
    case 41:
        chamaParte("MostraPaginaBanrisul");
        chamaParte("AjustaCamposBanrisul");
        break;
    case 422:
        chamaParte("MostraPaginaSafra");
        chamaParte("AjustaCamposSafra");
        break;
    case 637:
        chamaParte("MostraPaginaSofisa");
        chamaParte("AjustaCamposSofisa");
        break;
    case 745: aplicaSubPagina(citibank(), modalidade); break;
    case 756:
        chamaParte("MostraPaginaSicoob");
        chamaParte("AjustaCamposSicoob");
        break;
    default: break;
    }
    // 3.
    padroesFavorecido();
}

// If no row names the modality, the tabs keep their state and only antes and campos act. A code
// put in two rows would take effect only in the earlier one.
void TF_Titulo_Pagar_Detalhe_Modalidade::aplicaSubPagina(const RegrasBancoSubPagina& banco,
                                                         const std::string& modalidade) {
    for (const EfeitoSubPagina& e : banco.antes) aplicaEfeito(e, banco, modalidade);
    for (const RegrasBancoSubPagina::Linha& l : banco.linhas) {
        if (!naLista(modalidade, l.codigos)) continue;
        for (const EfeitoSubPagina& e : l.efeitos) aplicaEfeito(e, banco, modalidade);
        break;
    }
    // Run after the row, because some of these effects test which tab the row made visible.
    for (const EfeitoSubPagina& e : banco.campos) aplicaEfeito(e, banco, modalidade);
    // A hidden tab cannot stay the page shown: the first visible one takes
    // its place.
    TPageControl& pc = C<TPageControl>(banco.paginas);
    // On the Pagfor page, modality 31 hides TabSheet_cc; if that was active, the first visible
    // page in page order becomes active. If no tab is visible, the active page is left alone.
    if (pc.ActivePage() && !pc.ActivePage()->TabVisible())
        for (int i = 0; i < pc.PageCount(); ++i)
            if (pc.Pages(i)->TabVisible()) {
                pc.SetActivePage(pc.Pages(i));
                break;
            }
}

bool TF_Titulo_Pagar_Detalhe_Modalidade::condicaoSubPagina(int condicao) const {
    switch (condicao) {
    case Inserindo: return inserindo();
    // Compared with exact values, so anything other than 0 or 1 satisfies neither this condition
    // nor the next.
    case Fgts1: return valor("PAGAMENTO_FGTS").asDouble() == 1;
    case Fgts0: return valor("PAGAMENTO_FGTS").asDouble() == 0;
    case BancoFornecedorDeOutro: {
        const Value b = valor("CODIGO_BANCO_FORNECEDOR");
        // An empty bank code does not count as another bank; it is ruled out before the number is
        // read.
        return !vazio(b) && b.asDouble() != 237;
    }
    case TituloSemFavorecido: {
        const Value f = tituloAtual("CODIGO_FAVORECIDO");
        // Null and 0 both mean that the title names no favoured party, the same test
        // padroesFavorecido makes before copying one.
        return f.isNull() || f.asDouble() == 0;
    }
    // Sempre ends here, as would a new condition without a case of its own, which would then
    // always hold.
    default: return true;
    }
}

void TF_Titulo_Pagar_Detalhe_Modalidade::aplicaEfeito(const EfeitoSubPagina& e, const RegrasBancoSubPagina& banco,
                                                      const std::string& modalidade) {
    // These three tests skip the effect entirely and leave the control as it is; the value
    // computed after them may turn out false but is still applied.
    if (e.so && !naLista(modalidade, e.so)) return;
    if (!condicaoSubPagina(e.se)) return;
    if (e.comAba && !C<TTabSheet>(e.comAba).TabVisible()) return;
    // The list test is an equality: shown "iff" is true == listed, enabled "unless" is false ==
    // listed. The extra condition can only turn the result to false.
    const bool v = (e.sse ? e.valor == naLista(modalidade, e.sse) : e.valor) && condicaoSubPagina(e.e);
    switch (e.faz) {
    case Faz::Mostra: {
        TTabSheet& s = C<TTabSheet>(e.alvo);
        TPageControl* pc = s.PageControl();
        // One pass shows this tab and hides its siblings, and the page is activated only once its
        // tab is visible.
        for (int i = 0; i < pc->PageCount(); ++i) pc->Pages(i)->SetTabVisible(pc->Pages(i) == &s);
        pc->SetActivePage(&s);
        break;
    }
    case Faz::Ativa: {
        TTabSheet& s = C<TTabSheet>(e.alvo);
        s.PageControl()->SetActivePage(&s);
        break;
    }
    case Faz::Aba: C<TTabSheet>(e.alvo).SetTabVisible(v); break;
    case Faz::Visivel: C<TControl>(e.alvo).SetVisible(v); break;
    case Faz::Habilita: C<TControl>(e.alvo).SetEnabled(v); break;
    case Faz::Caption: {
        std::string t = e.texto;
        // Replaces the first "%K" only. Captions without the mark skip this block and do not read
        // the Santander list.
        if (const auto k = t.find("%K"); k != std::string::npos) {
            // The Santander list's text, or the row's stored description.
            std::string lista = C<TDBComboBox>("dbFormaLancamentoSantander").Text();
            if (lista.empty()) lista = texto("DESCRICAO_MODALIDADE");
            t.replace(k, 2, lista);
        }
        C<TControl>(e.alvo).SetCaption(t);
        break;
    }
    case Faz::Item: C<TCustomRadioGroup>(e.alvo).SetItemEnabled(e.item, v); break;
    case Faz::Escolhe: {
        TDBRadioGroup& g = C<TDBRadioGroup>(e.alvo);
        // The index is set before Value is read, so the value stored is that of the new entry. The
        // write needs an edited row and a bound column, so browsing moves the group without
        // changing data.
        g.SetItemIndex(e.item);
        if (emEdicao() && !g.DataField().empty()) poe(g.DataField().c_str(), Value(g.Value()));
        break;
    }
    case Faz::Letras:
        // Each character is one panel: "XO" with suffix "BB" looks up two names. A letter for
        // which PainelTributoDe gives null is passed over, so a shared letter list may name panels
        // a bank does not have.
        for (const char* l = e.alvo; *l; ++l)
            if (const char* painel = banco.sufixo ? PainelTributoDe(banco.sufixo, *l) : nullptr)
                C<TControl>(painel).SetVisible(v);
        break;
    case Faz::Favorecido: C<TControl>(banco.favorecido).SetVisible(v); break;
    case Faz::Dados: C<TControl>(banco.dados).SetVisible(v); break;
    case Faz::Grava: poe(e.alvo, Value(e.texto)); break;
    // The null test is needed because a std::string must not be built from a null pointer.
    case Faz::Chama: chamaParte(e.alvo, e.texto ? e.texto : ""); break;
    }
}

// Runs a routine by the name the tables carry. A name not listed below does nothing beyond the
// notification, so a new chama needs a line here.
void TF_Titulo_Pagar_Detalhe_Modalidade::chamaParte(const std::string& rotina, const std::string& argumento) {
    // An optional listener hears of the call before it happens, with the argument after a space,
    // as in "ConfiguraLayoutTributo B".
    if (AoChamarParte) AoChamarParte(argumento.empty() ? rotina : rotina + " " + argumento);
    if (rotina == "MontaGridCamposBoleto") return MontaGridCamposBoleto();
    if (rotina == "ConfiguraLayoutTributo") return ConfiguraLayoutTributo(argumento);
    if (rotina == "dbeFilialCitiBankExit") return dbeFilialCitiBankExit(this);
    if (rotina == "MostraPaginaBanrisul") return MostraPaginaBanrisul();
    if (rotina == "AjustaCamposBanrisul") return AjustaCamposBanrisul();
    if (rotina == "MostraPaginaSafra") return MostraPaginaSafra();
    if (rotina == "AjustaCamposSafra") return AjustaCamposSafra();
    if (rotina == "MostraPaginaSofisa") return MostraPaginaSofisa();
    if (rotina == "AjustaCamposSofisa") return AjustaCamposSofisa();
    if (rotina == "MostraPaginaSicoob") return MostraPaginaSicoob();
    if (rotina == "AjustaCamposSicoob") return AjustaCamposSicoob();
}

// The favoured party, payer and drawer of the row, from the title and its
// company; on a new row, the favoured data the bank page does not show is
// emptied.
void TF_Titulo_Pagar_Detalhe_Modalidade::padroesFavorecido() {
    // Written as text; a null source leaves the column null.
    auto escreve = [this](const char* coluna, const Value& v) {
        db::TField* f = linha().FindField(coluna);
        // A column the row's dataset does not have is silently passed over.
        if (!f) return;
        if (v.isNull())
            f->Clear();
        else
            f->SetAsString(v.toString());
    };
    auto doTitulo = [this](const char* coluna) { return tituloAtual(coluna); };
    // 1.
    if (inserindo() && vazio(valor("RAZAO_SOCIAL_FAVORECIDO")))
        escreve("RAZAO_SOCIAL_FAVORECIDO", doTitulo("RAZAO_SOCIAL_FORNECEDOR"));
    // 2.
    Q_EmpresaLocal.Close();
    // The query is closed first so that reopening it fetches the company of the current title.
    Q_EmpresaLocal.ParamByName("codigo_empresa").SetValue(tituloAtual("CODIGO_EMPRESA_LOCAL"));
    Q_EmpresaLocal.Open();
    // Comes after step 1, so on a new row the drawer can receive the supplier's name just written.
    // Unlike the favoured party, drawer and payer are also filled on existing rows.
    if (vazio(valor("RAZAO_SOCIAL_SACADOR"))) escreve("RAZAO_SOCIAL_SACADOR", valor("RAZAO_SOCIAL_FAVORECIDO"));
    // The payer's name alone decides: if it is empty, name, person type and document are all
    // written from the company, and if it is filled, none is. Without a company record the payer
    // stays as it was.
    if (!Q_EmpresaLocal.Eof() && vazio(valor("RAZAO_SOCIAL_PAGADOR"))) {
        escreve("RAZAO_SOCIAL_PAGADOR", Q_EmpresaLocal.FieldByName("razao_social")->Value());
        escreve("TIPO_PESSOA_PAGADOR", Q_EmpresaLocal.FieldByName("tipo_pessoa")->Value());
        escreve("CNPJ_CPF_PAGADOR", Q_EmpresaLocal.FieldByName("cgc")->Value());
    }
    // 3.
    if (inserindo() && vazio(valor("CNPJ_CPF_FAVORECIDO"))) {
        // Person type and document go together, so that the type always belongs to the document
        // beside it.
        escreve("TIPO_PESSOA_FAVORECIDO", doTitulo("TIPO_PESSOA_FORNECEDOR"));
        escreve("CNPJ_CPF_FAVORECIDO", doTitulo("CGC_FORNECEDOR"));
    }
    // 4.
    if (vazio(valor("CNPJ_CPF_SACADOR"))) {
        // Follows step 3 so that the drawer's document can come from the one just filled in.
        escreve("TIPO_PESSOA_SACADOR", valor("TIPO_PESSOA_FAVORECIDO"));
        escreve("CNPJ_CPF_SACADOR", valor("CNPJ_CPF_FAVORECIDO"));
    }
    // The rest overwrites or empties favoured data, which must not happen to rows already stored.
    if (!inserindo()) return;
    // 5. The title is paid to a third party.
    const Value favorecido = tituloAtual("CODIGO_FAVORECIDO");
    // Overwrites what steps 1 and 3 wrote, but after the drawer was copied. With supplier A,
    // favoured party B and a blank new row, the drawer stays A while the favoured party becomes B.
    if (!favorecido.isNull() && favorecido.asDouble() != 0) {
        const std::pair<const char*, const char*> deTitulo[] = {
            {"TIPO_PESSOA_FAVORECIDO", "TIPO_PESSOA_FORNECEDOR"},
            {"CNPJ_CPF_FAVORECIDO", "CGC_FAVORECIDO"},
            {"CODIGO_BANCO_FORNECEDOR", "CODIGO_BANCO_FAVORECIDO_CCE"},
            {"CODIGO_AGENCIA_FORNECEDOR", "AGENCIA_FAVORECIDO_CCE"},
            {"CONTA_CORRENTE_FORNECEDOR", "CONTA_FAVORECIDO_CCE"},
            {"DIGITO_AGENCIA_FORNECEDOR", "DIGITO_AGENCIA_CCE"},
            {"DIGITO_CONTA_FORNECEDOR", "DIGITO_CONTA_FAVORECIDO_CCE"},
            {"RAZAO_SOCIAL_FAVORECIDO", "RAZAO_FAVORECIDO"}};
        // Written without testing for existing content, and a null source clears the column, so no
        // supplier bank data is left mixed with the favoured party's.
        for (const auto& [coluna, doTituloColuna] : deTitulo) escreve(coluna, doTitulo(doTituloColuna));
    }
    // 6. and 7.
    const int banco = static_cast<int>(valor("CODIGO_BANCO_MODALIDADE").asDouble());
    const int cnab240 = leiaute_pagfor == "CNAB 240" ? 1 : 0;
    for (const Bandeira& b : bandeiras()) {
        // A cnab240 of -1 fits either layout; 0 and 1 must equal the current one, which is how 237
        // finds its own entry.
        if (b.banco != banco || (b.cnab240 >= 0 && b.cnab240 != cnab240)) continue;
        auto ligada = [&](const char* nome) {
            return b.aba ? C<TTabSheet>(nome).TabVisible() : C<TControl>(nome).Visible();
        };
        // Reads the visibility that the bank's rules have just set. For Banco do Brasil and
        // modality 16 both panels are hidden, so name, person type and document are emptied,
        // including any copied in step 5.
        if (!valor("RAZAO_SOCIAL_FAVORECIDO").isNull() && !ligada(b.nome)) limpa({"RAZAO_SOCIAL_FAVORECIDO"});
        if (!valor("CNPJ_CPF_FAVORECIDO").isNull() && !ligada(b.documento))
            limpa({"TIPO_PESSOA_FAVORECIDO", "CNPJ_CPF_FAVORECIDO"});
        // One entry decides, so the search ends at the first match.
        break;
    }
}

}  // namespace payables
