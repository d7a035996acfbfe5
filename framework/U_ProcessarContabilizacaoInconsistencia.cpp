#include "framework/U_ProcessarContabilizacaoInconsistencia.h"

#include "platform/ui/Application.h"

namespace framework {

using namespace platform::ui;

TF_ProcessarContabilizacaoInconsistencia* F_ProcessarContabilizacaoInconsistencia = nullptr;

namespace {

struct Coluna {
    const char* caption;
    const char* field;
};

constexpr Coluna kColunas[] = {
    {"Empresa", "CODIGO_EMPRESA"}, {"Data", "DATA"},           {"Chave", "CHAVE"},
    {"Espécie", "ESPECIE"},        {"Documento", "DOCUMENTO"}, {"Descrição", "DESCRICAO"},
};

}  // namespace

TF_ProcessarContabilizacaoInconsistencia::TF_ProcessarContabilizacaoInconsistencia()
    : TForm("TF_ProcessarContabilizacaoInconsistencia") {
    RegisterClass("TF_ProcessarContabilizacaoInconsistencia", "TForm");
    SetCaption("Inconsistências Contábeis");

    ToolButton_Divisor = Create<TToolButton>(this, "ToolButton_Divisor");
    ToolButton_Divisor->SetStyle(tbsDivider);
    B_Imprime = Create<TToolButton>(this, "B_Imprime");
    B_Imprime->SetCaption("&Imprime");
    B_Imprime->SetHint("Imprimir o relatório");
    B_Imprime->OnClick = [this](TComponent* s) { B_ImprimeClick(s); };

    Q_Inconsistencia.SetName("Q_Inconsistencia");
    Q_Inconsistencia.SetDatabaseName("Data_Base");
    for (const char* linha : {"select i.*,", "       substr(i.descricao_erro, 1, 250) descricao",
                              "  from torvo_fis.inconsistencia_contabilizacao i", "order by i.data,",
                              "         i.especie"})
        Q_Inconsistencia.SQL().Add(linha);
    DS_Inconsistencia.SetDataSet(&Q_Inconsistencia);

    cxGrid1 = Create<TcxGrid>(this, "cxGrid1");
    cxGrid1->SetParent(this);
    cxGrid1DBTableView1 = Create<TcxGridDBTableView>(this, "cxGrid1DBTableView1");
    cxGrid1DBTableView1->DataController().SetDataSource(&DS_Inconsistencia);
    cxGrid1DBTableView1->Footer = true;
    cxGrid1DBTableView1->Editing = false;
    for (const Coluna& c : kColunas) {
        TcxGridColumn* col = cxGrid1DBTableView1->CreateColumn();
        col->SetName(std::string("cxGrid1DBTableView1") + c.field);
        col->Caption = c.caption;
        col->FieldName = c.field;
        col->Editing = false;
    }
    cxGrid1DBTableView1->DataController().FooterSummaryItems.push_back(
        TcxGridSummaryItem{cxGrid1DBTableView1->Columns(0), skCount, "Total:,0"});
    cxGrid1->AddLevel(cxGrid1DBTableView1);

    OnCreate = [this](TComponent* s) { FormCreate(s); };
    OnShow = [this](TComponent* s) { FormShow(s); };
}

TF_ProcessarContabilizacaoInconsistencia::~TF_ProcessarContabilizacaoInconsistencia() {
    // The grid's links go before the data source they point at.
    DestroyComponents();
    if (F_ProcessarContabilizacaoInconsistencia == this) F_ProcessarContabilizacaoInconsistencia = nullptr;
}

void TF_ProcessarContabilizacaoInconsistencia::FormCreate(TComponent*) {
    Q_Inconsistencia.Open();
}

void TF_ProcessarContabilizacaoInconsistencia::FormShow(TComponent*) {}

void TF_ProcessarContabilizacaoInconsistencia::B_ImprimeClick(TComponent*) {}

}  // namespace framework
