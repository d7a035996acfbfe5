/*
 * Lists in one grid the files attached to an entry invoice and to its titles. The constructor
 * writes a four-part union into the query, then chains query, data source, table view and columns;
 * no rows are read at that point. AbreAnexos supplies the invoice key and opens the query, and a
 * click on a file name passes the current row's type and id to AbreAnexo. The grid works on the
 * query and data source held as members, which is why the destructor takes the components down
 * first.
 */
#include "payables/U_Titulo_Pagar_Detalhe_Anexos_Nota_Entrada.h"

#include "core/SharedDatabase.h"
#include "payables/AnexoTituloPagar.h"
#include "payables/ControlesTela.h"

namespace payables {

using namespace platform::ui;

TF_Titulo_Pagar_Detalhe_Anexos_Nota_Entrada::TF_Titulo_Pagar_Detalhe_Anexos_Nota_Entrada(std::string className)
    : framework::TF_Single_Form(std::move(className)) {
    RegisterClass("TF_Titulo_Pagar_Detalhe_Anexos_Nota_Entrada", "TF_Single_Form");
    // The four SELECTs return the same seven columns in the same order, as UNION ALL requires.
    // TIPO tells which table ID_ANEXO belongs to, 'N' for the invoice's attachments and 'T' for a
    // title's, so the id means nothing without it. UNION ALL drops no duplicates: the two NOT
    // EXISTS tests are what keep a title of the second part from coming back in the third or the
    // fourth. A column added to one part must be added to all of them.
    platform::db::TQuery& q = Q_NotaEntradaAnexos;
    q.SetName("Q_NotaEntradaAnexos");
    q.SetDatabaseName(core::kDatabaseName);
    // The invoice's own files, then those of its titles: its titles when it
    // has no due-date rows (and they pay no livestock settlement), the
    // titles of its due-date rows, and the titles paying a settlement that
    // includes it.
    // clang-format off
    for (const char* l : {
             "SELECT 'N' TIPO, 'Nota Entrada' ORIGEM, A.DESCRICAO, A.NOME_ARQUIVO, A.ID_NOTA_ENTRADA_ANEXOS,",
             "       A.SEQUENCIAL_NOTA_ENTRADA, A.ID_NOTA_ENTRADA_ANEXOS ID_ANEXO",
             "  FROM TORVO_MAT.NOTA_ENTRADA_ANEXOS A",
             " WHERE A.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA",
             "UNION ALL",
             "SELECT 'T' TIPO, 'Título' || ' - ' || T.NUMERO_TITULO ORIGEM, TA.DESCRICAO, TA.NOME_ARQUIVO,",
             "       NULL ID_NOTA_ENTRADA_ANEXOS, T.SEQUENCIAL_NOTA_ENTRADA, TA.ID_TITULO_PAGAR_ANEXOS ID_ANEXO",
             "  FROM TORVO_FIN.TITULO_PAGAR_ANEXOS TA, TORVO_FIN.TITULO_PAGAR T",
             " WHERE TA.SEQUENCIAL_TITULO_PAGAR = T.SEQUENCIAL_TITULO_PAGAR",
             "   AND T.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA",
             "   AND NOT EXISTS (SELECT 1 FROM TORVO_MAT.VENCIMENTOS_NOTA V",
             "                    WHERE V.SEQUENCIAL_NOTA_ENTRADA = T.SEQUENCIAL_NOTA_ENTRADA)",
             "   AND NOT EXISTS (SELECT 1 FROM TORVO_PEC.ACERTO_FORMA_PAGAMENTO FP",
             "                    WHERE FP.SEQUENCIAL_TITULO_PAGAR = T.SEQUENCIAL_TITULO_PAGAR)",
             "UNION ALL",
             "SELECT 'T' TIPO, 'Título' || ' - ' || T.NUMERO_TITULO ORIGEM, TA.DESCRICAO, TA.NOME_ARQUIVO,",
             "       NULL ID_NOTA_ENTRADA_ANEXOS, V.SEQUENCIAL_NOTA_ENTRADA, TA.ID_TITULO_PAGAR_ANEXOS ID_ANEXO",
             "  FROM TORVO_FIN.TITULO_PAGAR_ANEXOS TA, TORVO_FIN.TITULO_PAGAR T, TORVO_MAT.VENCIMENTOS_NOTA V",
             " WHERE TA.SEQUENCIAL_TITULO_PAGAR = T.SEQUENCIAL_TITULO_PAGAR",
             "   AND V.SEQUENCIAL_TITULO_PAGAR = T.SEQUENCIAL_TITULO_PAGAR",
             "   AND V.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA",
             "UNION ALL",
             "SELECT 'T' TIPO, 'Título' || ' - ' || T.NUMERO_TITULO ORIGEM, TA.DESCRICAO, TA.NOME_ARQUIVO,",
             "       NULL ID_NOTA_ENTRADA_ANEXOS, NF.SEQUENCIAL_NOTA_ENTRADA, TA.ID_TITULO_PAGAR_ANEXOS ID_ANEXO",
             "  FROM TORVO_FIN.TITULO_PAGAR_ANEXOS TA, TORVO_FIN.TITULO_PAGAR T, TORVO_PEC.ACERTO_FORMA_PAGAMENTO FP,",
             "       TORVO_PEC.ACERTO AC, TORVO_PEC.ACERTO_NOTA_FISCAL NF",
             " WHERE TA.SEQUENCIAL_TITULO_PAGAR = T.SEQUENCIAL_TITULO_PAGAR",
             "   AND FP.SEQUENCIAL_TITULO_PAGAR = T.SEQUENCIAL_TITULO_PAGAR",
             "   AND AC.ID_ACERTO = FP.ID_ACERTO",
             "   AND NF.ID_ACERTO = AC.ID_ACERTO",
             "   AND NF.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA"})
        // clang-format on
        q.SQL().Add(l);
    // The view receives its rows through this data source, so the link works for every later
    // reopening of the query.
    DS_NotaEntradaAnexos.SetDataSet(&q);

    cxGridAnexos = Create<TcxGrid>(this, "cxGridAnexos");
    cxGridAnexos->SetParent(this);
    cxGridAnexosDBTV = Create<TcxGridDBTableView>(this, "cxGridAnexosDBTV");
    cxGridAnexosDBTV->DataController().SetDataSource(&DS_NotaEntradaAnexos);
    cxGridAnexosDBTV->Editing = false;
    // The columns are made through one helper so that they share the view and the name prefix; the
    // field name given must match a column alias of the query.
    auto coluna = [this](const char* campo, const char* titulo) {
        return colunaSomenteLeitura(*cxGridAnexosDBTV, "cxGridAnexosDBTV", campo, titulo);
    };
    cxGridAnexosDBTVORIGEM = coluna("ORIGEM", "Origem");
    cxGridAnexosDBTVDESCRICAO = coluna("DESCRICAO", "Descrição");
    cxGridAnexosDBTVNOME_ARQUIVO = coluna("NOME_ARQUIVO", "Arquivo");
    cxGridAnexosDBTVNOME_ARQUIVO->Properties.kind = TcxGridColumnProperties::Hyperlink;
    // The handler is attached to the file name column, so clicks on origin and description open
    // nothing. It captures this, and the column is a component that the destructor removes while
    // the form's members still exist.
    cxGridAnexosDBTVNOME_ARQUIVO->Properties.OnStartClick = [this](TComponent* s) {
        cxGridAnexosDBTVNOME_ARQUIVOPropertiesStartClick(s);
    };
    cxGridAnexos->AddLevel(cxGridAnexosDBTV);
}

TF_Titulo_Pagar_Detalhe_Anexos_Nota_Entrada::~TF_Titulo_Pagar_Detalhe_Anexos_Nota_Entrada() {
    // The grid's links go before the data source they point at.
    DestroyComponents();
}

// May be called again for another invoice on the same form: closing first drops the old rows, and
// the new key takes effect with Open. The result lets the caller tell an invoice without
// attachments, where the query stays open but empty.
bool TF_Titulo_Pagar_Detalhe_Anexos_Nota_Entrada::AbreAnexos(const platform::Value& SequencialNotaEntrada) {
    Q_NotaEntradaAnexos.Close();
    Q_NotaEntradaAnexos.ParamByName("SEQUENCIAL_NOTA_ENTRADA").SetValue(SequencialNotaEntrada);
    Q_NotaEntradaAnexos.Open();
    return !Q_NotaEntradaAnexos.IsEmpty();
}

void TF_Titulo_Pagar_Detalhe_Anexos_Nota_Entrada::cxGridAnexosDBTVNOME_ARQUIVOPropertiesStartClick(TComponent*) {
    // A click can arrive before AbreAnexos has run or when the invoice has no files; there is then
    // no current row to read the fields from.
    if (!Q_NotaEntradaAnexos.Active() || Q_NotaEntradaAnexos.IsEmpty()) return;
    // The id is taken from ID_ANEXO, which is filled in all four parts, and not from
    // ID_NOTA_ENTRADA_ANEXOS, which is null on title rows.
    AbreAnexo(Q_NotaEntradaAnexos.FieldByName("TIPO")->AsString(), Q_NotaEntradaAnexos.FieldByName("ID_ANEXO")->Value(),
              PastaAnexos(), ProgramaAnexos());
}

}  // namespace payables
