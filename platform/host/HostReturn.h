#pragma once
// The host program's return-processing screen over the embedded database.
#include <string>

#include "platform/db/TUpdateSQL.h"
#include "platform/host/ReturnScreen.h"

namespace platform::host {

struct HostReturnSql {
    // The template: one empty row with the columns typed as the host
    // declares them (TORVO.HOST_RETORNO).
    static std::string Retorno();
    // Parameter ID_TITULO_PAGAR_MODALIDADE.
    static std::string LocalizaPagamento();
};

class THostProcessarRetorno : public TF_Processar_Retorno {
public:
    THostProcessarRetorno();
    platform::ui::TEdit& Edit2() override { return edit2_; }
    platform::db::TQuery& Q_Retorno() override { return retorno_; }
    platform::ui::TLabel& Label8() override { return label8_; }
    platform::ui::TSpeedButton& b_processa() override { return processa_; }
    platform::db::TQuery& Q_LocalizaPagamento() override { return localiza_; }
    void Repaint() override { ++repaints_; }
    int Repaints() const { return repaints_; }

private:
    platform::ui::TEdit edit2_;
    platform::ui::TLabel label8_;
    platform::ui::TSpeedButton processa_;
    // Rows stay in the cache: the host settles them itself.
    platform::db::TUpdateSQL atualizacao_;
    platform::db::TQuery retorno_, localiza_;
    int repaints_ = 0;
};

}  // namespace platform::host
