/*
 * Shows in a read-only grid the titles to pay tied to one entry invoice. The constructor assembles
 * one query from two SELECTs joined by UNION ALL and links it through the data source to the grid.
 * The opener puts the invoice's key in pb_Sequencial_Nota_Entrada before the form is shown.
 * FormShow then reopens the query, BeforeOpen passes the key as the parameter, and AfterOpen sets
 * how the amounts are displayed.
 */
#include "payables/U_Titulo_Pagar_Vencimentos_Notas_Entrada.h"

#include "core/SharedDatabase.h"
#include "payables/ControlesTela.h"

namespace payables {

using namespace platform::ui;

namespace {

// The columns of one part of the union; the amounts by the server's own
// routines.
const char* const kColunas =
    "SELECT /*PRG #7927*/ DECODE(T.ORIGEM, 'M', 'Notas de Entradas', 'T', 'Contatos', 'A', 'Adiantamentos', "
    "'D', 'Outras Despesas', 'P', 'Previsões', 'C', 'Acadêmico', 'O', 'Conversão', 'L', 'Folha de Pagamento') "
    "ORIGEM,\n"
    "       T.SEQUENCIAL_TITULO_PAGAR, E.CODIGO_ESPECIE, T.NUMERO_TITULO, T.DATA_EMISSAO, T.DATA_VENCIMENTO, "
    "T.VALOR,\n"
    "       TORVO_FIN.PKG_TITULO_PAGAR.VALOR_ABERTO(T.SEQUENCIAL_TITULO_PAGAR) VALOR_ABERTO,\n"
    "       TORVO_FIN.PKG_TITULO_PAGAR.VALOR_PAGO(T.SEQUENCIAL_TITULO_PAGAR) VALOR_PAGO";

}  // namespace

TF_Titulo_Pagar_Vencimentos_Notas_Entrada::TF_Titulo_Pagar_Vencimentos_Notas_Entrada(std::string className)
    : framework::TF_Single_Form5(std::move(className)) {
    RegisterClass("TF_Titulo_Pagar_Vencimentos_Notas_Entrada", "TF_Single_Form5");
    SetCaption("Vencimentos da Nota de Entrada");
    // The same number as the PRG mark in the query's text, so change the two together.
    SetTag(7927);
    platform::db::TQuery& q = Q_VencimentosNotaEntrada;
    q.SetName("Q_VencimentosNotaEntrada");
    q.SetDatabaseName(core::kDatabaseName);
    // Both halves start from this same text because a union needs matching column lists.
    q.SQL().Add(kColunas);
    // First half: titles that carry the invoice's key themselves. NOT EXISTS drops a title found
    // in the due-date rows of any invoice, not just this one, so no title can come from both
    // halves and UNION ALL needs no duplicate removal.
    for (const char* l :
         {"  FROM TORVO_FIN.TITULO_PAGAR T, TORVO_FIN.ESPECIE_TITULO E",
          " WHERE T.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA",
          "   AND E.SEQUENCIAL_ESPECIE_TITULO = T.SEQUENCIAL_ESPECIE_TITULO",
          "   AND NOT EXISTS (SELECT 1 FROM TORVO_MAT.VENCIMENTOS_NOTA V",
          "                    WHERE V.SEQUENCIAL_TITULO_PAGAR = T.SEQUENCIAL_TITULO_PAGAR)", "UNION ALL"})
        q.SQL().Add(l);
    q.SQL().Add(kColunas);
    // Second half: titles reached through the invoice's due-date rows, whatever invoice key the
    // title itself holds. The ORDER BY closes the whole union, so it names result columns without
    // a table prefix.
    for (const char* l : {"  FROM TORVO_FIN.TITULO_PAGAR T, TORVO_FIN.ESPECIE_TITULO E, TORVO_MAT.VENCIMENTOS_NOTA V",
                          " WHERE V.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA",
                          "   AND T.SEQUENCIAL_TITULO_PAGAR = V.SEQUENCIAL_TITULO_PAGAR",
                          "   AND E.SEQUENCIAL_ESPECIE_TITULO = T.SEQUENCIAL_ESPECIE_TITULO",
                          " ORDER BY DATA_EMISSAO, DATA_VENCIMENTO"})
        q.SQL().Add(l);
    q.BeforeOpen = [this](platform::db::TDataSet* d) { Q_VencimentosNotaEntradaBeforeOpen(d); };
    q.AfterOpen = [this](platform::db::TDataSet* d) { Q_VencimentosNotaEntradaAfterOpen(d); };
    DS_VencimentosNotaEntrada.SetDataSet(&q);

    DBGrid1 = poe<TDBGrid>(this, this, "DBGrid1");
    DBGrid1->SetDataSource(&DS_VencimentosNotaEntrada);
    DBGrid1->ReadOnlyGrid = true;
    // clang-format off
    for (const auto& [campo, titulo] : std::initializer_list<std::pair<const char*, const char*>>{
             {"ORIGEM", "Origem"},
             {"SEQUENCIAL_TITULO_PAGAR", "Chave"},
             {"CODIGO_ESPECIE", "Espécie"},
             {"NUMERO_TITULO", "Número Título"},
             {"DATA_EMISSAO", "Emissão"},
             {"DATA_VENCIMENTO", "Vencimento"},
             {"VALOR", "Valor"},
             {"VALOR_ABERTO", "Aberto"},
             {"VALOR_PAGO", "Liquidado"}}) {
        // Each field name must match a column or alias in kColunas, since the grid finds its data
        // by that name.
        TColumn* c = DBGrid1->AddColumn();
        c->FieldName = campo;
        c->Title.Caption = titulo;
        c->ReadOnly = true;
    }
    // clang-format on
}

// The components are destroyed in the body because the query and data source are members, which
// C++ destroys right after the body and before the base class. Left to the base, the grid would
// outlive both.
TF_Titulo_Pagar_Vencimentos_Notas_Entrada::~TF_Titulo_Pagar_Vencimentos_Notas_Entrada() {
    // The grid's link goes before the data source it points at.
    DestroyComponents();
}

void TF_Titulo_Pagar_Vencimentos_Notas_Entrada::FormShow(TComponent* Sender) {
    framework::TF_Single_Form5::FormShow(Sender);
    // Closing first makes a form shown again run the query afresh, with the key it holds at that
    // moment.
    Q_VencimentosNotaEntrada.Close();
    Q_VencimentosNotaEntrada.Open();
}

// Runs on every open, so a changed key takes effect only at the next one. A key never set stays 0
// and is sent as 0.
void TF_Titulo_Pagar_Vencimentos_Notas_Entrada::Q_VencimentosNotaEntradaBeforeOpen(platform::db::TDataSet*) {
    Q_VencimentosNotaEntrada.ParamByName("SEQUENCIAL_NOTA_ENTRADA").SetAsInteger(pb_Sequencial_Nota_Entrada);
}

// The display formats are set here because the fields are looked up in the opened result. The
// three names must stay in kColunas.
void TF_Titulo_Pagar_Vencimentos_Notas_Entrada::Q_VencimentosNotaEntradaAfterOpen(platform::db::TDataSet* d) {
    for (const char* f : {"VALOR", "VALOR_ABERTO", "VALOR_PAGO"}) d->FieldByName(f)->SetDisplayFormat(",0.00");
}

}  // namespace payables
