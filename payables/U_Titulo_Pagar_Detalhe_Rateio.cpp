// The title's cost apportionment as the detail screen keeps it: the lines
// must add up to the title when its species asks so, the lines of an
// entry-invoice title are rebuilt from the invoice, and changing lines is a
// right of the user's, narrower on approved titles.
#include "core/SharedDatabase.h"
#include "payables/Consultas.h"
#include "payables/U_GerarParcelasContasPagar.h"
#include "payables/U_Titulo_Pagar_Detalhe.h"
#include "platform/base/NumberFormat.h"
#include "platform/ui/Dialogs.h"

namespace payables {

using namespace platform::ui;
using platform::Value;

namespace {

// The funcionario row of the session user: PERMITE_EXCLUIR_DISTRIB_FIN and
// ALTERAR_DISTRIBUICAO, no row when the user is no employee.
platform::db::ResultSet direitosDoUsuario() {
    return Consulta(
        "SELECT /*PRG #4050*/ NVL(F.PERMITE_EXCLUIR_DISTRIB_FIN,0), F.ALTERAR_DISTRIBUICAO "
        "FROM TORVO_RH.FUNCIONARIO F WHERE F.USERNAME = USER");
}

}  // namespace

bool TF_Titulo_Pagar_Detalhe::VerificaPermissaoRateio(int Acao) {
    static const char* const palavras[] = {"adicionar", "alterar", "excluir"};
    const std::string palavra = palavras[Acao < 0 || Acao > 2 ? 0 : Acao];
    const platform::db::ResultSet f = direitosDoUsuario();
    if (f.rows.empty() || f.rows[0][0].asDouble() == 0) {
        MessageDlg("Usuário não possui permissão para " + palavra + " a Distribuição Financeira !", mtInformation,
                   mbOK);
        Abort();
    }
    const Value aprovacao = core::LeConfiguracao("APROVACAO_PAGAMENTO");
    if (aprovacao.isNull() || aprovacao.asDouble() != 1) return true;
    const std::string situacao = campo("SITUACAO_APROVACAO")->AsString();
    if (situacao != "A" && situacao != "V") return true;
    const Value alterar = f.rows[0][1];
    if (campo("ORIGEM")->AsString() != "P" && !alterar.isNull() && alterar.asDouble() == 0) {
        MessageDlg("Usuário não possui permissão para " + palavra +
                       " a Distribuição Financeira de Títulos Aprovados ou Vistados !",
                   mtInformation, mbOK);
        Abort();
    }
    return true;
}

bool TF_Titulo_Pagar_Detalhe::RateioSegueNotaEntrada() {
    const Value nota = campo("SEQUENCIAL_NOTA_ENTRADA")->Value();
    if (nota.isNull() || campo("ORIGEM")->AsString() != "M") return false;
    const platform::db::ResultSet n = Consulta(
        "select /*PRG #1754*/ n.origem, n.data_entrada from torvo_mat.nota_entrada n "
        "where n.sequencial_nota_entrada = :sequencial_nota_entrada",
        {{"sequencial_nota_entrada", nota}});
    if (n.rows.empty() || n.rows[0][0].toString() != "M" || n.rows[0][1].isNull()) return false;
    const Value desde = core::LeConfiguracao("Data_Sistema_Custo_NE");
    return !desde.isNull() && desde.asDate().days() <= n.rows[0][1].asDate().days();
}

void TF_Titulo_Pagar_Detalhe::VerificaBloqueioNotaEntrada(bool NovaOuExclusao, bool DestinoMudou) {
    if (!NovaOuExclusao && !DestinoMudou) return;
    if (!RateioSegueNotaEntrada()) return;
    MessageDlg("Operação não permitida ! Para ajustar a Distribuição Financeira de Títulos originados de Notas de "
               "Entrada, é necessário ajustar a Distribuição Financeira da Nota!",
               mtError, mbOK);
    Abort();
}

void TF_Titulo_Pagar_Detalhe::Verifica_Rateio() {
    if (!AtivaOuDesativa) return;
    const double valor = campo("VALOR")->AsFloat();
    if (valor == 0) return;
    const Value obrigatorio = core::BuscaValor("TORVO_FIN.ESPECIE_TITULO", "obrigatorio_rateio_custo_pagar",
                                               "Codigo_especie", campo("CODIGO_ESPECIE")->Value());
    if (obrigatorio.isNull() || obrigatorio.asDouble() != 1) return;
    const Value soma = PrimeiroValor(
        "SELECT /*PRG #4044*/ SUM(VALOR) FROM TORVO_FIN.CUSTO_TITULO_PAGAR WHERE SEQUENCIAL_TITULO_PAGAR = :K",
        {{"K", campo("SEQUENCIAL_TITULO_PAGAR")->Value()}});
    // Compared as the texts the user reads, rounded to the cent.
    const std::string total = platform::FormatFloat("##,###,###,##0.00", soma.asDouble());
    const std::string titulo = platform::FormatFloat("##,###,###,##0.00", valor);
    if (total == titulo) return;
    if (F_GerarParcelasContasPagar) F_GerarParcelasContasPagar->v_new_sequencial = 0;
    if (!emEdicao()) MainTable->Edit();
    MessageDlg("O total do rateio custo ( " + total + " ) não confere com o \r\nvalor do título ( " + titulo + " ) !",
               mtError, mbOK);
    Abort();
}

void TF_Titulo_Pagar_Detalhe::GeraCustoTituloPagar() {
    // The value edit's own exit runs first.
    if (ActiveControl() == DBEdit7 && dbMultaPerc && dbMultaPerc->CanFocus()) dbMultaPerc->SetFocus();
    db::TField* nota = campo("SEQUENCIAL_NOTA_ENTRADA");
    if (nota->IsNull()) return;
    db::TField* valor = campo("VALOR");
    const Value chave = campo("SEQUENCIAL_TITULO_PAGAR")->Value();
    const bool semLinhas =
        PrimeiroValor("SELECT /*PRG #4044*/ COUNT(*) FROM TORVO_FIN.CUSTO_TITULO_PAGAR WHERE SEQUENCIAL_TITULO_PAGAR = :K",
                      {{"K", chave}})
            .asInt() == 0;
    const bool valorMudou = titulo().State() == db::dsInsert || valor->Value() != valor->OldValue();
    if (!semLinhas && !valorMudou) return;
    const Value desde = core::LeConfiguracao("Data_Sistema_Custo_NE");
    if (desde.isNull()) return;
    const Value emissao = campo("DATA_EMISSAO")->Value();
    if (emissao.isNull() || desde.asDate().days() > emissao.asDate().days()) return;
    if (emEdicao()) {
        Executa("UPDATE /*PRG #4044*/ TORVO_FIN.TITULO_PAGAR SET VALOR = :VALOR WHERE SEQUENCIAL_TITULO_PAGAR = :K",
                {{"VALOR", valor->Value()}, {"K", chave}});
        Gravar(*MainTable);
    }
    const Value vencimento = DBDateEdit3 && !DBDateEdit3->Text().empty() ? Value(DBDateEdit3->Date())
                                                                          : campo("DATA_VENCIMENTO")->Value();
    Executa(
        "BEGIN\n"
        "  TORVO_MAT.PKG_NOTA_ENTRADA_CUSTO.GERA_CUSTO_TITULO_PAGAR(:SEQUENCIAL_NOTA_ENTRADA, :SEQUENCIAL_TITULO_PAGAR,\n"
        "                                                           :DATA_VENCIMENTO);\n"
        "  COMMIT;\n"
        "END;",
        {{"SEQUENCIAL_NOTA_ENTRADA", nota->Value()}, {"SEQUENCIAL_TITULO_PAGAR", chave}, {"DATA_VENCIMENTO", vencimento}});
    reabreChave(Q_Custo_Titulo_Pagar, "sequencial_titulo_pagar");
}

}  // namespace payables
