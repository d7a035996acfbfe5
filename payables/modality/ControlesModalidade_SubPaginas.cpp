/*
 * Lists the controls inside the banks' sub-pages as data: panels, labels, edits and radio groups,
 * each with its parent and, where it edits something, its column. The tax panels come from joining
 * three static tables: the page's panel names by letter, the contents of each letter, and the
 * parent pages of each bank. The show-and-hide rules can look panels up in the same letter table.
 * The result is an ordered vector in which a parent stands before its children when both are
 * listed here, because criaControles() looks a parent up by name as it goes.
 */
#include "payables/modality/ControlesModalidade_SubPaginas.h"

#include <map>
#include <tuple>

#include "payables/modality/ControlesModalidadePartes.h"

namespace payables {

namespace {

using T = TipoControleModalidade;

// Shared by the sub-page tables below so that the same payment kind reads alike on each bank's
// tab.
const char* const kCredito = "Crédito em Conta Corrente";
const char* const kBoleto = "Liquidação de Títulos em Carteira de Cobrança";

// What each tax panel edits and the caption it carries.
struct ConteudoTributo {
    // Key that joins this row to PainelTributo::Letra. It has to be unique among the rows, as the
    // search in ControlesModalidadeSubPaginas() keeps the last match.
    char letra;
    // Null for 'X': its panel stays without a caption and carries a separate exercise label
    // instead.
    const char* caption;
    // The bank's suffix is appended to each name, so "dbeIdFgts" becomes "dbeIdFgtsBB" on the BB
    // page. An empty list, as for 'C' and 'Y', gives a panel without edits from here.
    std::vector<std::pair<const char*, const char*>> campos;  // edit name (before the suffix), column
};

const std::vector<ConteudoTributo>& conteudos() {
    // Built once, on the first call, and kept until the program ends, so callers may hold
    // references and pointers into it.
    static const std::vector<ConteudoTributo> c = {
        {'G',
         "FGTS",
         {{"dbeIdFgts", "ID_FGTS"},
          {"dbeLacreConectSocial", "NUMERO_LACRE_CONECT_SOCIAL"},
          {"dbeDigitoLacreConectSocial", "DIGITO_LACRE_CONECT_SOCIAL"}}},
        {'X', nullptr, {{"dbeExercicio", "EXERCICIO"}}},
        {'P', "Número da Parcela / Notificação", {{"dbeParcelaTributo", "NUMERO_PARCELA_NOTIFICACAO"}}},
        {'R', "Valor Receita Bruta Acumulada", {{"dbeReceitaTributo", "VALOR_RECEITA_BRUTA_ACUMULADA"}}},
        {'O', "Valor Outras Entidades", {{"dbeValorOutrasEntidades", "VALOR_OUTRAS_ENTIDADES"}}},
        {'I', "Inscrição Estadual / Cód. Município / N° Declaração", {{"dbeIeTributo", "INSCRICAO_ESTADUAL"}}},
        {'V', "Código Dívida Ativa / N° Etiqueta", {{"dbeDividaAtivaTributo", "CODIGO_DIVIDA_ATIVA"}}},
        {'T', "Tipo do Serviço / Tipo do Pagamento", {{"dbeTipoServicoTributo", "FINALIDADE_DOC"}}},
        {'H', "Valor Honorário", {{"dbeHonorario", "VALOR_HONORARIO"}}},
        // The payment code and the Unibanco document kind are edited by the
        // tax part's own lookups.
        {'C', "Código Pagamento", {}},
        {'N', "Nº Referência (Tributo)", {{"dbeReferenciaTributo", "NUMERO_REFERENCIA_TRIBUTO"}}},
        {'Y', "Tipo Documento", {}},
    };
    return c;
}

// One bank page with sub-pages: where its favoured-party and tax panels sit.
struct PaginaSub {
    // Joins the page to PaineisTributo() and referencias(), and ends the names of the edits
    // generated for it. The spelling must match those keys exactly: an unknown suffix simply
    // yields no tax panels.
    const char* sufixo;
    const char* pagina;
    const char* tributo;     // the tax sub-page; nullptr: none
    // Spelled out per bank instead of built from the suffix, because the Real page's label is
    // plain "lblExercicio" while the others end in the bank's suffix.
    const char* exercicio;   // the exercise label
    const char* favorecido;  // F
    const char* dados;       // D, inside F
};

const std::vector<PaginaSub>& paginas() {
    // The Citibank row has null for the tax sub-page and the exercise label. The builder tests the
    // tax page before it uses either of them.
    static const std::vector<PaginaSub> p = {
        {"BB", "TabBrasil", "TabTributoBB", "lblExercicioBB", "pnlFavorecidoBB", "pnlDadosFavorecidoBB"},
        {"Real", "TabReal", "TabTributoReal", "lblExercicio", "pnlFavorecidoReal", "pnlDadosFavorecidoReal"},
        {"Unb", "TabUnibanco", "TabTributoUnb", "lblExercicioUnb", "pnlFavorecidoUnb", "pnlDadosFavorecidoUnb"},
        {"Itau", "TabItau", "TabTributoItau", "lblExercicioItau", "pnlFavorecidoItau", "pnlDadosFavorecidoItau"},
        {"Santander", "TabSantander", "TabTributoSantander", "lblExercicioSantander", "pnlFavorecidoSantander",
         "pnlDadosFavorecidoSantander"},
        {"Bradesco", "TabBradescoCNAB240", "TabTributoBradesco", "lblExercicioBradesco", "pnlFavorecidoBradesco",
         "pnlDadosFavorecidoBradesco"},
        {"Ctb", "TabCitibank", nullptr, nullptr, "pnlFavorecidoCtb", "pnlDadosFavorecidoCtb"},
    };
    return p;
}

// The reference label and edit the rules enable, where the page names them.
const std::map<std::string, std::pair<const char*, const char*>>& referencias() {
    // Needed because these names do not follow one pattern: Real's label and edit have no suffix,
    // while the other two pages add theirs. A suffix not in the map gets its reference edit from
    // the general naming rule.
    static const std::map<std::string, std::pair<const char*, const char*>> r = {
        {"Real", {"lblReferenciaTributo", "dbeReferenciaTributo"}},
        {"Unb", {"lblReferenciaTributoUnb", "dbeReferenciaTributoUnb"}},
        {"Santander", {"lblReferenciaTributoSantander", "dbeReferenciaTributoSantander"}},
    };
    return r;
}

// Shortens the entries below: what a control does not have may be left off at the end. Strings and
// lists are taken by value and moved on, so names joined at run time can be passed directly.
ControleModalidade controle(std::string nome, T tipo, const char* pai, const char* coluna = nullptr,
                            const char* caption = nullptr, std::vector<std::string> itens = {},
                            std::vector<std::string> valores = {}) {
    // The initialiser is positional, so this order has to match the fields of ControleModalidade:
    // name, kind, parent, column, caption, items, values.
    return {std::move(nome), tipo, pai, coluna, caption, std::move(itens), std::move(valores)};
}

}  // namespace

const std::vector<PainelTributo>& PaineisTributo(const std::string& sufixo) {
    // The order inside a bank's list is the order in which its panels are created. Letters a page
    // does without are simply left out, as 'G' is for Itau and Bradesco.
    static const std::map<std::string, std::vector<PainelTributo>> t = {
        {"BB",
         {{'G', "pnlFGTSBB"},
          {'X', "pnlDataExercicioBB"},
          {'P', "pnlParcelaTributoBB"},
          {'R', "pnlReceitaTributoBB"},
          {'O', "pnlValorOutrasEntidadesBB"},
          {'I', "pnlIeTributoBB"},
          {'V', "pnlDividaAtivaTributoBB"},
          {'T', "pnlTipoServicoTributoBB"}}},
        {"Real",
         {{'G', "pnlFGTSReal"},
          {'X', "pnlDataExercicio"},
          {'P', "pnlParcelaTributoReal"},
          {'R', "pnlReceitaTributoReal"},
          {'O', "pnlValorOutrasEntidadesReal"},
          {'I', "pnlIeTributoReal"},
          {'V', "pnlDividaAtivaTributoReal"},
          {'T', "pnlTipoServicoTributoReal"},
          {'N', "pnlNumReferenciaReal"}}},
        {"Unb",
         {{'G', "pnlFGTSUnb"},
          {'X', "pnlDataExercicioUnb"},
          {'P', "pnlParcelaTributoUnb"},
          {'R', "pnlReceitaTributoUnb"},
          {'O', "pnlValorOutrasEntidadesUnb"},
          {'I', "pnlIeTributoUnb"},
          {'V', "pnlDividaAtivaTributoUnb"},
          {'T', "pnlTipoServicoTributoUnb"},
          {'Y', "pnlTipoDocumentoTribUnb"}}},
        {"Itau",
         {{'X', "pnlDataExercicioItau"},
          {'P', "pnlParcelaTributoItau"},
          {'R', "pnlReceitaTributoItau"},
          {'O', "pnlValorOutrasEntidadesItau"},
          {'I', "pnlIeTributoItau"},
          {'V', "pnlDividaAtivaTributoItau"},
          {'T', "pnlTipoServicoTributoItau"},
          {'H', "pnlHonorarioItau"},
          {'C', "pnlCodigoPagamento"},
          {'N', "pnlNumReferenciaItau"}}},
        {"Santander",
         {{'G', "pnlFGTSSantander"},
          {'X', "pnlDataExercicioSantander"},
          {'P', "pnlParcelaTributoSantander"},
          {'R', "pnlReceitaTributoSantander"},
          {'O', "pnlValorOutrasEntidadesSantander"},
          {'I', "pnlIeTributoSantander"},
          {'V', "pnlDividaAtivaTributoSantander"},
          {'T', "pnlTipoServicoTributoSantander"},
          {'N', "pnlNumReferenciaSantander"}}},
        {"Bradesco",
         {{'X', "pnlDataExercicioBradesco"},
          {'P', "pnlParcelaTributoBradesco"},
          {'R', "pnlReceitaTributoBradesco"},
          {'O', "pnlValorOutrasEntidadesBradesco"},
          {'I', "pnlIeTributoBradesco"},
          {'V', "pnlDividaAtivaTributoBradesco"},
          {'T', "pnlTipoServicoTributoBradesco"},
          {'H', "pnlHonorarioBradesco"},
          {'C', "pnlCodigoPagamentoBradesco"},
          {'N', "pnlNumReferenciaBradesco"}}},
    };
    // A static empty list, so that the reference returned for an unknown suffix such as "Ctb"
    // stays valid after the call.
    static const std::vector<PainelTributo> nenhum;
    // Uses find() because the map is const and a miss must not add an entry.
    auto it = t.find(sufixo);
    return it == t.end() ? nenhum : it->second;
}

const char* PainelTributoDe(const std::string& sufixo, char letra) {
    // Takes the first panel with the letter. ("BB", 'G') gives "pnlFGTSBB"; ("Itau", 'G') runs
    // through the list without a match and gives nullptr, as does an unknown suffix. Callers have
    // to test the result.
    for (const PainelTributo& p : PaineisTributo(sufixo))
        if (p.Letra == letra) return p.Painel;
    return nullptr;
}

std::vector<ControleModalidade> ControlesModalidadeSubPaginas() {
    // The order of the pushes matters: criaControles() creates the entries one after the other,
    // and a parent must exist by the time its child is reached.
    std::vector<ControleModalidade> v;
    auto add = [&](ControleModalidade c) { v.push_back(std::move(c)); };

    // The sub-page controls the payment-kind lists do not switch.
    const std::vector<std::tuple<const char*, const char*, std::vector<std::pair<const char*, const char*>>>> sub = {
        {"pgFormaLancReal",
         "TabReal",
         {{"TabCreditoCCReal", kCredito},
          {"TabDupBancariaReal", kBoleto},
          {"TabTributoReal", "Tributo "},
          {"TabIpvaReal", "Ipva"}}},
        {"pgFormaLancUnb",
         "TabUnibanco",
         {{"TabCreditoCCUnb", kCredito}, {"TabDupBancariaUnb", kBoleto}, {"TabTributoUnb", "Tributo "}}},
        {"pgFormaLancCtb", "TabCitibank", {{"TabCreditoCCCtb", kCredito}, {"TabDupBancariaCtb", kBoleto}}},
        {"pgFormaLancSantander",
         "TabSantander",
         {{"TabCreditoCCSantander", kCredito},
          {"TabDupBancariaSantander", kBoleto},
          {"TabTributoSantander", "Tributo "},
          {"TabIpvaSantander", "Ipva"},
          {"TabContasTributosComCodigoBarrasSantander", "Contas e Tributos com Código de Barras"}}},
    };
    // The page control goes in before its tabs because each tab names it as parent. Later entries,
    // such as the tax panels of TabTributoReal, in turn need these tabs.
    for (const auto& [pc, pai, folhas] : sub) {
        add(controle(pc, T::Paginas, pai));
        for (const auto& [nome, caption] : folhas) add(controle(nome, T::Pagina, pc, nullptr, caption));
    }

    // Favoured-party panels, and the tax panels with what they edit.
    for (const PaginaSub& p : paginas()) {
        add(controle(p.favorecido, T::Painel, p.pagina));
        // The data panel sits inside the favoured-party panel, so it follows it and disappears
        // with it when that one is hidden.
        add(controle(p.dados, T::Painel, p.favorecido));
        // Citibank ends here, with its two favoured-party panels and no tax sub-page to fill.
        if (!p.tributo) continue;
        for (const PainelTributo& painel : PaineisTributo(p.sufixo)) {
            // Each letter used in PaineisTributo() needs a row in conteudos(), since the pointer
            // found here is dereferenced below. A new letter therefore has to be added to both
            // tables.
            const ConteudoTributo* c = nullptr;
            for (const ConteudoTributo& x : conteudos())
                if (x.letra == painel.Letra) c = &x;
            // For BB and 'P' this makes pnlParcelaTributoBB on TabTributoBB with the caption
            // "Número da Parcela / Notificação", and the loop at the end adds dbeParcelaTributoBB
            // for NUMERO_PARCELA_NOTIFICACAO.
            add(controle(painel.Painel, T::Painel, p.tributo, nullptr, c->caption));
            if (painel.Letra == 'X') add(controle(p.exercicio, T::Rotulo, painel.Painel, nullptr, "Exercício"));
            // An 'N' panel on a page listed in referencias() gets the label and edit named there.
            // On Itau and Bradesco it falls through to the general rule, which makes
            // dbeReferenciaTributoItau and dbeReferenciaTributoBradesco.
            auto ref = referencias().find(p.sufixo);
            if (painel.Letra == 'N' && ref != referencias().end()) {
                add(controle(ref->second.first, T::Rotulo, painel.Painel, nullptr, c->caption));
                add(controle(ref->second.second, T::EditDados, painel.Painel, "NUMERO_REFERENCIA_TRIBUTO"));
                // Without this the general rule would add a second reference edit on the same
                // panel; for Santander it would even have the same name.
                continue;
            }
            // 'G' gives three edits here, the other letters one or none.
            for (const auto& [edit, coluna] : c->campos)
                add(controle(std::string(edit) + p.sufixo, T::EditDados, painel.Painel, coluna));
        }
    }
    // Unibanco's tax reference has no panel of its own.
    add(controle("lblReferenciaTributoUnb", T::Rotulo, "TabTributoUnb", nullptr, "Nº Referência (Tributo)"));
    // The letter list of "Unb" has no 'N', so the loop above adds no reference there. These two
    // entries put it straight on the tax sub-page.
    add(controle("dbeReferenciaTributoUnb", T::EditDados, "TabTributoUnb", "NUMERO_REFERENCIA_TRIBUTO"));

    // Banco do Brasil.
    add(controle("dbeCodBancoForn", T::EditDados, "TabCreditoCCBB", "CODIGO_BANCO_FORNECEDOR"));
    // The same four supplier account columns are bound again on the pages of other banks. The row
    // holds one account, whichever page shows it.
    for (const auto& [nome, coluna] :
         std::vector<std::pair<const char*, const char*>>{{"dbAgFornBB", "CODIGO_AGENCIA_FORNECEDOR"},
                                                          {"dbDigAgFornBB", "DIGITO_AGENCIA_FORNECEDOR"},
                                                          {"dbCcFornBB", "CONTA_CORRENTE_FORNECEDOR"},
                                                          {"dbDigCcFornBB", "DIGITO_CONTA_FORNECEDOR"}})
        add(controle(nome, T::EditDados, "TabCreditoCCBB", coluna));
    // Comes before rgTipoServicoBB, which names it as parent.
    add(controle("pnlTipoServPagBB", T::Painel, "TabCreditoCCBB"));
    // Only the first service type of these groups is known by caption.
    add(controle("rgTipoServicoBB", T::GrupoDados, "pnlTipoServPagBB", "FINALIDADE_DOC", nullptr,
                 {"Pagamento Fornecedor"}, {"20"}));
    add(controle("rgTipoServicoDupBB", T::GrupoDados, "TabDupBancariaBB", "FINALIDADE_DOC"));
    add(controle("ckPagFGTSBB", T::Marca, "TabDupBancariaBB", "PAGAMENTO_FGTS", "Pagamento de FGTS"));

    // Bradesco Pagfor: the tracked-boleto fields.
    add(controle("Panel14", T::Painel, "TabDDA"));

    // Bradesco CNAB 240 and Itaú: the supplier account and the service types.
    for (const char* s : {"Bradesco", "Itau"}) {
        // Compared as std::string because == on two const char* would compare addresses, not text.
        const char* paiCC = std::string(s) == "Bradesco" ? "TabCreditoCCBradesco" : "TabCreditoCCItau";
        // Each name gets the bank's suffix: "dbAgForn" and "Itau" make dbAgFornItau, bound to
        // CODIGO_AGENCIA_FORNECEDOR. The labels after it are built the same way but have no
        // column.
        for (const auto& [nome, coluna] :
             std::vector<std::pair<const char*, const char*>>{{"dbAgForn", "CODIGO_AGENCIA_FORNECEDOR"},
                                                              {"dbDigAgForn", "DIGITO_AGENCIA_FORNECEDOR"},
                                                              {"dbCcForn", "CONTA_CORRENTE_FORNECEDOR"},
                                                              {"dbDigCcForn", "DIGITO_CONTA_FORNECEDOR"}})
            add(controle(std::string(nome) + s, T::EditDados, paiCC, coluna));
        for (const char* l : {"lblAgForn", "lblDigAgForn", "lblContaForn", "lblDigContaForn"})
            add(controle(std::string(l) + s, T::Rotulo, paiCC));
    }
    // Nine captions for nine codes, paired by position: "Pagamento de Salários" is sixth and
    // stores "06". The code goes to FINALIDADE_DOC, which the other banks' service groups use as
    // well with codes of their own, so its meaning depends on the bank.
    add(controle("rgTipoServicoBradesco", T::GrupoDados, "TabCreditoCCBradesco", "FINALIDADE_DOC", nullptr,
                 {" Crédito em Conta", "Pagamento de Aluguel/Condomínio", "Pagamento de Duplicata/Títulos",
                  "Pagamento de Dividendos", "Pagamento de Mensalidade Escolar", "Pagamento de Salários",
                  "Pagamento a Fornecedores", "Operações de Câmbios/Fundos/Bolsa de Valores",
                  "Repasse de Arrecadação/Pagamento de Tributos"},
                 {"01", "02", "03", "04", "05", "06", "07", "08", "09"}));
    // The codes have gaps here, so a caption's place does not tell its code: "Salários" is fifth
    // and stores "30". Inserting a caption without its code in the same place would shift all that
    // follow.
    add(controle("rgTipoServicoItau", T::GrupoDados, "TabCreditoCCItau", "FINALIDADE_DOC", nullptr,
                 {"Dividendos", "Debêntures ", "Fornecedores", "Tributos", "Salários", "Fundos De Investimentos",
                  "Sinistros De Seguros", "Despesas Viajante Em Trânsito", "Representantes Autorizados", "Benefícios",
                  "Diversos"},
                 {"10", "15", "20", "22", "30", "40", "50", "60", "80", "90", "98"}));
    // Both banks share three boleto service types. The codes follow the captions and not their own
    // size: "Pagamentos Diversos" stores "98" and "Tributos" stores "22".
    for (const auto& [nome, pai] : std::vector<std::pair<const char*, const char*>>{
             {"rgTipoServicoDupBradesco", "TabDupBancariaBradesco"}, {"rgTipoServicoDupItau", "TabDupBancariaItau"}})
        add(controle(nome, T::GrupoDados, pai, "FINALIDADE_DOC", nullptr,
                     {"Pagamento Fornecedores", "Pagamentos Diversos", "Tributos"}, {"20", "98", "22"}));
    // The PIX sub-pages: key kind, key, QR code and the service type.
    const std::vector<std::string> tiposChave = {"Telefone", "E-mail", "CPF/CNPJ", "Chave Aleatória"};
    // Position decides the code: "E-mail", second in the list above, stores "02". Both PIX pages
    // below use this pair of lists.
    const std::vector<std::string> valoresChave = {"01", "02", "03", "04"};
    // The controls on tbPIX and TabPix have different names but edit the same TIPO_CHAVE,
    // CHAVE_PIX and PIX_QRCODE of the row, so a key entered on one page is the one the other
    // shows.
    add(controle("cxTipoChave", T::GrupoDados, "tbPIX", "TIPO_CHAVE", nullptr, tiposChave, valoresChave));
    add(controle("memoChave", T::EditDados, "tbPIX", "CHAVE_PIX"));
    add(controle("memoQRCode", T::EditDados, "tbPIX", "PIX_QRCODE"));
    add(controle("cxDBRG_tipo_chave_pix", T::GrupoDados, "TabPix", "TIPO_CHAVE", nullptr, tiposChave, valoresChave));
    add(controle("DBM_chave_pix", T::EditDados, "TabPix", "CHAVE_PIX"));
    add(controle("DBM_pix_qrcode", T::EditDados, "TabPix", "PIX_QRCODE"));
    add(controle("cxDBRG_tipo_do_pagamento", T::GrupoDados, "TabPix", "FINALIDADE_DOC", nullptr, {" Crédito em Conta"},
                 {"01"}));

    // Real.
    add(controle("pnlParcelaIpvaReal", T::Painel, "TabIpvaReal"));
    // Uses the same column as the 'P' tax panels, so a row has one instalment number, be it for a
    // tax or for IPVA.
    add(controle("dbeParcelaIpvaReal", T::EditDados, "pnlParcelaIpvaReal", "NUMERO_PARCELA_NOTIFICACAO"));
    add(controle("dbeCodBancoFornReal", T::EditDados, "TabCreditoCCReal", "CODIGO_BANCO_FORNECEDOR"));
    add(controle("dbCcFornReal", T::EditDados, "TabCreditoCCReal", "CONTA_CORRENTE_FORNECEDOR"));
    add(controle("dbDigCcFornReal", T::EditDados, "TabCreditoCCReal", "DIGITO_CONTA_FORNECEDOR"));
    add(controle("rgTipoServicoDupReal", T::GrupoDados, "TabDupBancariaReal", "FINALIDADE_DOC"));
    add(controle("ckPagFGTSReal", T::Marca, "TabDupBancariaReal", "PAGAMENTO_FGTS", "Pagamento de FGTS"));

    // Unibanco.
    add(controle("psqCodPagGPSUnb", T::Botao, "TabTributoUnb"));
    // The stored codes are not the positions: "DOC" stores "5", "TED" "7" and "TED Especial" "8".
    add(controle("rgCamaraCompensacaoUnb", T::GrupoDados, "TabCreditoCCUnb", "CODIGO_COMPENSACAO", nullptr,
                 {"DOC", "TED", "TED Especial"}, {"5", "7", "8"}));
    // The codes jump from 4 to 7, so the fifth caption, "Ordem de Pagamento", stores "7".
    add(controle("rgTipoServicoUnb", T::GrupoDados, "TabCreditoCCUnb", "FINALIDADE_DOC", nullptr,
                 {"Pagamento Salários", "Pagamento de Fornecedores", "Pagamento de Terceiros", "Seviços",
                  "Ordem de Pagamento", "Cheque Administrativo"},
                 {"1", "2", "3", "4", "7", "8"}));

    // Citibank.
    add(controle("pnlFilialCCCtb", T::Painel, "TabCreditoCCCtb"));

    // Santander.
    add(controle("pnlObservacao", T::Painel, "TabSantander", nullptr, "Observação"));
    for (const char* p : {"pnlTipoContaSantander", "pnlCamaraCompensacaoSantander", "pnlTipoServicoSantander"})
        add(controle(p, T::Painel, "TabCreditoCCSantander"));
    add(controle("dbeCodBancoFornSantander", T::EditDados, "TabCreditoCCSantander", "CODIGO_BANCO_FORNECEDOR"));

    // The favoured-party panels of Banrisul, Safra, Sofisa and Sicoob, which
    // the favoured-party defaults read.
    add(controle("PnlBanrisulFavorecido", T::Painel, "tabBanrisul"));
    add(controle("PnlSafraFavorecido", T::Painel, "tabSafra"));
    add(controle("pnlSofisaFavorecido", T::Painel, "tabSofisa"));
    add(controle("PnlFavorecidoSicoob", T::Painel, "TbSSicoob"));
    // Nested in the panel above it, which therefore has to be listed first.
    add(controle("PnlFavorecidoCPF_CNPJSicoob", T::Painel, "PnlFavorecidoSicoob"));
    return v;
}

}  // namespace payables
