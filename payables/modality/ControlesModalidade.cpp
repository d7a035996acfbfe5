/*
 * Builds the table of screen controls for the payment modality: each control's name, kind, parent,
 * bound column, caption and entries. ControlesModalidade first lists the frame above the pages,
 * then the bank pages from PaginasBanco, then the controls on them, and last adds what the
 * separate parts declare. juntaRepetidos then folds repeated declarations into one entry for each
 * name, or throws when they contradict each other. The fixed payment-kind lists are kept apart
 * with their codes, and ItensModalidade hands them out by control name. The tables are built once,
 * on first use, and returned by constant reference.
 */
#include "payables/modality/ControlesModalidade.h"

#include "payables/modality/ControlesModalidadePartes.h"

#include <map>
#include <stdexcept>
#include <string_view>

namespace payables {

namespace {

using T = TipoControleModalidade;

// Compares optional texts by content. The pointer test comes first so that two nulls count as
// equal, and a string_view is made only when both are set, since building one from null is
// undefined. Null and an empty text are different.
bool mesmoTexto(const char* a, const char* b) { return a == b || (a && b && std::string_view(a) == b); }

// Whether one of two places of a control lies inside the other.
bool umDentroDoOutro(const std::map<std::string, const char*>& pais, const char* a, const char* b) {
    // Gives the parent of a control, or null both for a top-level control and for a name the map
    // lacks. Either one ends the climb below, so the parents must not form a loop.
    auto pai = [&](const char* c) -> const char* {
        auto it = pais.find(c);
        return it == pais.end() ? nullptr : it->second;
    };
    // Climbs from c towards the top and looks for de on the way; c itself counts, so equal places
    // pass. From tbPIX the climb goes to pgFormaLancItau, TabItau and PageControl1, so tbPIX lies
    // inside TabItau.
    auto dentro = [&](const char* c, const char* de) {
        for (const char* p = c; p; p = pai(p))
            if (mesmoTexto(p, de)) return true;
        // A null place is the top level, which holds everything. A control declared without a page
        // therefore agrees with a declaration that puts it on any page.
        return !de;
    };
    // Tried both ways because either declaration may be the more exact one. Siblings fail both:
    // neither tbPIX nor TabTributoItau is met when climbing from the other, so a control placed on
    // both is a conflict.
    return dentro(b, a) || dentro(a, b);
}

// Each part of the screen declares the controls it relies on, so one control
// may be declared by several parts. The declarations must agree on what the
// control is and what it is bound to; one part may place it on a bank page
// where another puts it on a sub-page of that page, and then the first
// declaration (the frame's, then the parts' in their order) holds. A caption,
// entries or a list given by only one of them completes the others.
std::vector<ControleModalidade> juntaRepetidos(std::vector<ControleModalidade> v) {
    std::vector<ControleModalidade> out;
    // Holds positions in out rather than pointers, because a later push_back may move the
    // elements.
    std::map<std::string, std::size_t> onde;
    std::map<std::string, const char*> pais;  // the place first given for each control
    // A separate pass over the whole list, since a page may be declared after a control that sits
    // on it. emplace leaves an existing name alone, so the first place given is the one kept, the
    // same one that survives in out.
    for (const ControleModalidade& x : v) pais.emplace(x.Nome, x.Pai);
    // A conflict is a mistake in the declarations and not in the user's data, hence logic_error
    // with the control's name to find it by.
    auto conflito = [](const std::string& nome) {
        return std::logic_error("Controle " + nome + " declarado de dois modos");
    };
    for (ControleModalidade& x : v) {
        // out.size() is the index the control will get if it is new. The map copies the name, so
        // moving x into out afterwards does no harm. For a known name emplace changes nothing and
        // returns the entry of the first declaration.
        auto [it, novo] = onde.emplace(x.Nome, out.size());
        if (novo) {
            out.push_back(std::move(x));
            continue;
        }
        ControleModalidade& a = out[it->second];
        // Fills a gap in the kept declaration from the later one, or demands that the two agree.
        // With no caption first and "Pix" later the result is "Pix"; with two different captions
        // it throws.
        auto completa = [&](auto& mine, auto& theirs, bool vazio, bool igual) {
            if (vazio)
                mine = theirs;
            else if (!igual)
                throw conflito(x.Nome);
        };
        // Kind and column must match in every declaration and are never completed: a control
        // declared once with a column and once with null is a conflict. The place only has to be
        // nested, and a.Pai stays as first given even when x names a more exact one.
        if (a.Tipo != x.Tipo || !mesmoTexto(a.Coluna, x.Coluna) || !umDentroDoOutro(pais, a.Pai, x.Pai))
            throw conflito(x.Nome);
        // A later declaration that leaves one of these four empty is not compared on it, so a part
        // may name a control by kind, column and place alone. Each of the four is completed on its
        // own, and entries must match in order as well as in text.
        if (x.Caption) completa(a.Caption, x.Caption, !a.Caption, mesmoTexto(a.Caption, x.Caption));
        if (!x.Itens.empty()) completa(a.Itens, x.Itens, a.Itens.empty(), a.Itens == x.Itens);
        if (!x.Valores.empty()) completa(a.Valores, x.Valores, a.Valores.empty(), a.Valores == x.Valores);
        if (x.Lista) completa(a.Lista, x.Lista, !a.Lista, mesmoTexto(a.Lista, x.Lista));
    }
    // The result keeps the order in which the names first appeared.
    return out;
}

// Pairs of caption and code, keyed by the name of the control that shows them. A code has meaning
// only within its list: "07" is TED CIP in DBComboBox1 but GPS in dbFormaLancamentoUnb. Codes are
// text, with leading zeros, and those of dbFormaLancamentoCtb have three digits, so compare them
// as strings.
const std::map<std::string, std::vector<ItemModalidade>>& listas() {
    // The last entry of DBComboBox2 is a blank caption with a null code, so test a code before
    // making a string of it. Many captions of DBCBFormaLancamentoBradesco end in a tab, which is
    // part of the text: a comparison with the caption typed without it fails.
    static const std::map<std::string, std::vector<ItemModalidade>> l = {
        {"DBComboBox1",
         {{"Crédito Conta Corrente", "01"},
          {"Cheque OP - Ordem Pagamento", "02"},
          {"DOC - Documento Ordem de Crédito", "03"},
          {"Crédito Conta Corrente Real Time", "05"},
          {"TED CIP", "07"},
          {"TED STR", "08"},
          {"Título de Terceiro (Boleto Bancário)", "31"},
          {"Rastreamento de Titulo (DDA)", "30"}}},
        {"DBComboBox2",
         {{"Crédito Conta Corrente", "01"},
          {"Crédito Administrativo", "02"},
          {"DOC - Documento de Crédito", "03"},
          {"Crédito em Conta Poupança", "05"},
          {"Emissão de Cheque Salário", "07"},
          {"Arrecadação de Tributos Federais", "34"},
          {"Liquidação de Títulos em Carteira de Cobrança no HSBC", "30"},
          {"Liquidação de Títulos em Carteira em outros Bancos", "31"},
          {" ", nullptr}}},
        {"dbFormaLancamento",
         {{"Crédito em Conta Corrente", "01"},
          {"Crédito Administrativo", "02"},
          {"DOC/TED - Documento de Crédito", "03"},
          {"Cartão Salário", "04"},
          {"Crédito em Conta Poupança", "05"},
          {"OP à disposição", "10"},
          {"Liquidação de Títulos do próprio Banco", "30"},
          {"Pagamento de Títulos de outros Bancos", "31"},
          {"Pagamento de Contas e Tributos com Código de Barras", "11"},
          {"Tributo - DARF Normal", "16"},
          {"Tributo - GPS (Guia da Previdência Social)", "17"},
          {"Tributo - DARF Simples", "18"},
          {"Tributo - DARJ", "21"},
          {"Tributo - GARE-SP ICMS", "22"},
          {"Tributo - GARE-SP DR", "23"},
          {"Tributo - GARE-SP ITCMD", "24"}}},
        {"dbFormaLancamentoReal",
         {{"Crédito em Conta Corrente", "01"},
          {"Cheque Pagamento / Administrativo", "02"},
          {"DOC / TED", "03"},
          {"Recibo (OP à Disposição)", "10"},
          {"Pagamento de Contas e Tributos com Código de Barras", "11"},
          {"Tributo - DARF Normal", "16"},
          {"Tributo - GPS (Guia da Previdência Social)", "17"},
          {"Tributo - DARF Simples", "18"},
          {"Pagamento com Autenticação", "20"},
          {"Tributo - GARE SP ICMS", "22"},
          {"Tributo - GARE SP DR", "23"},
          {"Tributo - GARE SP ITCMD", "24"},
          {"Tributo - IPVA SP", "25"},
          {"Tributo - Licenciamento SP", "26"},
          {"Tributo - DPVAT SP", "27"},
          {"Liquidação de Títulos do Próprio Banco", "30"},
          {"Pagamento de Títulos de Outros Bancos", "31"},
          {"TED - Outra Titularidade", "41"},
          {"TED - Mesma Titularidade", "43"}}},
        {"dbFormaLancamentoUnb",
         {{"Crédito em Conta Corrente de Outros Bancos (DOC / TED)", "01"},
          {"Crédito em Conta Corrente do Unibanco", "02"},
          {"OCT (Ordem de Créd. por Teleprocessamento)/Cobrança Especial", "03"},
          {"Ordem Pagamento/Cheque Administrativo", "04"},
          {"Liquidação de Títulos do Próprio Banco", "30"},
          {"Pagamento de Títulos de Outros Bancos", "31"},
          {"Tributo - DARF Simples", "05"},
          {"Tributo - DARF Normal", "06"},
          {"Tributo - GPS (Guia da Previdência Social)", "07"}}},
        {"dbFormaLancamentoCtb",
         {{"DOC COMPE", "071"},
          {"Transf. de fundos de uma conta Citibank para outra conta Citibank", "072"},
          {"Cheque administrativo", "073"},
          {"Pagamento de título bancário (Ficha de Compensação)", "081"},
          {"TED (novo)", "083"}}},
        {"dbFormaLancamentoItau",
         {{"CRÉDITO EM CONTA CORRENTE NO ITAÚ", "01"},
          {"CHEQUE PAGAMENTO/ADMINISTRATIVO", "02"},
          {"DOC \"C\"", "03"},
          {"CRÉDITO EM CONTA POUPANÇA NO ITAÚ", "05"},
          {"CRÉDITO EM CONTA CORRENTE DE MESMA TITULARIDADE", "06"},
          {"DOC \"D\"", "07"},
          {"ORDEM DE PAGAMENTO À DISPOSIÇÃO", "10"},
          {"PAGAMENTO DE CONCESSIONÁRIAS", "13"},
          {"DARF NORMAL", "16"},
          {"GPS - GUIA DA PREVIDÊNCIA SOCIAL", "17"},
          {"DARF SIMPLES", "18"},
          {"IPTU", "19"},
          {"GARE - SP ICMS", "22"},
          {"IPVA", "25"},
          {"DPVAT", "27"},
          {"GR-PR - COM CÓDIGO DE BARRAS", "28"},
          {"PAGAMENTO DE TÍTULOS EM COBRANÇA NO ITAÚ", "30"},
          {"PAGAMENTO DE TÍTULOS EM COBRANÇA EM OUTROS BANCOS", "31"},
          {"TED - OUTRO TITULAR", "41"},
          {"TED - MESMO TITULAR", "43"},
          {"CARTÃO SALÁRIO", "60"},
          {"PIX TRANSFERÊNCIA", "45"},
          {"PIX QR-CODE", "47"}}},
        {"dbFormaLancamentoSantander",
         {{"Crédito em Conta Corrente", "01"},
          {"Transferências para outros bancos (DOC, TED CIP e TED STR)", "03"},
          {"Crédito em Conta Poupança", "05"},
          {"Ordem de Pagamento/Recibo", "10"},
          {"Pagamento de Contas e Tributos com Código de Barras", "11"},
          {"Tributo - DARF Normal", "16"},
          {"Tributo - GPS (Guia da Previdência Social)", "17"},
          {"Tributo - DARF Simples", "18"},
          {"Caixa \"Autenticação\"", "20"},
          {"Tributo - GARE SP ICMS", "22"},
          {"Tributo - GARE SP DR", "23"},
          {"Tributo - GARE SP ITCMD", "24"},
          {"Tributo - IPVA SP, RS e MG", "25"},
          {"Tributo - LICENCIAMENTO SP, RS e MG", "26"},
          {"Tributo - DPVAT SP, RS e MG", "27"},
          {"Liquidação de Títulos do Próprio Banco", "30"},
          {"Liquidação de Títulos outros Bancos", "31"},
          {"Ordem de Crédito por Teleprocessamento - OCT", "35"}}},
        {"DBCBFormaLancamentoBradesco",
         {{"Cadastro de favorecidos \t", "99"},
          {"Cartão Salário\t", "04"},
          {"Cheque Pagamento / Administrativo\t", "02"},
          {"Crédito em Conta Corrente\t", "01"},
          {"Crédito em Conta Poupança\t", "05"},
          {"Débito em Conta Corrente\t", "50"},
          {"Depósito Judicial em Conta Corrente\t", "71"},
          {"Depósito Judicial em Poupança\t", "72"},
          {"DOC/TED\t", "03"},
          {"Extrato de Conta Corrente\t", "40"},
          {"Extrato de Conta Investimento\t", "73"},
          {"Extrato para Gestão de Caixa\t", "70"},
          {"Liquidação de Títulos do Próprio Banco", "30"},
          {"OP à Disposição\t", "10"},
          {"Pagamento com Autenticação\t", "20"},
          {"Pagamento de Contas e Tributos com Código de Barras\t", "11"},
          {"Pagamento de Títulos de Outros Bancos", "31"},
          {"Pix QR-CODE", "47"},
          {"Pix Transferência", "45"},
          {"TED - Mesma Titularidade \t", "43"},
          {"TED - Outra Titularidade \t", "41"},
          {"TED para Transferência de Conta Investimento\t", "44"},
          {"Tributo - DARF Normal\t", "16"},
          {"Tributo - DARF Simples\t", "18"},
          {"Tributo - DARJ\t", "21"},
          {"Tributo - DPVAT\t", "27"},
          {"Tributo - GARE-SP DR\t", "23"},
          {"Tributo - GARE-SP ICMS\t", "22"},
          {"Tributo - GARE-SP ITCMD\t", "24"},
          {"Tributo - GPS (Guia da Previdência Social)\t", "17"},
          {"Tributo - IPTU - Prefeituras\t", "19"},
          {"Tributo - IPVA\t", "25"},
          {"Tributo - Licenciamento\t", "26"}}},
    };
    return l;
}

// Copies the captions in list order and leaves the codes out. Entry n of the control is thus entry
// n of ItensModalidade, which is the way back from a chosen line to its code. An unknown list name
// throws.
std::vector<std::string> captions(const char* lista) {
    std::vector<std::string> out;
    for (const ItemModalidade& i : ItensModalidade(lista)) out.emplace_back(i.Caption);
    return out;
}

// The two choices of every layout group, in a fixed order: index 0 is the barcode, index 1 the
// typed line. This is a namespace-scope object that ControlesModalidade copies on its first call,
// so that call must not come from the start-up code of another static object.
const std::vector<std::string> kLayout = {"Código de Barra", "Linha Digitável"};

}  // namespace

// The name must match a key of listas() exactly, case included, otherwise out_of_range is thrown
// rather than an empty list returned. The reference points into the static table, so it stays
// valid and callers may keep it.
const std::vector<ItemModalidade>& ItensModalidade(const std::string& lista) {
    auto it = listas().find(lista);
    if (it == listas().end()) throw std::out_of_range("no payment-kind list " + lista);
    return it->second;
}

// The order here is the order in which the pages are added under PageControl1. The number 237
// stands on two rows, TabBradesco and TabBradescoCNAB240, with the same caption, so neither number
// nor caption is enough to tell those pages apart; only the page name is unique.
const std::vector<PaginaBanco>& PaginasBanco() {
    static const std::vector<PaginaBanco> p = {
        // clang-format off
        {"TabBrasil", 1, "Banco do Brasil"},       {"TabSantander", 33, "Santander"},
        {"tabBanrisul", 41, "Banrisul"},           {"TabBradesco", 237, "Bradesco"},
        {"TabBradescoCNAB240", 237, "Bradesco"},   {"TabItau", 341, "Itaú"},
        {"TabReal", 356, "Banco Real"},            {"TabHSBC", 399, "HSBC"},
        {"TabUnibanco", 409, "Unibanco"},          {"tabSafra", 422, "Safra"},
        {"tabSofisa", 637, "Sofisa"},              {"TabCitibank", 745, "CitiBank"},
        // clang-format on
        {"TbSSicoob", 756, "SICOOB"},
    };
    return p;
}

// Gives the finished table, one entry for each control name. To add a control, declare it here or
// in one of the parts; declaring it in several places is allowed as long as juntaRepetidos finds
// them in agreement.
const std::vector<ControleModalidade>& ControlesModalidade() {
    // The lambda runs once, at the first call. If it throws, because of a conflict or a missing
    // list, the static stays unset and the next call builds it again and meets the same error.
    static const std::vector<ControleModalidade> c = [] {
        std::vector<ControleModalidade> v = {
            // Above the pages: the modality's bank.
            {"DBEdit2", T::EditDados, nullptr, "CODIGO_BANCO_MODALIDADE", nullptr, {}, {}},
            {"SpeedButton6", T::Botao, nullptr, nullptr, nullptr, {}, {}},
            {"SpeedButton7", T::Botao, nullptr, nullptr, nullptr, {}, {}},
            {"DBText1", T::TextoDados, nullptr, "BANCO_MODALIDADE", nullptr, {}, {}},
            // The amount the row pays; the amount cap of the row's checks
            // brings the user back to it.
            {"DBEditValor", T::EditDados, nullptr, "VALOR", nullptr, {}, {}},
            {"B_AtualizaCadForn", T::Botao, nullptr, nullptr, "&Atualizar Fornecedor", {}, {}},
            {"B_Leitor", T::Botao, nullptr, nullptr, "&Leitor", {}, {}},
            {"PageControl1", T::Paginas, nullptr, nullptr, nullptr, {}, {}},
        };
        // Taking the pages from PaginasBanco keeps the two tables in step: a bank row added there
        // gets its page here without further change.
        for (const PaginaBanco& p : PaginasBanco())
            v.push_back({p.Pagina, T::Pagina, "PageControl1", nullptr, p.Caption, {}, {}});
        auto add = [&](ControleModalidade x) { v.push_back(std::move(x)); };
        // Sub-page controls and their pages.
        const std::vector<std::pair<const char*, std::vector<std::pair<const char*, const char*>>>> sub = {
            {"pgFormaLancBB",
             {{"TabCreditoCCBB", "Crédito em Conta Corrente"},
              {"TabDupBancariaBB", "Liquidação de Títulos em Carteira de Cobrança"},
              {"TabTributoBB", "Tributo"}}},
            {"PageControl2",
             {{"TabSheet_cc", "Crédito em Conta Corrente"},
              {"TabSheet_doc", "DOC - Documento de Ordem de Crédito"},
              {"TabSheet_terceiro", "Título de Terceiro"},
              {"TabSheet_ChequeOp", "Cheque OP"},
              {"TabDDA", "Rastreamento de Títulos (DDA)"}}},
            {"pgFormaLancBradesco",
             {{"TabCreditoCCBradesco", "Crédito em Conta Corrente"},
              {"TabDupBancariaBradesco", "Liquidação de Títulos em Carteira de Cobrança"},
              {"TabTributoBradesco", "Tributo "},
              {"TabIpvaBradeco", "Ipva"},
              {"TabContasTributosComCodigoBarras", "Contas e Tributos com Código de Barras"},
              {"TabPix", "Pix"}}},
            {"pgFormaLancItau",
             {{"TabCreditoCCItau", "Crédito em Conta Corrente"},
              {"TabDupBancariaItau", "Liquidação de Títulos em Carteira de Cobrança"},
              {"TabTributoItau", "Tributo "},
              {"TabIpvaItau", "Ipva"},
              {"tbPIX", "Pix"}}},
            {"PageControl3",
             {{"TabSheet1", "Crédito em Conta Corrente"},
              {"TabSheet2", "Liquidação de Títulos em Carteira de Cobrança no HSBC"}}},
        };
        // Says which bank page holds each sub-page control. It needs one entry for every name in
        // sub, because at() below throws when one is absent.
        const std::map<std::string, const char*> paiSub = {{"pgFormaLancBB", "TabBrasil"},
                                                           {"PageControl2", "TabBradesco"},
                                                           {"pgFormaLancBradesco", "TabBradescoCNAB240"},
                                                           {"pgFormaLancItau", "TabItau"},
                                                           {"PageControl3", "TabHSBC"}};
        // Each sub-page control goes in before its own pages, so parents precede children in the
        // table. This gives chains such as TabPix, pgFormaLancBradesco, TabBradescoCNAB240,
        // PageControl1, which the nesting test climbs.
        for (const auto& [pc, paginas] : sub) {
            add({pc, T::Paginas, paiSub.at(pc), nullptr, nullptr, {}, {}});
            for (const auto& [nome, caption] : paginas) add({nome, T::Pagina, pc, nullptr, caption, {}, {}});
        }
        add({"pnlPagadorItau", T::Painel, "TabItau", nullptr, nullptr, {}, {}});
        // The payment-kind lists.
        const std::vector<std::pair<const char*, const char*>> fixas = {
            // clang-format off
            {"DBComboBox1", "TabBradesco"},          {"DBComboBox2", "TabHSBC"},
            {"dbFormaLancamento", "TabBrasil"},      {"dbFormaLancamentoReal", "TabReal"},
            {"dbFormaLancamentoUnb", "TabUnibanco"}, {"dbFormaLancamentoCtb", "TabCitibank"},
            {"dbFormaLancamentoItau", "TabItau"},    {"dbFormaLancamentoSantander", "TabSantander"},
            // clang-format on
            {"DBCBFormaLancamentoBradesco", "TabBradescoCNAB240"},
        };
        // The control name doubles as the key into listas(), so a name added to fixas needs a list
        // there or the build throws. All of these share one column, and only captions go in:
        // Valores stays empty, and the codes are left to ItensModalidade.
        for (const auto& [nome, pagina] : fixas)
            add({nome, T::ListaDados, pagina, "DESCRICAO_MODALIDADE", nullptr, captions(nome), {}});
        // These four banks have no fixed list. Their controls name a query as the source of the
        // entries and bind to MODALIDADE_PAGAMENTO, not to the DESCRICAO_MODALIDADE used by the
        // fixed lists above.
        for (const auto& [nome, pagina] :
             std::vector<std::pair<const char*, const char*>>{{"cmbBanrisulModalidade", "tabBanrisul"},
                                                              {"cmbSafraModalidade", "tabSafra"},
                                                              {"cmbSofisaModalidade", "tabSofisa"},
                                                              {"DBLkC_ModalidadeSicoob", "TbSSicoob"}}) {
            // Lista is set by name afterwards because the braces fill only the first seven fields,
            // up to Valores.
            ControleModalidade l{nome, T::ListaBusca, pagina, "MODALIDADE_PAGAMENTO", nullptr, {}, {}};
            l.Lista = "Q_ModalidadePagFor";
            add(std::move(l));
        }
        // Barcode entry boxes and layout choices.
        // clang-format off
        for (const auto& [nome, pagina] : std::vector<std::pair<const char*, const char*>>{
                 {"ed_Codigo_Barra", "TabBradesco"},
                 {"edtCodBarHSBC", "TabHSBC"},
                 {"edtCodBarBB", "TabBrasil"},
                 {"edtCodBarReal", "TabReal"},
                 {"edtCodBarUnb", "TabUnibanco"},
                 {"edtCodBarCtb", "TabCitibank"},
                 {"edtCodBarItau", "TabItau"},
                 {"edtCodBarSantander", "TabSantander"},
                 {"edtCodBarBradesco", "TabBradescoCNAB240"},
                 {"EdtCodBarraSicoob", "TbSSicoob"}})
            // clang-format on
            add({nome, T::Edit, pagina, nullptr, nullptr, {}, {}});
        // The Sicoob, Santander and Bradesco CNAB240 pages have two groups each, so a group cannot
        // be found by its page alone. None is bound to a column. The spaces around the caption
        // count: a part that repeats the caption must write them too.
        for (const auto& [nome, pagina] : std::vector<std::pair<const char*, const char*>>{
                 {"rg_Linha_Barra", "TabBradesco"},
                 {"rgTipoLayoutHSBC", "TabHSBC"},
                 {"rgTipoLayoutBB", "TabBrasil"},
                 {"rgTipoLayoutReal", "TabReal"},
                 {"rgTipoLayoutUnb", "TabUnibanco"},
                 {"rgTipoLayoutCtb", "TabCitibank"},
                 {"rgTipoLayoutItau", "TabItau"},
                 {"rgTipoLayoutSantander", "TabSantander"},
                 {"rgTipoLayoutBradesco", "TabBradescoCNAB240"},
                 {"RdGTipoLayoutSicoob", "TbSSicoob"},
                 {"RdGTipoLayoutTributosSicoob", "TbSSicoob"},
                 {"rgTipoLayoutSantanderCtaTriComCodigoBarra", "TabSantander"},
                 {"rgTipoLayoutBradescoCtaTriComCodigoBarra", "TabBradescoCNAB240"}})
            add({nome, T::Grupo, pagina, nullptr, " Tipo Lay-Out ", kLayout, {}});
        // Barcode clear buttons, in the order of the boxes they empty.
        for (const char* nome : {"SpeedButton1", "SpeedButton12", "SpeedButton16", "SpeedButton18", "SpeedButton20",
                                 "SpeedButton22", "SpeedButton23", "SpeedButton26", "SpBCodigoBarraSicoob"})
            add({nome, T::Botao, nullptr, nullptr, nullptr, {}, {}});
        // "Cadastrar Bancos" on the pages (SpeedButton7 sits above them).
        // clang-format off
        for (const auto& [nome, pagina] : std::vector<std::pair<const char*, const char*>>{
                 {"SpeedButton5", "TabBradesco"},
                 {"SpeedButton11", "TabHSBC"},
                 {"SpeedButton31", "TabBradescoCNAB240"},
                 {"SpeedButton35", "TabSantander"},
                 {"SpeedButton36", "TbSSicoob"},
                 {"btnCadastraBancoSafra", "tabSafra"},
                 {"btnCadastraBancoBB", "TabBrasil"},
                 {"btnCadastraBancoReal", "TabReal"},
                 {"btnCadastraBancoUnb", "TabUnibanco"},
                 {"btnCadastraBancoCtb", "TabCitibank"},
                 {"btnCadastraBancoItau", "TabItau"},
                 {"btnCadastraBancoBanrisul", "tabBanrisul"},
                 {"btnCadastraBancoSofisa", "tabSofisa"}})
            // clang-format on
            add({nome, T::Botao, pagina, nullptr, "Cadastrar Bancos", {}, {}});
        // The favoured party's bank lookups of the pages.
        // clang-format off
        for (const auto& [nome, pagina] : std::vector<std::pair<const char*, const char*>>{
                 {"SpeedButton29", "TbSSicoob"},
                 {"SpeedButton2", "TabBradesco"},
                 {"SpeedButton8", "TabHSBC"},
                 {"psqBancoBB1", "TabBrasil"},
                 {"psqBancoReal1", "TabReal"},
                 {"psqBancoUnb1", "TabUnibanco"},
                 {"psqBancoCtb1", "TabCitibank"},
                 {"psqBancoItau1", "TabItau"},
                 {"psqBancoSantander1", "TabSantander"},
                 {"psqBancoBradesco", "TabBradescoCNAB240"}})
            // clang-format on
            add({nome, T::Botao, pagina, nullptr, nullptr, {}, {}});
        // The favoured party's data on each page.
        struct Fav {
            // Ending joined to each prefix below to form a control name.
            const char* sufixo;
            // Page that holds the controls with this ending; it cannot be derived from the ending.
            const char* pagina;
        };
        // Note that the ending Bradesco belongs to TabBradescoCNAB240. The controls of TabBradesco
        // do not follow this naming and are listed one by one further down.
        const std::vector<Fav> fav = {{"BB", "TabBrasil"},
                                      {"Real", "TabReal"},
                                      {"Unb", "TabUnibanco"},
                                      {"Ctb", "TabCitibank"},
                                      {"Itau", "TabItau"},
                                      {"Santander", "TabSantander"},
                                      {"Bradesco", "TabBradescoCNAB240"}};
        const std::vector<std::pair<const char*, const char*>> colunasFav = {
            {"edtBanco", "CODIGO_BANCO_FORNECEDOR"},        {"edtAgencia", "CODIGO_AGENCIA_FORNECEDOR"},
            {"edtDigAgencia", "DIGITO_AGENCIA_FORNECEDOR"}, {"edtConta", "CONTA_CORRENTE_FORNECEDOR"},
            {"edtDigConta", "DIGITO_CONTA_FORNECEDOR"},     {"edtFavorecido", "RAZAO_SOCIAL_FAVORECIDO"},
            {"edtCnpjCpf", "CNPJ_CPF_FAVORECIDO"}};
        // Seven banks with seven fields and one person-type group each make 56 controls. The
        // prefix edtBanco with the ending BB, for example, gives edtBancoBB on TabBrasil, bound to
        // CODIGO_BANCO_FORNECEDOR.
        for (const Fav& f : fav) {
            for (const auto& [prefixo, coluna] : colunasFav)
                add({std::string(prefixo) + f.sufixo, T::EditDados, f.pagina, coluna, nullptr, {}, {}});
            // Entries and stored values pair up by position: Física with F, Jurídica with J.
            // Reordering one list without the other would change what is stored.
            add({std::string("rgTipoPessoa") + f.sufixo,
                 T::GrupoDados,
                 f.pagina,
                 "TIPO_PESSOA_FAVORECIDO",
                 nullptr,
                 {"Física", "Jurídica"},
                 {"F", "J"}});
        }
        // The supplier-bank fields of the Bradesco Pagfor, HSBC and Sicoob pages.
        for (const auto& [nome, pagina] : std::vector<std::pair<const char*, const char*>>{{"DBEdit19", "TabBradesco"},
                                                                                           {"DBEdit26", "TabBradesco"},
                                                                                           {"DBEdit6", "TabHSBC"},
                                                                                           {"DBEdit13", "TabHSBC"},
                                                                                           {"DBEdit156", "TbSSicoob"}})
            add({nome, T::EditDados, pagina, "CODIGO_BANCO_FORNECEDOR", nullptr, {}, {}});
        // Written out by name because these do not fit the prefix and ending scheme:
        // edtSofisaFavorecido has the bank in the middle, and the DBEdit names carry no bank at
        // all.
        for (const auto& [nome, pagina] :
             std::vector<std::pair<const char*, const char*>>{{"DBEdit32", "TabBradesco"},
                                                              {"edtSofisaFavorecido", "tabSofisa"},
                                                              {"edtBanrisulFavorecido", "tabBanrisul"},
                                                              {"edtSafraFavorecido", "tabSafra"},
                                                              {"DBEdit4", "TabHSBC"}})
            add({nome, T::EditDados, pagina, "RAZAO_SOCIAL_FAVORECIDO", nullptr, {}, {}});
        add({"DBEdit11", T::EditDados, "TabHSBC", "CODIGO_PARAMETRO_PAG_INSS", nullptr, {}, {}});
        add({"SpeedButton9", T::Botao, "TabHSBC", nullptr, nullptr, {}, {}});
        // Banrisul's clearing chamber and PIX key.
        add({"rgpBanrisulCamaraCompensacao",
             T::GrupoDados,
             "tabBanrisul",
             "CODIGO_COMPENSACAO",
             nullptr,
             {"DOC", "TED", "PIX"},
             {"700", "018", "009"}});
        // Parent of the three PIX controls that follow. Since it lies on tabBanrisul itself, a
        // part may also declare those controls directly on the page without causing a conflict.
        add({"pnlBanrisulPix", T::Painel, "tabBanrisul", nullptr, nullptr, {}, {}});
        // As with the other bound groups, the third entry stores the third value: CPF/CNPJ is kept
        // as "03". The values are text, and the zero in front belongs to them.
        add({"ckb_Banrisul_tipo_chave_pix",
             T::GrupoDados,
             "pnlBanrisulPix",
             "TIPO_CHAVE",
             nullptr,
             {"Telefone", "E-mail", "CPF/CNPJ", "Chave Aleatória", "Dados Bancários"},
             {"01", "02", "03", "04", "05"}});
        // Uses the same texts "01" to "03" as the key type above, but in another column and with
        // another meaning: "02" is Conta Pagamento here and E-mail there.
        add({"ckb_Banrisul_tipo_conta_pix",
             T::GrupoDados,
             "pnlBanrisulPix",
             "TIPO_CONTA",
             nullptr,
             {"Conta Corrente", "Conta Pagamento", "Conta Poupança"},
             {"01", "02", "03"}});
        add({"edt_Banrisul_chave_pix", T::EditDados, "pnlBanrisulPix", "CHAVE_PIX", nullptr, {}, {}});
        // Itaú's PIX service type.
        add({"cxDBRG_itau_pix",
             T::GrupoDados,
             "tbPIX",
             "FINALIDADE_DOC",
             nullptr,
             {"Crédito em Conta", "Pagamento de Aluguel/Condomínio", "Fornecedores", "Salários"},
             {"01", "03", "20", "30"}});
        // The parts come after everything declared here, and their order matters: where two
        // declarations nest, the earlier one fixes the control's place. A part can add controls or
        // fill in a missing caption, entries or list, but it cannot override what was already
        // given.
        for (auto parte : {ControlesModalidadeListas, ControlesModalidadeBoleto, ControlesModalidadeFornecedor,
                           ControlesModalidadeTributos, ControlesModalidadePix, ControlesModalidadeSubPaginas,
                           ControlesModalidadeBancosRegionais, ControlesModalidadeLeitor})
            for (ControleModalidade& x : parte()) v.push_back(std::move(x));
        // Merging waits until every part is in v, because the nesting test needs the parents of
        // all controls, including pages that only a later part declares.
        return juntaRepetidos(std::move(v));
    }();
    return c;
}

}  // namespace payables
