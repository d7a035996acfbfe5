/*
 * Describes the MDFe service to the registration layer from three texts: the type table, the
 * operations and the order in which the types are registered. One function loads the table into a
 * schema, derives from it how a parameter of a given type is described, then registers the port
 * and last the types. The reply classes spelled out in the table share one shape, a code, a date,
 * a message and a status around an Objeto, and the paged searches put a list of MDFe2 with a total
 * count in that Objeto. Type names tie the three texts together, so they must agree letter for
 * letter.
 */
#include "services/mdfe/WSMDFe.h"

#include "services/common/Registration.h"

namespace services::mdfe {

namespace {

// The service's own copy of every type it uses, those alike to the invoice
// and freight-bill services' included: each field names this service's
// classes. Every field optional; texts, objects and arrays nillable, a value
// only where marked.
const char* const table = R"(
enum TipoModalMDFe ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.Enumeradores : Todos Rodoviario Aquaviario
use TipoInclusaoPedagioBaseCalculoICMS
use DirecaoViagemMultimodal
use TipoEmbarcacao
use ModoCompraValePedagioTarget
use TipoVeiculo
use TipoMotorista
use TipoCarroceria
use TipoRodado
use TipoPropriedadeVeiculo
use TipoProprietarioVeiculo
use UnidadeMedida
use TipoCompraValePedagio
use TipoPessoa
use TipoModeloVeicularCarga
use ModalPropostaMultimodal
use TipoPropostaMultimodal
use TipoCobrancaMultimodal
use TipoContaBanco
use TipoPagamentoCIOT
use Escolaridade
use TipoParentesco
use EstadoCivil
use TipoFavorecidoCIOT
use IndicadorIE
use TipoServicoMultimodal
use ParametroRateioFormula
use TipoEmissaoCTeDocumentos
use RegimeTributario
use OrgaoEmissorRG
use StatusMDFe
use TipoDocumentoRetorno
array ArrayOfValePedagio of ValePedagio2 ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.MDFe
array ArrayOfCIOT of CIOT2 ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.MDFe
array ArrayOfMDFe of MDFe2 ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.WebService.MDFe
array ArrayOfTerminalPorto of TerminalPorto2 ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.Carga
use ArrayOfVeiculo
use ArrayOfEquipamento
use ArrayOfstring
use StreamBody
use ArrayOfSchedule
use ArrayOfAnexo
use ArrayOfModeloVeicular
use ArrayOfMotoristaContato
use ArrayOfDadosBancarios
use ArrayOfMotorista
use ArrayOfDivisaoCapacidadeModeloVeicular
use ArrayOfTipoOperacao
use ArrayOfint
class CIOT2 xml CIOT ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.MDFe elem CIOT
  field CNPJCPFResponsavel string
  field Numero string
class Proprietario2 xml Proprietario ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.Frota elem Proprietario
  field CIOT string
  field FornecedorValePedagio Pessoa2
  field NumeroCompraValePedagio string
  field ResponsavelValePedagio Pessoa2
  field TipoTACVeiculo TipoProprietarioVeiculo
  field TransportadorTerceiro Empresa4
  field ValorValePedagio TXSDecimal
class Veiculo2 xml Veiculo ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.Frota elem Veiculo
  field Anexos ArrayOfAnexo items Anexo
  field AnoFabricacao Integer
  field AnoModelo Integer
  field Ativo Boolean
  field CapacidadeKG Integer
  field CapacidadeM3 Integer
  field CapacidadeMaximaTanque TXSDecimal
  field CentroResultado CentroResultado2
  field Codigo Integer
  field Cor string
  field DataAquisicao string
  field DataRetiradaCtrn string
  field DataSuspensaoFim string
  field DataSuspensaoInicio string
  field DataValidadeGR string
  field DescricaoMarcaVeiculo string
  field DescricaoModeloVeiculo string
  field Equipamentos ArrayOfEquipamento items Equipamento
  field GrupoPessoaSegmento GrupoPessoa2
  field KilometragemAtual Integer
  field MaxGross Integer
  field Modelo Modelo2
  field ModeloVeicular ModeloVeicular2
  field MotivoBloqueio string
  field Motoristas ArrayOfMotorista items Motorista
  field NumeroCartaoValePedagio string
  field NumeroChassi string
  field NumeroContainer string
  field NumeroEquipamentoRastreador string
  field NumeroFrota string
  field NumeroMotor string
  field OrdemReboque Integer
  field Placa string
  field PossuiRastreador Boolean
  field PossuiTagValePedagio Boolean nillable
  field Proprietario Proprietario2
  field RNTC string
  field Reboques ArrayOfVeiculo items Veiculo
  field Renavam string
  field SegmentoVeiculo SegmentoVeiculo2
  field Tara Integer
  field TaraContainer Integer
  field TecnologiaRastreador TecnologiaRastreador2
  field TipoCarroceria TipoCarroceria
  field TipoComunicacaoRastreador TipoComunicacaoRastreador2
  field TipoPropriedadeVeiculo TipoPropriedadeVeiculo
  field TipoRodado TipoRodado
  field TipoTagValePedagio ModoCompraValePedagioTarget nillable
  field TipoVeiculo TipoVeiculo
  field Transportador Empresa4
  field UF string
  field ValorContainerAverbacao TXSDecimal
  field XCampo string
  field XTexto string
class PaginacaoOfMDFeUBGeyIFJ2 xml PaginacaoOfMDFeUBGeyIFJ ns http://schemas.datacontract.org/2004/07/VUZ.WebService elem PaginacaoOfMDFeUBGeyIFJ
  field Itens ArrayOfMDFe items MDFe
  field NumeroTotalDeRegistro Integer
class RetornoOfPaginacaoOfMDFeUBGeyIFJ51p1vPsU2 xml RetornoOfPaginacaoOfMDFeUBGeyIFJ51p1vPsU ns http://schemas.datacontract.org/2004/07/VUZ.WebService elem RetornoOfPaginacaoOfMDFeUBGeyIFJ51p1vPsU
  field CodigoMensagem Integer
  field DataRetorno string
  field Mensagem string
  field Objeto PaginacaoOfMDFeUBGeyIFJ2
  field Status Boolean
class RetornoOfStatusMDFeCgwIm_SdB2 xml RetornoOfStatusMDFeCgwIm_SdB ns http://schemas.datacontract.org/2004/07/VUZ.WebService elem RetornoOfStatusMDFeCgwIm_SdB
  field CodigoMensagem Integer
  field DataRetorno string
  field Mensagem string
  field Objeto StatusMDFe
  field Status Boolean
class RetornoOfMDFeUBGeyIFJ2 xml RetornoOfMDFeUBGeyIFJ ns http://schemas.datacontract.org/2004/07/VUZ.WebService elem RetornoOfMDFeUBGeyIFJ
  field CodigoMensagem Integer
  field DataRetorno string
  field Mensagem string
  field Objeto MDFe2
  field Status Boolean
class RetornoOfProtocoloMDFeManualUBGeyIFJ2 xml RetornoOfProtocoloMDFeManualUBGeyIFJ ns http://schemas.datacontract.org/2004/07/VUZ.WebService elem RetornoOfProtocoloMDFeManualUBGeyIFJ
  field CodigoMensagem Integer
  field DataRetorno string
  field Mensagem string
  field Objeto ProtocoloMDFeManual2
  field Status Boolean
class ProtocoloMDFeManual2 xml ProtocoloMDFeManual ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.WebService.MDFe elem ProtocoloMDFeManual
  field protocoloMDFeManual Integer
class MDFe2 xml MDFe ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.WebService.MDFe elem MDFe
  field Chave string
  field ChavesDeCTe ArrayOfstring items string
  field DataAutorizacao TXSDateTime
  field DataEmissao string
  field Numero Integer
  field PDF string
  field Protocolo Integer
  field ProtocoloAutorizacao string
  field ProtocolosDeCTe ArrayOfint items int
  field Serie Integer
  field StatusMDFe StatusMDFe
  field TransportadoraEmitente Empresa4
  field UFDestino string
  field UFOrigem string
  field XML string
  field XMLAutorizacao string
class MDFeAquaviario2 xml MDFeAquaviario ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.WebService.MDFe elem MDFeAquaviario
  field Destino Localidade2
  field MDFe MDFe2
  field Origem Localidade2
  field PortoDesembarque Porto2
  field PortoEmbarque Porto2
  field TerminaisDestino ArrayOfTerminalPorto items TerminalPorto
  field TerminaisOrigem ArrayOfTerminalPorto items TerminalPorto
  field TipoModalMDFe TipoModalMDFe
  field TransportadoraEmitente Empresa3
  field UsarDadosCTe Boolean
  field UsarSeguroCTe Boolean
  field Viagem Viagem2
class MDFeManual2 xml MDFeManual ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.WebService.MDFe elem MDFeManual
  field ListaCIOT ArrayOfCIOT items CIOT
  field ListaValePedagio ArrayOfValePedagio items ValePedagio
  field Motoristas ArrayOfMotorista items Motorista
  field ProtocolosDasCargas ArrayOfint items int
  field Veiculo Veiculo2
class Empresa3 xml Empresa ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor elem Empresa
  field ANTT string
  field Bairro string
  field CEP string
  field CNAE string
  field CNPJ string
  field CodigoIBGECidade Integer
  field CodigoIntegracao string
  field Complemento string
  field Contato string
  field DataEmissaoANTT string
  field DataFinalCertificado string
  field DataInicialCertificado string
  field DataValidadeANTT string
  field Email string
  field EmailAdministrativo string
  field EmailContador string
  field Endereco string
  field Fax string
  field InscricaoEstadual string
  field Inscricao_ST string
  field NomeContador string
  field NomeFantasia string
  field Numero string
  field OptanteSimplesNacional Boolean nillable
  field RazaoSocial string
  field Responsavel string
  field SenhaCertificado string
  field SerieCertificado string
  field Status string
  field StatusEmail Boolean
  field StatusEmailAdministrativo Boolean
  field StatusEmailContador Boolean
  field Suframa string
  field Telefone string
  field TelefoneContador string
  field TelefoneContato string
  field TipoInclusaoPedagioBaseCalculoICMS TipoInclusaoPedagioBaseCalculoICMS
class Porto2 xml Porto ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.Carga elem Porto
  field AtivarDespachanteComoConsignatario Boolean
  field Atualizar Boolean
  field Codigo Integer
  field CodigoDocumento string
  field CodigoIATA string
  field CodigoIntegracao Integer
  field CodigoMercante string
  field Descricao string
  field DiasAntesDoPodParaEnvioDaDocumentacao Integer nillable
  field Empresa Empresa4
  field InativarCadastro Boolean
  field Localidade Endereco2
  field QuantidadeHorasFaturamentoAutomatico Integer
class Motorista2 xml Motorista ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.Carga elem Motorista
  field Ativo Boolean nillable
  field CPF string
  field CategoriaCNH string
  field Codigo Integer
  field CodigoIntegracao string
  field DadosBancarios DadosBancarios2
  field DataAdmissao string
  field DataEmissaoRG string
  field DataHabilitacao string
  field DataNascimento string
  field DataSuspensaoFim string
  field DataSuspensaoInicio string
  field DataValidadeGR string
  field DataVencimentoHabilitacao string
  field Email string
  field Endereco Endereco2
  field Escolaridade Escolaridade nillable
  field EstadoCivil EstadoCivil nillable
  field EstadoRG string
  field ListaContatos ArrayOfMotoristaContato items MotoristaContato
  field ListaDadosBancarios ArrayOfDadosBancarios items DadosBancarios
  field MotivoBloqueio string
  field Nome string
  field NumeroCartao string
  field NumeroHabilitacao string
  field NumeroPISPASEP string
  field OrgaoEmissorRG OrgaoEmissorRG nillable
  field RG string
  field Transportador Empresa4
  field tipoMotorista TipoMotorista
class Empresa4 xml Empresa ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.Pessoas elem Empresa2
  use campos:Empresa
use TipoComunicacaoRastreador2
use Banco2
use Regiao2
use Pais2
use SegmentoVeiculo2
use TecnologiaRastreador2
use CentroResultado2
use ValePedagio2
use Localidade2
use Equipamento2
use Marca2
use RetornoOfboolean2
use RetornoOfstring2
use Certificado2
use Modelo2
use Pessoa2
use MesoRegiao2
use EnderecoDadosComplementares2
use Endereco2
use DadosBancarios2
use GrupoPessoa2
use Navio2
use Schedule2
use Viagem2
use TerminalPorto2
use MotoristaContato2
use Anexo2
use DivisaoCapacidadeModeloVeicular2
use ModeloVeicular2
use UnidadeDeMedida2.2
use TipoOperacao2
)";

// The operations in declared order: parameters as name:type, then the result.
const char* const operations = R"(
    BuscarMDFes protocoloIntegracaoCarga:Integer tipoDocumentoRetorno:TipoDocumentoRetorno inicio:Integer limite:Integer -> RetornoOfPaginacaoOfMDFeUBGeyIFJ51p1vPsU2
    BuscarMDFesPorCarga protocoloIntegracaoCarga:Integer tipoDocumentoRetorno:TipoDocumentoRetorno inicio:Integer limite:Integer -> RetornoOfPaginacaoOfMDFeUBGeyIFJ51p1vPsU2
    BuscarMDFesPorPeriodo dataInicial:string dataFinal:string tipoDocumentoRetorno:TipoDocumentoRetorno inicio:Integer limite:Integer -> RetornoOfPaginacaoOfMDFeUBGeyIFJ51p1vPsU2
    BuscarMDFePorProtocolo protocoloMDFe:Integer tipoDocumentoRetorno:TipoDocumentoRetorno -> RetornoOfMDFeUBGeyIFJ2
    SolicitarEncerramentoMDFePorChaveCTe chaveCTe:string -> RetornoOfboolean2
    EnviarArquivoXMLMDFe arquivo:StreamBody -> RetornoOfstring2
    ConsultaStatusMDFePorChaveCTe chaveCTe:string -> RetornoOfStatusMDFeCgwIm_SdB2
    SolicitarEmissaoMDFe mdfeManual:MDFeManual2 -> RetornoOfProtocoloMDFeManualUBGeyIFJ2
    BuscarMDFesPorMDFeManual protocoloIntegracaoMDFeManual:Integer tipoDocumentoRetorno:TipoDocumentoRetorno inicio:Integer limite:Integer -> RetornoOfPaginacaoOfMDFeUBGeyIFJ51p1vPsU2
    EnviarMDFeAquaviario mdfeAquaviario:MDFeAquaviario2 -> RetornoOfboolean2
    AtualizarSituacaoMDFeAquaviario chaveMDFe:string statusMDFe:StatusMDFe protocolo:string dataEvento:TXSDateTime mensagemRetornoSefaz:string motivo:string -> RetornoOfboolean2
)";

