#include "payables/U_Titulo_Pagar_Detalhe.h"

namespace payables {

using namespace platform::ui;

TF_Titulo_Pagar_Detalhe* F_Titulo_Pagar_Detalhe = nullptr;

TF_Titulo_Pagar_Detalhe::TF_Titulo_Pagar_Detalhe(std::string className)
    : framework::TF_DetailGrid2(std::move(className)) {
    RegisterClass("TF_Titulo_Pagar_Detalhe", "TF_DetailGrid2");
    SetCaption("Título a Pagar");
    b_parcela = Create<TSpeedButton>(this, "b_parcela");
    b_parcela->SetParent(ToolBar1);
    b_parcela->SetCaption("G&erar Parcelas");
    b_Empresa = Create<TSpeedButton>(this, "b_Empresa");
    b_Empresa->SetParent(this);
    RG_Origem = Create<TRadioGroup>(this, "RG_Origem");
    RG_Origem->SetParent(this);
    RG_Origem->SetCaption("Origem");
    DBEdit20 = Create<TDBEdit>(this, "DBEdit20");
    DBEdit15 = Create<TDBEdit>(this, "DBEdit15");
    DBDateEdit1 = Create<TDBDateEdit>(this, "DBDateEdit1");
    DBDateEdit4 = Create<TDBDateEdit>(this, "DBDateEdit4");
    for (TWinControl* c : std::initializer_list<TWinControl*>{DBEdit20, DBEdit15, DBDateEdit1, DBDateEdit4}) {
        c->SetParent(this);
        c->SetTabStop(true);
    }
    DBEdit20->SetDataField("CODIGO_EMPRESA");
    DBEdit15->SetDataField("CODIGO_ESPECIE");
    DBDateEdit1->SetDataField("DATA_EMISSAO");
    DBDateEdit4->SetDataField("DATA_DESCONTO");
    Q_Custo_Titulo_Pagar.SetName("Q_Custo_Titulo_Pagar");
    Q_Custo_Titulo_Pagar.SetDatabaseName("Data_Base");
    Q_Custo_Titulo_Pagar.SQL().Add(
        "SELECT ID_CUSTO_TITULO_PAGAR, SEQUENCIAL_TITULO_PAGAR, CODIGO_OBJETO_CUSTO, VALOR "
        "FROM TORVO_FIN.CUSTO_TITULO_PAGAR WHERE 1 = 0");
    Q_Total.SetName("Q_Total");
    Q_Total.SetDatabaseName("Data_Base");
    Q_Total.SQL().Add("SELECT :Chave CHAVE FROM DUAL");
    MontaOrigens(0);
}

TF_Titulo_Pagar_Detalhe::~TF_Titulo_Pagar_Detalhe() {
    if (F_Titulo_Pagar_Detalhe == this) F_Titulo_Pagar_Detalhe = nullptr;
}

void TF_Titulo_Pagar_Detalhe::MontaOrigens(int utilizaAcademico) {
    RG_Origem->Items().Clear();
    for (const char* o : {"Notas de Entradas", "Contratos", "Adiantamento", "Outras Despesas", "Previsões"})
        RG_Origem->Items().Add(o);
    if (utilizaAcademico == 1) RG_Origem->Items().Add("Acadêmico");
    RG_Origem->Items().Add("Conversão");
    RG_Origem->Items().Add("Folha Pagamento");
}

void TF_Titulo_Pagar_Detalhe::desabilita_origem_avulso() {}

void TF_Titulo_Pagar_Detalhe::GeraCustoTituloPagar() {}

}  // namespace payables
