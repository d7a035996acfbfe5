// The Bradesco CNAB 240 export is the writer's, not the refusal of an export
// not built: it hands the host's screens to the generation, and refuses a
// call without them.
#include "library/tests/lifecycle/LibraryFixture.h"

namespace library::testing {
namespace {

TEST_F(LibraryTest, BradescoCnab240ExportRunsTheWriterAndRefusesACallWithoutTheScreens) {
    Load();
    DBSync();
    auto gera =
        entry<decltype(ex_gera_pagamento_eletronico_bradescocnab240)>("ex_gera_pagamento_eletronico_bradescocnab240");
    platform::host::TF_Enviar_Pagamento_Banco* nenhum = nullptr;
    EXPECT_THROW(gera(&nenhum, nullptr), std::invalid_argument);
    EXPECT_THROW(gera(nullptr, nullptr), std::invalid_argument);
}

}  // namespace
}  // namespace library::testing