// Each class brings the item names of its array fields right after it.
const char* const typeOrder = R"(
    ArrayOfValePedagio ArrayOfVeiculo ArrayOfEquipamento ArrayOfCIOT ArrayOfMDFe
    TipoInclusaoPedagioBaseCalculoICMS TipoModalMDFe DirecaoViagemMultimodal TipoEmbarcacao ModoCompraValePedagioTarget TipoVeiculo TipoMotorista TipoCarroceria TipoRodado TipoPropriedadeVeiculo TipoProprietarioVeiculo StatusMDFe UnidadeMedida TipoCompraValePedagio TipoPessoa TipoModeloVeicularCarga TipoDocumentoRetorno ModalPropostaMultimodal TipoPropostaMultimodal TipoCobrancaMultimodal
    ArrayOfstring
    TipoComunicacaoRastreador2 TipoComunicacaoRastreador CIOT2 CIOT Banco2 Banco Proprietario2 Proprietario
    ArrayOfint
    Regiao2 Pais2
    SegmentoVeiculo2 SegmentoVeiculo TecnologiaRastreador2 TecnologiaRastreador PaginacaoOfMDFeUBGeyIFJ2 PaginacaoOfMDFeUBGeyIFJ ProtocoloMDFeManual2 ProtocoloMDFeManual CentroResultado2 CentroResultado ValePedagio2 ValePedagio
    StreamBody
    MDFe2 MDFe
    Empresa3
    Localidade2 Localidade Equipamento2 Equipamento Marca2 Marca RetornoOfPaginacaoOfMDFeUBGeyIFJ51p1vPsU2 RetornoOfPaginacaoOfMDFeUBGeyIFJ51p1vPsU RetornoOfStatusMDFeCgwIm_SdB2 RetornoOfStatusMDFeCgwIm_SdB RetornoOfboolean2 RetornoOfboolean RetornoOfstring2 RetornoOfstring RetornoOfMDFeUBGeyIFJ2 RetornoOfMDFeUBGeyIFJ RetornoOfProtocoloMDFeManualUBGeyIFJ2 RetornoOfProtocoloMDFeManualUBGeyIFJ Certificado2 Certificado Modelo2 Modelo
    TipoContaBanco TipoPagamentoCIOT Escolaridade TipoParentesco EstadoCivil TipoFavorecidoCIOT IndicadorIE TipoServicoMultimodal ParametroRateioFormula TipoEmissaoCTeDocumentos RegimeTributario
    Empresa
    Pessoa2 Pessoa
    Navio2
    Schedule2 Schedule ArrayOfSchedule
    Viagem2 TerminalPorto2 ArrayOfAnexo
    MotoristaContato2 Anexo2 ArrayOfTerminalPorto
    MDFeAquaviario2 MDFeAquaviario
    Porto2 Porto
    Anexo TerminalPorto Navio Viagem MotoristaContato
    MesoRegiao2 MesoRegiao
    OrgaoEmissorRG ArrayOfModeloVeicular
    EnderecoDadosComplementares2 EnderecoDadosComplementares Endereco2 Endereco
    Regiao Pais
    DadosBancarios2 DadosBancarios ArrayOfMotoristaContato
    Empresa4 Empresa2 ArrayOfDadosBancarios
    Motorista2 Motorista ArrayOfMotorista
    MDFeManual2 MDFeManual Veiculo2 Veiculo DivisaoCapacidadeModeloVeicular2 DivisaoCapacidadeModeloVeicular ArrayOfDivisaoCapacidadeModeloVeicular
    ModeloVeicular2 ModeloVeicular UnidadeDeMedida2 UnidadeDeMedida TipoOperacao2 TipoOperacao ArrayOfTipoOperacao
    GrupoPessoa2 GrupoPessoa
)";

}  // namespace

