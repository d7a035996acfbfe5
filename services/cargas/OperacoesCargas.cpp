// The operations of ICargas in slot order, each parameter with its
// registration as the service registers it (the rule is irregular, so each
// parameter carries its own), and the order in which the unit registers its
// types: namespace by namespace, each namespace's types in their call order.
#include "services/cargas/WSCargas.h"

namespace services::cargas {

// Builds the table of operations, each entry holding the operation's name, the type name of its
// result and its parameters in call order. Position is meaning here: index 0 is
// GerarEncaixeRetira, index 1 AtualizarPLPeObejtoPostalCorreios, index 2 RecebimentoBooking, so
// inserting, removing or sorting entries shifts the slot of those that follow. Names are plain
// text that the compiler can't check against anything, and apart from Integer, Boolean, string and
// TXSDecimal the type names used here also appear in OrdemDeRegistro, so a renamed type has to
// change in both lists. An operation without parameters still needs its entry, with an empty list,
// as BuscarCargaPedidoDestinado has.
const std::vector<OperacaoCargas>& OperacoesCargas() {
    // Each parameter spells out its flag, option text and number because its type name doesn't
    // settle them. Integer entries carry false, empty text and 0, and string entries true, empty
    // text and 4, but TXSDecimal has false and 0 in CriarFaixaTemperatura yet true and 4 in
    // AtualizarFaixaTemperatura. Boolean differs in the same way between
    // InformarSeparacaoMercadoria and BuscarCargasPorTransportadorV2, and FormaAverbacaoCTE has a
    // namespace and true but 0. Copy these values per parameter instead of working them out from
    // the type. Array types add an ArrayItemName, which drops the digit: ArrayOfProtocolos2 has
    // items named Protocolos.
    static const std::vector<OperacaoCargas> operacoes = {
        {"GerarEncaixeRetira",
         "RetornoOfArrayOfProtocolosVQbIXuKl2",
         {
             {"carregamentoIntegracao", "Carregamento4", true,
              "[Namespace=\"http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.WebService.Carregamento.EncaixeRetira\"]",
              4},
         }},
        {"AtualizarPLPeObejtoPostalCorreios",
         "RetornoOfboolean2",
         {
             {"postagensCorreios", "ArrayOfPostagemCorreios", true,
              "[Namespace=\"http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.WebService.Carga\", ArrayItemName=\"PostagemCorreios\"]",
              4},
         }},
        {"RecebimentoBooking",
         "RetornoOfboolean2",
         {
             {"booking", "Booking2", true,
              "[Namespace=\"http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.WebService.Carga\"]", 4},
         }},
        {"SolicitarPreCalculoCarga",
         "RetornoOfboolean2",
         {
             {"cargaIntegracaoPreCalculo", "CargaPreCalculoFrete2", true,
              "[Namespace=\"http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.WebService.Carga\"]", 4},
         }},
        {"InformarRotaCarga",
         "RetornoOfboolean2",
         {
             {"rotaFrete", "CargaRotaFrete2", true,
              "[Namespace=\"http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.WebService.Carga\"]", 4},
         }},
        {"IntegrarValePedagioCarga",
         "RetornoOfboolean2",
         {
             {"integracaoValePedagio", "ValePedagio2", true,
              "[Namespace=\"http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.WebService.Carga\"]", 4},
         }},
        {"InformarDadosTransporteCarga",
         "RetornoOfboolean2",
         {
             {"dadosTransporte", "DadosTransporte2", true,
              "[Namespace=\"http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.WebService.Carga\"]", 4},
         }},
        {"InformarEmbarqueContainer",
         "RetornoOfboolean2",
         {
             {"embarqueContainer", "EmbarqueContainer2", true,
              "[Namespace=\"http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.WebService.Carga\"]", 4},
         }},
        {"GerarCarregamento",
         "RetornoOfint2",
         {
             {"carregamento", "Carregamento3", true,
              "[Namespace=\"http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.Carga\"]", 4},
         }},
        {"AjustarDatasPedido",
         "RetornoOfboolean2",
         {
             {"ajusteDatasPedido", "AjusteDatasPedido2", true,
              "[Namespace=\"http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.WebService.Carga\"]", 4},
         }},
        {"CallbackIntegracaoBooking",
         "RetornoOfboolean2",
         {
             {"retornoBooking", "RetornoBooking2", true,
              "[Namespace=\"http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.WebService.Carga\"]", 4},
         }},
        {"SalvarDocumentoTransporte",
         "RetornoOfint2",
         {
             {"documentoTransporte", "DocumentoTransporte2", true,
              "[Namespace=\"http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.WebService.Rest\"]", 4},
         }},
        {"AdicionarCargaCompleta",
         "RetornoOfint2",
         {
             {"cargaIntegracaoCompleta", "CargaIntegracaoCompleta2", true,
              "[Namespace=\"http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.WebService.Carga\"]", 4},
         }},
        {"EnviarCancelamentoCarga",
         "RetornoOfboolean2",
         {
             {"envioCancelamentoCarga", "EnvioCancelamentoCarga2", true,
              "[Namespace=\"http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.WebService.CargaCancelamento\"]",
              4},
         }},
        {"EnviarCargaDocumentos",
         "RetornoOfboolean2",
         {
             {"cargaDocumentos", "CargaDocumentos2", true,
              "[Namespace=\"http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.WebService.Carga\"]", 4},
         }},
        {"ConfirmarFrete",
         "RetornoOfboolean2",
         {
             {"protocolo", "Protocolos4", true,
              "[Namespace=\"http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.WebService.Carga\"]", 4},
         }},
        {"InformarSeparacaoMercadoria",
         "RetornoOfboolean2",
         {
             {"protocolo", "Integer", false, "", 0},
             {"percentualSeparacao", "Integer", false, "", 0},
             {"separacaoMercadoriaConfirmada", "Boolean", false, "", 0},
         }},
        {"SalvarNavioViagemDirecao",
         "RetornoOfboolean2",
         {
             {"viagem", "Viagem2", true,
              "[Namespace=\"http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.Carga\"]", 4},
         }},
        {"AlterarQuantidadeContainerBooking",
         "RetornoOfboolean2",
         {
             {"novaQuantidade", "Integer", false, "", 0},
             {"numeroBooking", "string", true, "", 4},
         }},
        {"BuscarCargasPorTransportador", "RetornoOfArrayOfCargaVQbIXuKl2", {}},
        {"BuscarCargasPorTransportadorV2",
         "RetornoOfArrayOfCargaVQbIXuKl2",
         {
             {"naoRetornarCargasComplementares", "Boolean", true, "", 4},
         }},
        {"ConfirmarIntegracaoCargaTransportador",
         "RetornoOfstring2",
         {
             {"protocolo", "Integer", false, "", 0},
         }},
        {"EncerrarCarga",
         "RetornoOfboolean2",
         {
             {"protocoloIntegracaoCarga", "Integer", false, "", 0},
             {"ObservacaoEncerramento", "string", true, "", 4},
         }},
        {"BuscaTiposDeOperacao",
         "RetornoOfPaginacaoOfTipoOperacaoYCIsJlsP51p1vPsU2",
         {
             {"inicio", "Integer", false, "", 0},
             {"limite", "Integer", false, "", 0},
         }},
        {"BuscarModelosVeiculares",
         "RetornoOfPaginacaoOfModeloVeicularYCIsJlsP51p1vPsU2",
         {
             {"inicio", "Integer", false, "", 0},
             {"limite", "Integer", false, "", 0},
         }},
        {"BuscarTiposDeCargaEmbarcador",
         "RetornoOfPaginacaoOfTipoCargaEmbarcadorYCIsJlsP51p1vPsU2",
         {
             {"inicio", "Integer", false, "", 0},
             {"limite", "Integer", false, "", 0},
         }},
        {"ConsultarCargaAtivaPorNumero",
         "RetornoOfProtocolosVQbIXuKl2",
         {
             {"numeroCarga", "string", true, "", 4},
         }},
        {"AtualizarPedido",
         "RetornoOfboolean2",
         {
             {"dadosIntegracao", "CargaIntegracao2", true,
              "[Namespace=\"http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.WebService.Carga\"]", 4},
             {"protocoloCarga", "Integer", false, "", 0},
             {"protocoloPedido", "Integer", false, "", 0},
         }},
        {"AdicionarCarga",
         "RetornoOfProtocolosVQbIXuKl2",
         {
             {"cargaIntegracao", "CargaIntegracao2", true,
              "[Namespace=\"http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.WebService.Carga\"]", 4},
         }},
        {"AdicionarAgrupamentoDeCargas",
         "RetornoOfint2",
         {
             {"Agrupador", "Agrupador2", true,
              "[Namespace=\"http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.WebService.Carga.Agrupamento\"]",
              4},
         }},
        {"AgruparCargas",
         "RetornoOfint2",
         {
             {"ProtocoloCargas", "ArrayOfint", true,
              "[Namespace=\"http://schemas.microsoft.com/2003/10/Serialization/Arrays\", ArrayItemName=\"int\"]", 4},
         }},
        {"AtualizarCarga",
         "RetornoOfboolean2",
         {
             {"cargaIntegracao", "CargaIntegracao2", true,
              "[Namespace=\"http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.WebService.Carga\"]", 4},
             {"protocolo", "Protocolos4", true,
              "[Namespace=\"http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.WebService.Carga\"]", 4},
         }},
        {"AtualizarValorFrete",
         "RetornoOfboolean2",
         {
             {"protocolo", "Protocolos4", true,
              "[Namespace=\"http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.WebService.Carga\"]", 4},
             {"valorFrete", "FreteValor2", true,
              "[Namespace=\"http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.Frete\"]", 4},
         }},
        {"AtualizarStatusPreCarga",
         "RetornoOfboolean2",
         {
             {"protocolo", "Protocolos4", true,
              "[Namespace=\"http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.WebService.Carga\"]", 4},
             {"etapas", "ArrayOfAtualizacaoStatusEtapa", true,
              "[Namespace=\"http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.WebService.GestaoPatio\", ArrayItemName=\"AtualizacaoStatusEtapa\"]",
              4},
         }},
        {"AtualizarRolagemCarga",
         "RetornoOfboolean2",
         {
             {"cargaAtualizacaoRolagem", "CargaAtualizacaoRolagem2", true,
              "[Namespace=\"http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.WebService.Carga\"]", 4},
             {"protocolo", "Protocolos4", true,
              "[Namespace=\"http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.WebService.Carga\"]", 4},
         }},
        {"BuscarCarga",
         "RetornoOfArrayOfCargaIntegracaoVQbIXuKl2",
         {
             {"protocolo", "Protocolos4", true,
              "[Namespace=\"http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.WebService.Carga\"]", 4},
         }},
        {"BuscarCargasAgrupadasAguardandoIntegracao", "RetornoOfArrayOfCargaAgrupadaAguardandoIntegracaoVQbIXuKl2", {}},
        // clang-format off
        {"ConfirmarIntegracaoCargasAgrupadas", "RetornoOfboolean2", {
          {"ListaProtocoloCarga", "ArrayOfint", true, "[Namespace=\"http://schemas.microsoft.com/2003/10/Serialization/Arrays\", ArrayItemName=\"int\"]", 4},}},
        {"BuscarSituacaoCarga", "RetornoOfArrayOfCargaSituacaoVQbIXuKl2", {
          {"protocolo", "Protocolos4", true, "[Namespace=\"http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.WebService.Carga\"]", 4},}},
        {"BuscarDocumentacao", "RetornoOfArrayOfDocumentacaooGuvdyq52", {
          {"protocolo", "Protocolos3", true, "[Namespace=\"http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.Documentos\"]", 4},}},
        {"BuscarDocumentacoesPendentesIntegracao", "RetornoOfPaginacaoOfProtocolosoGuvdyq551p1vPsU2", {
          {"inicio", "Integer", false, "", 0},
          {"limite", "Integer", false, "", 0},}},
        {"BuscarCargasPendentesIntegracao", "RetornoOfPaginacaoOfProtocolosVQbIXuKl51p1vPsU2", {
          {"inicio", "Integer", false, "", 0},
          {"limite", "Integer", false, "", 0},
          {"codigoIntegracaoTipoOperacao", "string", true, "", 4},
          {"codigoIntegracaoFilial", "string", true, "", 4},}},
        {"BuscarCargasRedespachoPendenteIntegracao", "RetornoOfPaginacaoOfProtocolosVQbIXuKl51p1vPsU2", {
          {"inicio", "Integer", false, "", 0},
          {"limite", "Integer", false, "", 0},}},
        {"AdicionarPedido", "RetornoOfProtocolosVQbIXuKl2", {
          {"protocolo", "Protocolos4", true, "[Namespace=\"http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.WebService.Carga\"]", 4},
          {"cargaIntegracao", "CargaIntegracao2", true, "[Namespace=\"http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.WebService.Carga\"]", 4},}},
        {"TransferirPedidoEntreCargas", "RetornoOfboolean2", {
          {"protocoloOriginal", "Protocolos4", true, "[Namespace=\"http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.WebService.Carga\"]", 4},
          {"protocoloFinal", "Protocolos4", true, "[Namespace=\"http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.WebService.Carga\"]", 4},}},
        {"RemoverPedido", "RetornoOfboolean2", {
          {"protocolo", "Protocolos4", true, "[Namespace=\"http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.WebService.Carga\"]", 4},}},
        {"ConfirmarIntegracaoCarga", "RetornoOfboolean2", {
          {"protocolo", "Protocolos4", true, "[Namespace=\"http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.WebService.Carga\"]", 4},}},
        {"FecharCarga", "RetornoOfboolean2", {
          {"protocoloIntegracaoCarga", "Integer", false, "", 0},}},
        {"AverbarCarga", "RetornoOfboolean2", {
          {"protocoloIntegracaoCarga", "Integer", false, "", 0},
          {"codigoBooking", "Integer", false, "", 0},
          {"numeroBooking", "string", true, "", 4},
          {"codigoOrdemServico", "Integer", false, "", 0},
          {"numeroOrgemServico", "string", true, "", 4},
          {"forma", "FormaAverbacaoCTE", true, "[Namespace=\"http://schemas.datacontract.org/2004/07/Dominio.Enumeradores\"]", 0},
          {"novoValorMercadoria", "TXSDecimal", false, "", 0},}},
        {"BloquearCancelamentoCarga", "RetornoOfboolean2", {
          {"protocoloIntegracaoCarga", "Integer", false, "", 0},
          {"codigoBooking", "Integer", false, "", 0},
          {"numeroBooking", "string", true, "", 4},
          {"codigoOrdemServico", "Integer", false, "", 0},
          {"numeroOrgemServico", "string", true, "", 4},}},
        {"InformarSinitroAvariaCarga", "RetornoOfboolean2", {
          {"protocoloIntegracaoCarga", "Integer", false, "", 0},
          {"codigoBooking", "Integer", false, "", 0},
          {"numeroBooking", "string", true, "", 4},
          {"codigoOrdemServico", "Integer", false, "", 0},
          {"numeroOrgemServico", "string", true, "", 4},
          {"chaveCTe", "string", true, "", 4},}},
        {"BuscarCargasAguardandoConfirmacaoCancelamento", "RetornoOfPaginacaoOfint51p1vPsU2", {
          {"inicio", "Integer", false, "", 0},
          {"limite", "Integer", false, "", 0},}},
        {"ConfirmarRecebimentoCancelamentoCarga", "RetornoOfboolean2", {
          {"protocoloIntegracaoCarga", "Integer", false, "", 0},}},
        {"SolicitarCancelamentoDaCarga", "RetornoOfRetornoSolicitacaoCancelamentoTRAZTvlX2", {
          {"protocoloIntegracaoCarga", "Integer", false, "", 0},
          {"motivoDoCancelamento", "string", true, "", 4},
          {"usuarioERPSolicitouCancelamento", "string", true, "", 4},}},
        {"SolicitarCancelamentoDosDocumentosDaCarga", "RetornoOfRetornoSolicitacaoCancelamentoTRAZTvlX2", {
          {"protocoloIntegracaoCarga", "Integer", false, "", 0},
          {"motivoDoCancelamento", "string", true, "", 4},
          {"usuarioERPSolicitouCancelamento", "string", true, "", 4},}},
        {"SolicitarCancelamentoDoPedido", "RetornoOfRetornoSolicitacaoCancelamentoTRAZTvlX2", {
          {"protocoloIntegracaoPedido", "Integer", false, "", 0},
          {"motivoDoCancelamento", "string", true, "", 4},}},
        {"ConsultarDetalhesCancelamentoDaCarga", "RetornoOfCargaCancelamentoVQbIXuKl2", {
          {"protocoloIntegracaoCarga", "Integer", false, "", 0},}},
        {"ConsultarDetalhesCancelamentoDocumentosDaCarga", "RetornoOfCargaCancelamentoVQbIXuKl2", {
          {"protocoloIntegracaoCarga", "Integer", false, "", 0},}},
        {"ConsultarRateioFreteProdutos", "RetornoOfArrayOfRateioFreteProdutoknUzgH842", {
          {"protocolo", "Protocolos4", true, "[Namespace=\"http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.WebService.Carga\"]", 4},}},
        {"BuscarCargaPorCodigosIntegracao", "RetornoOfArrayOfCargaIntegracaoVQbIXuKl2", {
          {"codigosIntegracao", "CodigosIntegracao2", true, "[Namespace=\"http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.WebService.Carga\"]", 4},}},
        {"BuscarResumoCargaPorCodigosIntegracao", "RetornoOfCargapqvO6z3K2", {
          {"codigosIntegracao", "CodigosIntegracao2", true, "[Namespace=\"http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.WebService.Carga\"]", 4},}},
        {"BuscarCarregamentoEmMontagemPendenteIntegracao", "RetornoOfPaginacaoOfCarregamentoYCIsJlsP51p1vPsU2", {
          {"inicio", "Integer", false, "", 0},
          {"limite", "Integer", false, "", 0},}},
        {"BuscarCarregamentosPendentesIntegracao", "RetornoOfPaginacaoOfCarregamentoYCIsJlsP51p1vPsU2", {
          {"inicio", "Integer", false, "", 0},
          {"limite", "Integer", false, "", 0},}},
        {"BuscarPreCarga", "RetornoOfCarregamentoPreCargaYCIsJlsP2", {
          {"protocoloPreCarga", "Integer", false, "", 0},}},
        {"ConfirmarIntegracaoCarregamento", "RetornoOfboolean2", {
          {"protocolo", "Integer", false, "", 0},}},
        {"ConfirmarIntegracaoCarregamentoEmMontagem", "RetornoOfboolean2", {
          {"protocolo", "Integer", false, "", 0},}},
        {"VincularCargas", "RetornoOfboolean2", {
          {"protocolos", "ArrayOfProtocolos2", true, "[Namespace=\"http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.WebService.Carga\", ArrayItemName=\"Protocolos\"]", 4},}},
        {"BloquearCargaFilaCarregamento", "RetornoOfboolean2", {
          {"protocolo", "Integer", false, "", 0},}},
        {"LiberarCargaFilaCarregamento", "RetornoOfboolean2", {
          {"protocolo", "Integer", false, "", 0},}},
        {"LiberarEmissaoSemNFe", "RetornoOfboolean2", {
          {"protocoloIntegracaoCarga", "Integer", false, "", 0},}},
        {"SolicitarEnvioEmailDocumentosDaCarga", "RetornoOfboolean2", {
          {"protocoloIntegracaoCarga", "Integer", false, "", 0},
          {"emails", "string", true, "", 4},}},
        {"ConfirmarImpressaoCarga", "RetornoOfboolean2", {
          {"protocolo", "Integer", false, "", 0},}},
        {"ConfirmarIntegracaoCargaComCanhotosDigitalizados", "RetornoOfboolean2", {
          {"protocolo", "Integer", false, "", 0},}},
        {"AlterarNumeroCarga", "RetornoOfboolean2", {
          {"protocoloCarga", "Integer", false, "", 0},
          {"numeroCarga", "string", true, "", 4},}},
        {"RemoverOutrosNumerosCarga", "RetornoOfboolean2", {
          {"protocoloCarga", "Integer", false, "", 0},
          {"numeroCarga", "string", true, "", 4},}},
        {"ConsultarCargaPedido", "RetornoOfboolean2", {
          {"protocoloPedido", "Integer", false, "", 0},}},
        {"InformarInicioViagemCarga", "RetornoOfboolean2", {
          {"protocoloCarga", "Integer", false, "", 0},
          {"dataHora", "string", true, "", 4},}},
        // clang-format on
        {"BuscarCargasCanceladasPorTransportador", "RetornoOfArrayOfCargaCancelamentog6I2ue_Sm2", {}},
        {"ConfirmarIntegracaoCancelamentoTransportador",
         "RetornoOfstring2",
         {
             {"protocolo", "Integer", false, "", 0},
         }},
        {"BuscarDiarioBordo",
         "RetornoOfstring2",
         {
             {"protocoloCarga", "Integer", false, "", 0},
         }},
        {"AlterarPedido",
         "RetornoOfboolean2",
         {
             {"alteracaoPedido", "AlteracaoPedido2", true,
              "[Namespace=\"http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.WebService.Pedido\"]", 4},
         }},
        {"AtualizarModeloVeicularCarga",
         "RetornoOfboolean2",
         {
             {"modeloVeicular", "ModeloVeicular2", true,
              "[Namespace=\"http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.Carga\"]", 4},
             {"protocolo", "Protocolos4", true,
              "[Namespace=\"http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.WebService.Carga\"]", 4},
         }},
        {"BuscarReciboValePedagio",
         "RetornoOfstring2",
         {
             {"protocoloCarga", "Integer", false, "", 0},
         }},
        {"BuscarListaReciboValePedagio",
         "RetornoOfArrayOfstringuHEDJ7Dj2",
         {
             {"protocoloCarga", "Integer", false, "", 0},
         }},
        {"BuscarDocumentoCIOT",
         "RetornoOfstring2",
         {
             {"protocoloCarga", "Integer", false, "", 0},
         }},
        {"ConsultarAlteracoesPedidosFinalizadas",
         "RetornoOfPaginacaoOfRetornoAlteracaoPedidoR2jBdO9H51p1vPsU2",
         {
             {"inicio", "Integer", false, "", 0},
             {"limite", "Integer", false, "", 0},
         }},
        {"BuscarCargasComCanhotosDigitalizados",
         "RetornoOfPaginacaoOfint51p1vPsU2",
         {
             {"inicio", "Integer", false, "", 0},
             {"limite", "Integer", false, "", 0},
         }},
        {"CriarFaixaTemperatura",
         "RetornoOfboolean2",
         {
             {"codigoIntegracao", "string", true, "", 4},
             {"descricao", "string", true, "", 4},
             {"faixaInicial", "TXSDecimal", false, "", 0},
             {"faixaFinal", "TXSDecimal", false, "", 0},
         }},
        {"AtualizarFaixaTemperatura",
         "RetornoOfboolean2",
         {
             {"codigoIntegracao", "string", true, "", 4},
             {"descricao", "string", true, "", 4},
             {"faixaInicial", "TXSDecimal", true, "", 4},
             {"faixaFinal", "TXSDecimal", true, "", 4},
         }},
        {"BuscarEDINotfisCargas",
         "RetornoOfArrayOfEDINotfisYCIsJlsP2",
         {
             {"dataHoraInicio", "string", true, "", 4},
         }},
        {"BuscarAgrupamentoCarga",
         "RetornoOfAgrupamentoCargaYCIsJlsP2",
         {
             {"protocoloCarga", "Integer", false, "", 0},
         }},
        {"ConfirmarConsultaAlteracoesPedidosFinalizadas",
         "RetornoOfboolean2",
         {
             {"protocolosIntegracaoPedido", "ArrayOfint", true,
              "[Namespace=\"http://schemas.microsoft.com/2003/10/Serialization/Arrays\", ArrayItemName=\"int\"]", 4},
         }},
        {"BuscarCargaPedidoDestinado", "RetornoOfArrayOfCargaVQbIXuKl2", {}},
        {"BuscarDetalhesValePedagio",
         "RetornoOfPaginacaoOfValePedagioVQbIXuKl51p1vPsU2",
         {
             {"protocoloCarga", "Integer", false, "", 0},
         }},
        {"ConfirmarIntegracaoCargaPedidoDestinado",
         "RetornoOfboolean2",
         {
             {"protocolo", "Integer", false, "", 0},
         }},
        {"DisponibilizarCargaPedidosDestinadoParaSeparacao",
         "RetornoOfboolean2",
         {
             {"pedidos", "ArrayOfPedido", true,
              "[Namespace=\"http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.WebService.Carga\", ArrayItemName=\"Pedido\"]",
              4},
         }},
        {"BuscarCargaPorTransportador",
         "RetornoOfCargaVQbIXuKl2",
         {
             {"protocoloCarga", "Integer", false, "", 0},
         }},
        {"SalvarProduto",
         "RetornoOfboolean2",
         {
             {"produto", "Produto3", true,
              "[Namespace=\"http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.Pedido\"]", 4},
         }},
        {"IniciarViagem",
         "RetornoOfboolean2",
         {
             {"chaveCTe", "string", true, "", 4},
             {"dataInicioViagem", "string", true, "", 4},
             {"nomeEmpurrador", "string", true, "", 4},
         }},
        {"FinalizarViagem",
         "RetornoOfboolean2",
         {
             {"chaveCTe", "string", true, "", 4},
             {"dataFinalViagem", "string", true, "", 4},
         }},
        {"AtualizarPrevisaoEntrega",
         "RetornoOfboolean2",
         {
             {"chaveCTe", "string", true, "", 4},
             {"dataPrevisaoEntrega", "string", true, "", 4},
         }},
    };
    // Hands out a reference to the one static table, so a call after the first costs no rebuild
    // and no copy unless the caller makes one. The vector is const and never grows, which keeps
    // references, pointers and indexes into it valid until static objects are destroyed at program
    // exit. Code that runs in the destructor of another static object should not count on the
    // table still being there.
    return operacoes;
}

// Gives the type names in the order in which they are to be registered, as one flat list. The
// namespace headings inside it are only comments, so a caller gets no namespace from the result
// and can't tell where one group ends and the next begins. A new type therefore belongs in its own
// namespace's group, at the place its registration call has there, not at the end of the list. The
// digit at the end of a name is part of it and tells apart types with the same base name:
// BuscarCarga takes Protocolos4 from the WebService.Carga group, while BuscarDocumentacao takes
// Protocolos3 from the Embarcador.Documentos group.
const std::vector<std::string>& OrdemDeRegistro() {
    static const std::vector<std::string> ordem = {
        // http://schemas.datacontract.org/2004/07/Dominio.Enumeradores
        // clang-format off
        "TipoServico", "TipoCTE", "StatusMDFe", "TipoDocumentoCTe", "TipoDocumentoAnulacao", "OpcaoSimNao",
        "TipoAverbacaoCTe", "TipoPagamento", "TipoDocumentoAverbacao", "FormaAverbacaoCTE", "StatusAverbacaoCTe",
        "TipoTomador", "TipoPropostaFeeder", "TipoSeguro", "TipoRateioProdutos", "TipoImpressao", "TipoAmbiente",
        "TipoProprietarioVeiculo", "TipoPessoa", "UnidadeMedida2",
        // http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor
        "ArrayOfMotorista3", "Empresa4", "Filial3", "Motorista5", "Localidade2", "Cliente2",
        // clang-format on
        // http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.CTe
        "ArrayOfObservacao2",
        "Observacao4",
        // http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.CTe
        // clang-format off
        "ArrayOfDocumentoAnteriorPapel", "ArrayOfDocumentoAnterior", "ArrayOfModalAquaviarioContainer",
        "ArrayOfSeguro", "ArrayOfQuantidadeCarga", "ArrayOfProdutoPerigoso",
        "ArrayOfModalAquaviarioContainerDocumento", "ArrayOfOutroDocumento", "ArrayOfNFe", "ArrayOfObservacao",
        "ArrayOfNotaFiscal3", "ArrayOfCTe", "ArrayOfModalMultimodalContainer",
        "ArrayOfModalMultimodalContainerDocumento", "ArrayOfModalFerroviarioFerrovia", "ArrayOfModalAereoManuseio",
        "ArrayOfModalAquaviarioBalsa", "InformacaoModal2", "InformacaoCarga2", "Duplicata2", "ModalDutoviario2",
        "CTeComplementar2", "CTeAnulacao2", "CTeSubstituicao2", "ModalAquaviarioContainerDocumento2",
        "ModalAquaviarioContainer2", "ModalRodoviario2", "Observacao3", "CTe3", "ModalMultimodal2",
        "ModalFerroviarioFerrovia2", "NFe2", "ModalMultimodalContainerDocumento2", "ModalMultimodalContainer2",
        "ModalFerroviario2", "ModalAereo2", "DocumentoAnteriorPapel2", "DocumentoAnterior2", "ModalAquaviarioBalsa2",
        "ModalAquaviario2", "ModalAereoManuseio2", "NotaFiscal6", "QuantidadeCarga2", "ProdutoPerigoso2",
        "OutroDocumento2", "Seguro2", "UnidadeMedida3",
        // http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.Carga
        "ArrayOfTipoOperacao", "ArrayOfModeloVeicular", "ArrayOfContainer", "ArrayOfAnexo", "ArrayOfMotorista2",
        "ArrayOfCargaPedidoProduto", "ArrayOfTransbordo", "ArrayOfDistribuicao", "ArrayOfSchedule",
        "ArrayOfBlocoCarregamento2", "ArrayOfTipoCargaEmbarcador", "ArrayOfDivisaoCapacidadeModeloVeicular",
        "ArrayOfMotoristaContato", "ArrayOfEDINotfis", "ArrayOfFreteNegociadoAprovador", "ArrayOfCarregamento",
        "TipoCargaEmbarcador2", "PropostaComercial2", "CargaPedidoProduto2", "Transbordo2", "TerminalPorto2",
        "Porto2", "Carregamento3", "Anexo2", "MotoristaContato2", "TipoContainer2", "Container2", "CentroCusto2",
        "Navio2", "Distribuicao2", "TipoDetalhe2", "FaixaTemperatura2", "EmpresaResponsavel2", "Doca2",
        "BlocoCarregamento4", "Schedule2", "Viagem2", "Averbacao2", "TipoOperacao2", "UnidadeDeMedida2",
        "ModeloVeicular2", "Motorista6", "DivisaoCapacidadeModeloVeicular2", "AgrupamentoCarga2", "EDINotfis2",
        "FreteNegociadoAprovador2", "FreteNegociado2", "CarregamentoPreCarga2", "Funcionario2",
        // clang-format on
        // http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.Carga.MontagemCarga
        "ArrayOfBlocoCarregamento",
        "BlocoCarregamento3",
        // http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.ConfiguracaoContabil
        "ArrayOfContaContabil",
        "ContaContabil2",
        "CentroResultado4",
        // http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.Documentos
        "ArrayOfDocumentacao",
        "ArrayOfProtocolos",
        "Protocolos3",
        "Documentacao2",
        // http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.Enumeradores
        // clang-format off
        "TipoTipoSubareaCliente", "TipoIntegracao", "TipoUltimoPontoRoteirizacao", "Vazio", "TipoModal", "TipoArea",
        "ModoCompraValePedagioTarget", "TipoVeiculo", "TipoMotorista", "TipoParentesco", "TipoRodado",
        "TipoPropriedadeVeiculo", "TipoCarroceria", "TipoPropriedadeContainer", "SituacaoCarga",
        "SituacaoCancelamentoCarga", "TipoComponenteFrete", "AcondicionamentoCarga", "SituacaoCTeSefaz",
        "TipoCancelamentoCarga", "DirecaoViagemMultimodal", "UsoMaterial", "SituacaoFilial",
        "TipoInclusaoPedagioBaseCalculoICMS", "TipoEmbarcacao", "TipoServicoCarga", "TipoOperacaoNotaFiscal",
        "EstadoCivil", "DiaSemana", "TipoFilial", "TipoFavorecidoCIOT", "TipoEmissaoCTeDocumentos",
        "RegimeTributario", "Escolaridade", "TipoContaBanco", "TipoPagamentoCIOT", "ParametroRateioFormula",
        "TipoCobrancaMultimodal", "ModalPropostaMultimodal", "TipoModeloVeicularCarga", "IndicadorIE",
        "TipoServicoMultimodal", "TipoPropostaMultimodal", "IndicativoColetaEntrega", "TipoComercial",
        "SituacaoRetornoFreteRota", "TipoCanhoto", "SituacaoDigitalizacaoCanhoto", "SituacaoCanhoto", "FretePrepaid",
        "TipoTrafego", "FerroviaResponsavel", "InformacaoManuseio", "UnidadeDeMedidaCTeAereo", "TipoOutroDocumento",
        "ModeloNotaFiscal", "ClassificacaoNFe", "TipoIMO", "SituacaoTrackingDocumentacao", "TipoProbe",
        "SituacaoAlteracaoPedido", "RetornoSolicitacaoCancelamento", "TipoTrackingDocumentacao", "TipoPedido",
        "PagamentoMaritimo", "SituacaoNFeSefaz", "ModalidadePagamentoFrete", "TipoCalculoCargaFracionada",
        "StatusPedidoEmbarcador", "StatusEXP", "ArrayOfDiaSemana",
        // clang-format on
        // http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.Filial
        "Filial4",
        // http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.Financeiro
        "CentroResultado3",
        "PlanoDeConta2",
        "Justificativa2",
        // http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.Frete
        "ArrayOfComponenteAdicional",
        "FreteRota2",
        "Componente2",
        "ComponenteAdicional2",
        "FreteValor2",
        // http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.Frota
        // clang-format off
        "ArrayOfEquipamento", "ArrayOfVeiculo2", "Proprietario2", "TipoComunicacaoRastreador2", "Marca2",
        "SegmentoVeiculo2", "TecnologiaRastreador2", "Equipamento2", "Modelo2", "Veiculo4",
        // clang-format on
        // http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.ICMS
        "ICMS2",
        // http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.ISS
        "ISS2",
        // http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.Localidade
        "Regiao2",
        "Pais2",
        "EnderecoDadosComplementares2",
        "Endereco2",
        // http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.Logistica
        "ArrayOfSubareaCliente",
        "Fronteira2",
        "SubareaCliente2",
        // http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.NFe
        // clang-format off
        "ArrayOfVolume", "ArrayOfNotaFiscal2", "ArrayOfLote", "Lote2", "Volume2", "NotaFiscalContabilizacao2",
        "Canhoto2", "NotaFiscal5",
        // http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.Pedido
        "ArrayOfProduto", "ArrayOfBlocosPedidosCarregamento", "ArrayOfRateioFreteProdutoComponentes",
        "ArrayOfProdutoDivisaoCapacidade", "ArrayOfRateioFreteProduto", "FinalidadeProduto2", "MarcaProduto2",
        "CanalEntrega2", "CanalVenda2", "BlocosPedidosCarregamento2", "LinhaSeparacao2",
        "RateioFreteProdutoComponentes2", "RateioFreteProduto2", "ProdutoDivisaoCapacidade2", "TipoEmbalagem2",
        "Produto3", "Deposito2",
        // http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.Pessoas
        "ArrayOfDadosBancarios", "Certificado2", "Banco2", "GrupoPessoa2", "Empresa3", "DadosBancarios2", "Pessoa2",
        // clang-format on
        // http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.Produtos
        "EnderecoProduto2",
        // http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.Usuarios
        "PerfilAcesso2",
        // http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Enumerador
        "OrgaoEmissorRG",
        // http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.WebService
        "MesoRegiao2",
        "InformacoesAdicionais2",
        "TipoDT2",
        "UnidadeNegocio2",
        "TipoPercurso2",
        // http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.WebService.CTe
        // clang-format off
        "ArrayOfCTeAnteriorNota", "ArrayOfCTe2", "ArrayOfCTeAnterior", "ArrayOfDocumentosCTe", "CTeAnteriorNota2",
        "CTeAnterior2", "DocumentosCTe2", "CTe4",
        // http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.WebService.Carga
        "ArrayOfPedido", "ArrayOfNotaFiscal", "ArrayOfCarga", "ArrayOfPracaValePedagio",
        "ArrayOfCargaPreCalculoFreteDadosPedido", "ArrayOfCargaIntegracao",
        "ArrayOfCargaAgrupadaAguardandoIntegracao", "ArrayOfValePedagio", "ArrayOfCargaFilhaAguardandoIntegracao",
        "ArrayOfCargaSituacao", "ArrayOfPostagemCorreios", "ArrayOfProtocolos2", "BookingPortage2",
        "BookingContainer2", "CodigosIntegracao2", "PortoViagem2", "NavioViagem2", "InLand2", "ViaTransporte2",
        "BookingContainerDetails2", "BookingStatusMaritme2", "BookingStatusAir2", "Especie2", "Despachante2",
        "EmbarqueContainer2", "CargaIntegracaoCompleta2", "CargaFilhaAguardandoIntegracao2", "CargaSituacao2",
        "CargaAgrupadaAguardandoIntegracao2", "CargaPreCalculoFreteDadosPedido2", "CargaPreCalculoFrete2",
        "CargaRotaFrete2", "PracaValePedagio2", "ValePedagio2", "BookingPortageCargoDetails2",
        "BookingPortageRoutingInformation2", "BookingPortageFreight2", "DadosTransporte2", "Carga4", "NotaFiscal4",
        "RetornoBooking2", "AjusteDatasPedido2", "DadosTransporteMaritimo2", "CargaCancelamento4", "CargaDocumentos2",
        "Protocolos4", "BookingStatus2", "Booking2", "PostagemCorreios2", "CargaAtualizacaoRolagem2", "Pedido7",
        // clang-format on
        "CargaIntegracao2",
        // http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.WebService.Carga.Agrupamento
        "ArrayOfPedidoAgrupamento",
        "ArrayOfRoteirizacao",
        "Agrupador2",
        "Roteirizacao2",
        "PedidoAgrupamento2",
        // http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.WebService.Carga.Resumo
        "ArrayOfDocumento",
        "ArrayOfPedido3",
        "Documento2",
        "Carga3",
        "Pedido6",
        // http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.WebService.CargaCancelamento
        // clang-format off
        "ArrayOfCargaCancelamento", "ArrayOfEnvioCancelamentoCTe", "ArrayOfEnvioCancelamentoAverbacaoCTe",
        "EnvioCancelamentoCTe2", "EnvioCancelamentoCarga2", "EnvioCancelamentoAverbacaoCTe2",
        "JustificativaCancelamento2", "CargaCancelamento3",
        // clang-format on
        // http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.WebService.Carregamento.EncaixeRetira
        "ArrayOfPedido4",
        "ArrayOfProduto2",
        "Carregamento4",
        "Produto4",
        "Pedido8",
        // http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.WebService.GestaoPatio
        "ArrayOfAtualizacaoStatusEtapa",
        "AtualizacaoStatusEtapa2",
        // http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.WebService.Pedido
        // clang-format off
        "ArrayOfOrganizacao", "ArrayOfRetornoAlteracaoPedido", "ArrayOfFiliais", "Filiais2", "Organizacao2",
        "AlteracaoPedido2", "RetornoAlteracaoPedido2",
        // clang-format on
        // http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.WebService.Rest
        "ArrayOfVeiculo",
        "ArrayOfMotorista",
        "Veiculo3",
        "Motorista4",
        "DocumentoTransporte2",
        // http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.WebService.Rest.Varnelo
        "ArrayOfPedido2",
        "ArrayOfStage",
        "Pedido5",
        "Stage2",
        // http://schemas.datacontract.org/2004/07/VUZ.WebService
        // clang-format off
        "RetornoOfPaginacaoOfProtocolosVQbIXuKl51p1vPsU2", "PaginacaoOfProtocolosoGuvdyq52",
        "RetornoOfPaginacaoOfProtocolosoGuvdyq551p1vPsU2", "PaginacaoOfint2", "RetornoOfPaginacaoOfint51p1vPsU2",
        "RetornoOfArrayOfDocumentacaooGuvdyq52", "RetornoOfPaginacaoOfTipoCargaEmbarcadorYCIsJlsP51p1vPsU2",
        "PaginacaoOfModeloVeicularYCIsJlsP2", "RetornoOfProtocolosVQbIXuKl2",
        "RetornoOfArrayOfCargaSituacaoVQbIXuKl2", "RetornoOfArrayOfCargaAgrupadaAguardandoIntegracaoVQbIXuKl2",
        "RetornoOfArrayOfCargaIntegracaoVQbIXuKl2", "RetornoOfCargaCancelamentoVQbIXuKl2",
        "RetornoOfAgrupamentoCargaYCIsJlsP2", "PaginacaoOfRetornoAlteracaoPedidoR2jBdO9H2",
        "RetornoOfPaginacaoOfValePedagioVQbIXuKl51p1vPsU2", "RetornoOfCargaVQbIXuKl2",
        "PaginacaoOfValePedagioVQbIXuKl2", "RetornoOfPaginacaoOfRetornoAlteracaoPedidoR2jBdO9H51p1vPsU2",
        "RetornoOfPaginacaoOfCarregamentoYCIsJlsP51p1vPsU2", "RetornoOfCargapqvO6z3K2",
        "RetornoOfArrayOfstringuHEDJ7Dj2", "RetornoOfArrayOfCargaCancelamentog6I2ue_Sm2",
        "RetornoOfCarregamentoPreCargaYCIsJlsP2", "RetornoOfArrayOfCargaVQbIXuKl2", "RetornoOfint2",
        "RetornoOfboolean2", "RetornoOfstring2", "RetornoOfPaginacaoOfModeloVeicularYCIsJlsP51p1vPsU2",
        "PaginacaoOfTipoOperacaoYCIsJlsP2", "RetornoOfPaginacaoOfTipoOperacaoYCIsJlsP51p1vPsU2",
        "RetornoOfRetornoSolicitacaoCancelamentoTRAZTvlX2", "PaginacaoOfProtocolosVQbIXuKl2",
        "RetornoOfArrayOfProtocolosVQbIXuKl2", "PaginacaoOfTipoCargaEmbarcadorYCIsJlsP2",
        "RetornoOfArrayOfRateioFreteProdutoknUzgH842", "RetornoOfArrayOfEDINotfisYCIsJlsP2",
        // clang-format on
        "PaginacaoOfCarregamentoYCIsJlsP2",
        // http://schemas.microsoft.com/2003/10/Serialization/Arrays
        "ArrayOfstring",
        "ArrayOfanyType",
        "ArrayOfint",
    };
    // As with the operations table, the list is built during the first call, and the language
    // makes that safe when several threads arrive together: one builds while the others wait. If
    // building throws, for instance when memory runs out, the static stays uninitialised and the
    // next call tries again. The caller gets a read-only reference to the shared list, so anyone
    // who needs a sorted or filtered version must work on a copy.
    return ordem;
}

}  // namespace services::cargas
