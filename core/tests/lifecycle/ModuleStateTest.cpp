// The module state of the shared routines across the library's unload and a
// new load.
#include <gtest/gtest.h>

#include "core/DataModule_Library.h"
#include "core/Lifecycle.h"
#include "core/SharedDatabase.h"
#include "platform/ui/Application.h"

namespace core {
namespace {

TEST(ModuleState, UnloadForgetsTheScreenShownLastAndRefusesToConnect) {
    platform::ui::Application().Reset();
    CriaNucleo();
    FormularioAtual = "F_Pagamento_Titulo_Novo";
    FormularioCriado = true;
    AuditoriaAtiva = true;

    MarcaDescarga();
    EXPECT_EQ(FormularioAtual, "");
    // A screen freed now that runs a query must not open a connection of its own.
    EXPECT_THROW(ConectaBancoProprio(platform::TStrings{"SERVER NAME=/tmp/x.db", "USER NAME=APP"}),
                 EBibliotecaLiberada);

    platform::ui::Application().Reset();
    ReiniciaEstado();
    EXPECT_FALSE(AuditoriaAtiva) << "a new load starts with the audit switch off";
    EXPECT_FALSE(FormularioCriado);
    EXPECT_EQ(Estado(), EstadoBiblioteca::NaoCarregada);
}

TEST(ModuleState, ARefusedLoadTellsItsReasonUntilANewLoad) {
    ReiniciaEstado();
    RecusaCarga("Configuração TORVO_HOST_CARTAO_FRETE inválida: o valor contém um caractere de controle.");
    try {
        ExigeBibliotecaAtiva();
        ADD_FAILURE() << "accepted";
    } catch (const EBibliotecaNaoCarregada& e) {
        EXPECT_EQ(std::string(e.what()),
                  "A biblioteca não foi carregada: configuração TORVO_HOST_CARTAO_FRETE inválida: "
                  "o valor contém um caractere de controle.");
    }
    ReiniciaEstado();
    EXPECT_THROW(ExigeBibliotecaAtiva(), EBibliotecaLiberada) << "no data module: the usual refusal";
}

}  // namespace
}  // namespace core