// Loads the schema first, since both the rule and the type registration read from it. A new
// message class needs an entry in table, so that the schema can describe it, and its names in
// typeOrder, so that they reach RegisterTypes; naming it in operations alone does neither. As an
// example of the rule at work, AtualizarSituacaoMDFeAquaviario has six parameters: the four texts
// give {true, {}, 4}, statusMDFe gives its attributes with 0, and dataEvento gives {false, {}, 0}.
void RegistraWSMDFe() {
    // One load serves both the rule and RegisterTypes, so parameters and types are described from
    // the same definitions. The lambda below captures this name by reference and copies nothing,
    // which makes it valid only while the schema lives; a rule kept beyond this call would need a
    // schema that outlives it. In the table, a class line gives the local name first and the wire
    // name after xml, so the lookups here go by names such as MDFe2, not MDFe.
    const Schema& schema = LoadKept(table);
    // Integers and the event date travel unregistered; enumerations and the
    // byte stream carry their namespace without flags, texts only the
    // nillable flag, messages both.
    auto rule = [&schema](const std::string& type) -> ParamRule {
        // The tests run from top to bottom and the first match decides, by exact and
        // case-sensitive name. In BuscarMDFePorProtocolo, protocoloMDFe is an Integer and stops
        // here with {false, {}, 0}, while tipoDocumentoRetorno goes on to the enumeration test.
        // The empty middle member means that the schema is not asked about these two types, which
        // the table uses as field types but does not define. Another plain value type used as a
        // parameter would need its name added here, or it would fall through to the message case.
        if (type == "Integer" || type == "TXSDateTime") return {false, {}, 0};
        // Texts have no namespace of their own to carry, so the attributes stay empty and just the
        // 4 is set. The table has no entry called string, and without this line the name would
        // reach the last case, which asks the schema for its attributes. The period limits of
        // BuscarMDFesPorPeriodo, dataInicial and dataFinal, are declared as string and so take
        // this path, unlike dataEvento, which is a TXSDateTime and has already returned above.
        if (type == "string") return {true, {}, 4};
        // StreamBody is tested by name because it is no enumeration, so FindEnum would not pick it
        // out; being first in the condition, it also skips that lookup. The result of FindEnum
        // serves as a yes or no, and a type it does not find goes on to the message case. The
        // false passed to TypeAttributes is what sets this call apart from the one below, and the
        // closing 0 leaves out the 4 that texts and messages get. StatusMDFe and
        // TipoDocumentoRetorno are the enumerations that the operations take as parameters.
        if (type == "StreamBody" || schema.FindEnum(type)) return {true, TypeAttributes(schema, type, false), 0};
        // Whatever is left is taken to be a message class, such as MDFeManual2 in
        // SolicitarEmissaoMDFe or MDFeAquaviario2 in EnviarMDFeAquaviario. Nothing here checks
        // that assumption: a Boolean or TXSDecimal parameter would also arrive at this line and be
        // looked up like a class, so a new kind of plain value needs its own case further up.
        // TypeAttributes is called without its third argument and thus uses the default, and the 4
        // marks the message as nillable in the same way as a text.
        return {true, TypeAttributes(schema, type), 4};
    };
    RegisterPort({"IMDFe", "{5C66A51F-2581-396D-29FE-2EF0CA825275}", "http://tempuri.org/", "utf-8",
                  "http://tempuri.org/IMDFe/%operationName%", true, DeclaredOperations(operations)},
                 PlatformOperations(operations, rule, "http://schemas.datacontract.org/2004/07/VUZ.WebService"));
    // The list is not sorted by dependency: ArrayOfVeiculo stands near the start and Veiculo2,
    // whose items it holds, near the end. The schema is complete by now, so a name can be looked
    // up wherever it stands in the list. The names given after elem matter here as well. Empresa3
    // and Empresa4 are both Empresa on the wire, in different namespaces, and are told apart by
    // the element names Empresa and Empresa2, which is why Empresa2 follows Empresa4 in the list.
    // Merging the two would mix up both the namespaces and the field sets.
    RegisterTypes(schema, Words(typeOrder));
}

}  // namespace services::mdfe
