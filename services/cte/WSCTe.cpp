/*
 * Describes the freight-document web service in two text tables, one of types and one of
 * operations, and registers both for the SOAP layer. The type text becomes a schema; a rule then
 * consults that schema to decide how each type named by an operation is registered, and the port
 * goes in before the types. Both tables are strings parsed when the program runs, so the compiler
 * does not notice a misspelt type, a missing arrow or a lost keyword. A type named in an operation
 * must therefore match the first name on its line in the type table, including any trailing digit,
 * and not its XML name.
 */
#include "services/cte/WSCTe.h"

#include "services/common/Registration.h"

namespace services::cte {

namespace {

// The service's own copy of every type it uses, those alike to the invoice
// service's included: each field names this service's classes. Every field
// optional; texts, objects and arrays nillable, a value only where marked.
const char* const table = R"(
use TipoImpressao
use TipoAmbiente
use TipoDocumentoCTe
use TipoSeguro
enum IntegradoraAverbacao ns http://schemas.datacontract.org/2004/07/Dominio.Enumeradores : NaoDefinido ATM Quorum PortoSeguro ELT Senig
use StatusAverbacaoCTe
use TipoAverbacaoCTe
use TipoDocumentoAnulacao
use UnidadeMedida2
use StatusMDFe
enum TipoCampoCCe ns http://schemas.datacontract.org/2004/07/Dominio.Enumeradores : Texto Inteiro Decimal Selecao Data
enum StatusCCe ns http://schemas.datacontract.org/2004/07/Dominio.Enumeradores : EmDigitacao Pendente Enviado Autorizado Rejeicao
use OpcaoSimNao
use TipoCTE
use TipoServico
enum SeguradoraAverbacao ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.Enumeradores : NaoDefinido ATM Bradesco PortoSeguro ELT Senig
enum SituacaoAverbacaoFechamento ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.Enumeradores : Todas EmAberto EmFechamento Finalizada
enum ResponsavelSeguro ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.Enumeradores : Transportador Embarcador
enum SituacaoFatura ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.Enumeradores : EmAntamento Fechado Cancelado Liquidado EmFechamento EmCancelamento SemRegraAprovacao AguardandoAprovacao AprovacaoRejeitada
enum StatusTitulo ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.Enumeradores : Todos EmAberto Atrazada Quitada Cancelado EmNegociacao Bloqueado
use ModeloNotaFiscal
use TipoOutroDocumento
use UnidadeDeMedidaCTeAereo
use TipoTrafego
enum SituacaoDocumento ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.Enumeradores : NaoLocalizado Aprovado Rejeitado Inconsistente
use InformacaoManuseio
use FerroviaResponsavel
use TipoDocumentoRetorno
use TipoModal
use SituacaoCTeSefaz
use TipoPagamento
use FormaAverbacaoCTE
use TipoPropostaFeeder
use OrgaoEmissorRG
use TipoPessoa
use TipoProprietarioVeiculo
use TipoTomador
use TipoContaBanco
use TipoServicoMultimodal
use IndicadorIE
use ParametroRateioFormula
use TipoPropostaMultimodal
use TipoModeloVeicularCarga
use ModalPropostaMultimodal
use TipoCobrancaMultimodal
use DirecaoViagemMultimodal
use TipoEmbarcacao
use TipoPropriedadeVeiculo
use TipoRodado
use ModoCompraValePedagioTarget
use TipoCarroceria
use TipoPropriedadeContainer
use Escolaridade
use TipoPagamentoCIOT
use RegimeTributario
use TipoEmissaoCTeDocumentos
use TipoFavorecidoCIOT
use TipoComponenteFrete
use TipoVeiculo
use EstadoCivil
use TipoParentesco
use TipoMotorista
use ArrayOfCTeAnterior
use ArrayOfDocumentosCTe
use ArrayOfCTeAnteriorNota
array ArrayOfCampoCCe of CampoCCe2 ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.WebService.CTe
array ArrayOfCTeComplementar of CTeComplementar3 ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.WebService.CTe
array ArrayOfCTeAverbacao of CTeAverbacao2 ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.WebService.CTe
array ArrayOfCTe of CTe4 ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.WebService.CTe
array ArrayOfCTeFatura of CTeFatura2 ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.WebService.CTe
array ArrayOfTitulo of Titulo2 ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.WebService.CTe
array ArrayOfSituacaoCTe of SituacaoCTe2 ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.WebService.CTe
array ArrayOfFaturas of Faturas2 ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.WebService.CTe
array ArrayOfMotorista of Motorista4 ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.Carga
array ArrayOfMotorista2 of Motorista3 xml ArrayOfMotorista ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor
use ArrayOfint
use ArrayOfOutroDocumento
use ArrayOfProdutoPerigoso
use ArrayOfQuantidadeCarga
use ArrayOfNFe
array ArrayOfNotaFiscal of NotaFiscal2 ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.CTe
use ArrayOfObservacao
array ArrayOfCTe2 of CTe3 xml ArrayOfCTe ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.CTe
use ArrayOfDocumentoAnterior
use ArrayOfDocumentoAnteriorPapel
use ArrayOfModalAquaviarioContainer
array ArrayOfDadosAverbacao of DadosAverbacao2 ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.CTe
array ArrayOfTokenCte of TokenCte2 ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.CTe
use ArrayOfModalMultimodalContainerDocumento
use ArrayOfModalAereoManuseio
use ArrayOfSeguro
use ArrayOfModalAquaviarioContainerDocumento
use ArrayOfModalMultimodalContainer
use ArrayOfModalFerroviarioFerrovia
use ArrayOfModalAquaviarioBalsa
array ArrayOfPedido of Pedido2 ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.WebService.Ocorrencia
use ArrayOfContaContabil
use ArrayOfObservacao2
use ArrayOfModeloVeicular
use ArrayOfSchedule
use ArrayOfAnexo
use ArrayOfTipoOperacao
use ArrayOfContainer
use ArrayOfDivisaoCapacidadeModeloVeicular
use ArrayOfMotoristaContato
use ArrayOfDadosBancarios
use StreamBody
use ArrayOfstring
use ArrayOfVeiculo
use ArrayOfComponenteAdicional
use ArrayOfEquipamento
class CamposCCe2 xml CamposCCe ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.WebService.CTe elem CamposCCe
  field CampoCCe ArrayOfCampoCCe items CampoCCe
class DadosDoMercante2 xml DadosDoMercante ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.WebService.CTe elem DadosDoMercante
  field ChaveCte string
  field NumeroCe string
  field NumeroManifesto string
  field NumeroManifestoTransbordo string
use CTeAnteriorNota2
use DocumentosCTe2
class FaturasCTe2 xml FaturasCTe ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.WebService.CTe elem FaturasCTe
  field Banco string
  field Chave string
  field DataEmissao string
  field DataEmissaoFormatado string
  field DataVencimento string
  field DataVencimentoFormatado string
  field Desconto TXSDecimal
  field Empresa Empresa2
  field Faturas ArrayOfFaturas items Faturas
  field Favorecido Pessoa2
  field Numero Integer
  field NumeroBoleto string
  field NumeroControle string
  field NumeroFaturaIndividual Integer
  field PDFBoleto string
  field PDFCTe string
  field Protocolo Integer
  field ValorIndividual TXSDecimal
  field ValorTotal TXSDecimal
  field Viagem Viagem2
class RequestAnulacaoGerencial2 xml RequestAnulacaoGerencial ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.WebService.CTe elem RequestAnulacaoGerencial
  field ChaveCte string
  field Motivo string
  field ProtocoloCarga Integer
class CTeAverbacao2 xml CTeAverbacao ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.WebService.CTe elem CTeAverbacao
  field Chave string
  field Numero Integer
  field NumeroControle string
  field Protocolo Integer
  field XMLAverbacaoDefinitiva string
  field XMLAverbacaoProvisoria string
class CCe2 xml CCe ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.WebService.CTe elem CCe
  field CampoCCe ArrayOfCampoCCe items CampoCCe
  field ChaveCTe string
  field CodigoErroSefaz Integer
  field CodigoIntegrador Integer
  field DataEmissao TXSDateTime nillable
  field DataRetornoSefaz TXSDateTime nillable
  field Log string
  field MensagemRetornoSefaz string
  field NumeroSequencialEvento Integer
  field Protocolo string
  field Status StatusCCe
class CTeComplementar3 xml CTeComplementar ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.WebService.CTe elem CTeComplementar
  field CTe CTe4
  field Ocorrencia Ocorrencia2
  field ProtocoloCTeComplementado Integer
class CampoCCe2 xml CampoCCe ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.WebService.CTe elem CampoCCe
  field Descricao string
  field GrupoCampo string
  field IndicadorRepeticao Boolean
  field NomeCampo string
  field NumeroItemAlterado Integer
  field QuantidadeCaracteres Integer
  field QuantidadeDecimais Integer
  field QuantidadeInteiros Integer
  field TipoCampo TipoCampoCCe
  field ValorAlterado string
use CTeAnterior2
class Faturas2 xml Faturas ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.WebService.CTe elem Faturas
  field DataEmissaoFatura TXSDateTime nillable
  field DataEmissaoFaturaFormatado string
  field NumeroFaturaAgrupado Integer
  field PDFFatura string
  field SituacaoFatura SituacaoFatura nillable
  field ValorAgrupado TXSDecimal
class CTeFatura2 xml CTeFatura ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.WebService.CTe elem CTeFatura
  field Banco string
  field Chave string
  field DataEmissao string
  field DataEmissaoFatura TXSDateTime nillable
  field DataEmissaoFaturaFormatado string
  field DataEmissaoFormatado string
  field DataVencimento string
  field DataVencimentoFormatado string
  field Desconto TXSDecimal
  field Empresa Empresa2
  field Favorecido Pessoa2
  field Numero Integer
  field NumeroBoleto string
  field NumeroControle string
  field NumeroFaturaAgrupado Integer
  field NumeroFaturaIndividual Integer
  field PDFBoleto string
  field PDFCTe string
  field PDFFatura string
  field Protocolo Integer
  field SituacaoFatura SituacaoFatura nillable
  field ValorAgrupado TXSDecimal
  field ValorIndividual TXSDecimal
  field ValorTotal TXSDecimal
  field Viagem Viagem2
class Titulo2 xml Titulo ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.WebService.CTe elem Titulo
  field CTe CTe4
  field DataPagamento string
  field DataVencimento string
  field StatusPagamento StatusTitulo
  field ValorTitulo TXSDecimal
class SituacaoCTe2 xml SituacaoCTe ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.WebService.CTe elem SituacaoCTe
  field ChaveCTe string
  field ProtocoloCTe Integer
  field SituacaoDocumento SituacaoDocumento
use UnidadeDeMedida2.1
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
  field Empresa Empresa2
  field InativarCadastro Boolean
  field Localidade Endereco2
  field QuantidadeHorasFaturamentoAutomatico Integer
class RetornoIntegracaoPagamento2 xml RetornoIntegracaoPagamento ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.Escrituracao elem RetornoIntegracaoPagamento
  field MensagemRetorno string
  field ProcessadoSucesso Boolean
  field ProtolocoIntegracao Integer
class Motorista3 xml Motorista ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor elem Motorista
  use campos:Motorista.1
class Empresa2 xml Empresa ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.Pessoas elem Empresa
  use campos:Empresa
class Motorista4 xml Motorista ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.Carga elem Motorista2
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
  field Transportador Empresa2
  field tipoMotorista TipoMotorista
use ModalDutoviario2
use InformacaoModal2
class Observacao3 xml Observacao ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.CTe elem Observacao
  field Campo string
  field Texto string
use InformacaoCarga2
use Duplicata2
use CTeAnulacao2
class CTeComplementar4 xml CTeComplementar ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.CTe elem CTeComplementar2
  field ChaveCTeComplementado string
use CTeSubstituicao2
use ProdutoPerigoso2
use QuantidadeCarga2
use UnidadeMedida3
use OutroDocumento2
use ModalMultimodalContainerDocumento2
class NFe2 xml NFe ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.CTe elem NFe
  field CFOP string
  field Chave string
  field DataEmissao TXSDateTime
  field NCMPredominante string
  field Numero Integer
  field NumeroControleCliente string
  field NumeroPedido string
  field NumeroReferenciaEDI string
  field NumeroRomaneio string
  field PINSuframa string
  field Peso TXSDecimal
  field PesoCubado TXSDecimal
  field Protocolo string
  field Transportador Empresa2
  field Valor TXSDecimal
  field Volumes TXSDecimal
class NotaFiscal2 xml NotaFiscal ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.CTe elem NotaFiscal
  use campos:NotaFiscal.1
class ApoliceSeguro2 xml ApoliceSeguro ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.CTe elem ApoliceSeguro
  field DataUltimoAlerta TXSDateTime nillable
  field Empresa Empresa2
  field FimVigencia TXSDateTime
  field GrupoPessoa GrupoPessoa2
  field InicioVigencia TXSDateTime
  field NumeroApolice string
  field NumeroAverbacao string
  field Observacao string
  field Pessoa Pessoa2
  field Responsavel ResponsavelSeguro
  field Seguradora Seguradora2
  field SeguradoraAverbacao SeguradoraAverbacao
  field ValorLimiteApolice TXSDecimal
class Seguradora2 xml Seguradora ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.CTe elem Seguradora
  field ClienteSeguradora Pessoa2
  field Nome string
  field Observacao string
class DadosAverbacao2 xml DadosAverbacao ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.CTe elem DadosAverbacao
  field Adicional TXSDecimal
  field ApoliceSeguroAverbacao ApoliceSeguro2
  field Averbacao string
  field CTe CTe3
  field ChaveCTe string
  field ChaveNFe string
  field CodigoIntegracao Integer
  field CodigoRetorno string
  field DataRetorno TXSDateTime nillable
  field Desconto TXSDecimal
  field Forma FormaAverbacaoCTE
  field IOF TXSDecimal
  field MensagemRetorno string
  field NumeroCarga string
  field NumeroOS string
  field NummeroBooking string
  field Percentual TXSDecimal nillable
  field Protocolo string
  field SeguradoraAverbacao IntegradoraAverbacao
  field SituacaoFechamento SituacaoAverbacaoFechamento
  field Status StatusAverbacaoCTe
  field Tipo TipoAverbacaoCTe
  field tentativasIntegracao Integer
use Seguro2
class TokenCte2 xml TokenCte ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.CTe elem TokenCte
  field Token string
use DocumentoAnterior2
use DocumentoAnteriorPapel2
use ModalAereo2
use ModalAquaviarioContainerDocumento2
class CTe3 xml CTe ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.CTe elem CTe
  field CFOP Integer
  field CTeAnulacao CTeAnulacao2
  field CTeComplementar CTeComplementar4
  field CTeSubstituicao CTeSubstituicao2
  field Chave string
  field ChaveCTEReferenciado string
  field ChaveCTeComplementado string
  field Codigo Integer
  field CodigoDuplicado Integer
  field Containers ArrayOfModalAquaviarioContainer items ModalAquaviarioContainer
  field DataCancelamento TXSDateTime nillable
  field DataEmissao TXSDateTime
  field Destinatario Pessoa2
  field DetalhesRetira string
  field DocumentosAnteriores ArrayOfDocumentoAnterior items DocumentoAnterior
  field DocumentosAnterioresDePapel ArrayOfDocumentoAnteriorPapel items DocumentoAnteriorPapel
  field Duplicata Duplicata2
  field Emitente Empresa2
  field Expedidor Pessoa2
  field IndicadorGlobalizado OpcaoSimNao
  field IndicadorIETomador IndicadorIE nillable
  field InformacaoAdicionalContribuinte string
  field InformacaoAdicionalFisco string
  field InformacaoCarga InformacaoCarga2
  field InformacaoModal InformacaoModal2
  field LocalidadeFimPrestacao Localidade2
  field LocalidadeInicioPrestacao Localidade2
  field MensagemRetornoSefaz string
  field ModalAereo ModalAereo2
  field ModalAquaviario ModalAquaviario2
  field ModalDutoviario ModalDutoviario2
  field ModalFerroviario ModalFerroviario2
  field ModalMultimodal ModalMultimodal2
  field ModalRodoviario ModalRodoviario2
  field NFEs ArrayOfNFe items NFe
  field NaturezaOP string
  field NotasFiscais ArrayOfNotaFiscal items NotaFiscal
  field Numero Integer
  field NumeroPedido string
  field NumeroRomaneio string
  field NumeroViagem string
  field ObservacoesContribuinte ArrayOfObservacao items Observacao
  field ObservacoesFisco ArrayOfObservacao items Observacao
  field ObservacoesGeral Observacao3
  field OutrosDocumentos ArrayOfOutroDocumento items OutroDocumento
  field PesoTotal TXSDecimal
  field ProdutosPerigosos ArrayOfProdutoPerigoso items ProdutoPerigoso
  field Protocolo string
  field ProtocoloCancelamentoInutilizacao string
  field QuantidadesCarga ArrayOfQuantidadeCarga items QuantidadeCarga
  field Recebedor Pessoa2
  field Remetente Pessoa2
  field Retira Boolean
  field Seguros ArrayOfSeguro items Seguro
  field Serie string
  field SituacaoCTeSefaz SituacaoCTeSefaz
  field TipoAmbiente TipoAmbiente
  field TipoCTE TipoCTE
  field TipoImpressao TipoImpressao
  field TipoModal TipoModal
  field TipoPagamento TipoPagamento
  field TipoServico TipoServico
  field TipoTomador TipoTomador
  field Tomador Pessoa2
  field ValorFrete FreteValor2
  field Versao string
  field Xml string
use ModalAquaviarioContainer2
use ModalFerroviarioFerrovia2
use ModalMultimodal2
use ModalMultimodalContainer2
use ModalFerroviario2
use ModalAereoManuseio2
use ModalAquaviario2
use ModalAquaviarioBalsa2
class DadosCTes2 xml DadosCTes ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.WebService.CTe elem DadosCTes
  field ListaCte ArrayOfCTe2 items CTe
  field ProtocoloDaCarga Integer
class Ocorrencia2 xml Ocorrencia ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.WebService.Ocorrencia elem Ocorrencia
  field CPFResponsavel string
  field CodigoIntegracao string
  field Descricao string
  field NomeResponsavel string
  field NumeroCargaEmbarcador string
  field NumeroOcorrencia Integer
  field Pedidos ArrayOfPedido items Pedido
  field Protocolo Integer
  field ProtocoloCarga Integer
class Pedido2 xml Pedido ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.WebService.Ocorrencia elem Pedido
  field NumeroEmbarcador string
  field Protocolo Integer
class RetornoOfArrayOfDadosAverbacao_S2VakUsz2 xml RetornoOfArrayOfDadosAverbacao_S2VakUsz ns http://schemas.datacontract.org/2004/07/VUZ.WebService elem RetornoOfArrayOfDadosAverbacao_S2VakUsz
  field CodigoMensagem Integer
  field DataRetorno string
  field Mensagem string
  field Objeto ArrayOfDadosAverbacao items DadosAverbacao
  field Status Boolean
class CentroResultado3 xml CentroResultado ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.ConfiguracaoContabil elem CentroResultado
  field CodigoIntegracao string
  field Valor TXSDecimal
class Protocolos2 xml Protocolos ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.WebService.Carga elem Protocolos
  use campos:Protocolos
class Observacao4 xml Observacao ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.CTe elem Observacao2
  field Descricao string
  field Identificador string
class CTe4 xml CTe ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.WebService.CTe elem CTe2
  field Afretamento Boolean
  field AliquotaCofins TXSDecimal
  field AliquotaISS TXSDecimal
  field AliquotaIcmsDestinatario TXSDecimal
  field AliquotaIcmsPobreza TXSDecimal
  field AliquotaIcmsRemetente TXSDecimal
  field AliquotaPis TXSDecimal
  field CFOP Integer
  field CTeFaturadoExclusivamente Boolean
  field CentroResultado CentroResultado3
  field CentroResultadoDestinatario CentroResultado3
  field CentroResultadoEscrituracao CentroResultado3
  field Chave string
  field ChaveCTeVinculado string
  field Containeres ArrayOfContainer items Container
  field ContasContabeis ArrayOfContaContabil items ContaContabil
  field DataAnulacao string
  field DataAutorizacao string
  field DataCancelamento string
  field DataColeta string
  field DataETA string
  field DataEmbarque string
  field DataEmissao string
  field DataEmissaoBoleto string
  field DataEmissaoFatura string
  field DataEmissaoMDFeVinculado string
  field DataEntrega string
  field DataPreviaVencimento string
  field DataPrevisaoEntrega string
  field Destinatario Pessoa2
  field DocumentoGlobalizado Boolean
  field Documentos ArrayOfDocumentosCTe items DocumentosCTe
  field DocumentosAnterior ArrayOfCTeAnterior items CTeAnterior
  field Expedidor Pessoa2
  field FlagDebitoIcms Boolean
  field FlagDebitoPisCofins Boolean
  field FlagIsendoContribuicoes Boolean
  field FlagIsentoIcms Boolean
  field FlagIsentoPisCofins Boolean
  field InticativoRetencaoIss Boolean
  field ItemServico string
  field LocalidadeFimPrestacao Localidade2
  field LocalidadeInicioPrestacao Localidade2
  field Lotacao Boolean
  field MensagemRetornoSefaz string
  field Modelo string
  field MotivoCancelamento string
  field Motoristas ArrayOfMotorista items Motorista
  field MunicipioColeta string
  field MunicipioEntrega string
  field MunicipioRemetente string
  field NaturezaOperacao string
  field NaturezaServico string
  field Numero Integer
  field NumeroBoleto string
  field NumeroCEFEEDER string
  field NumeroCEMercante string
  field NumeroCTeAnulacao string
  field NumeroCTeComplementar string
  field NumeroCTeDuplicado string
  field NumeroCTeOriginal string
  field NumeroCTeSubstituto string
  field NumeroCarga string
  field NumeroControle string
  field NumeroControleCTeAnulacao string
  field NumeroControleCTeComplementar string
  field NumeroControleCTeDuplicado string
  field NumeroControleCTeOriginal string
  field NumeroControleCTeSubstituto string
  field NumeroMDFeVinculado string
  field NumeroManifesto string
  field NumeroManifestoFEEDER string
  field NumeroManifestoTransbordo string
  field NumeroNFSePrefeitura string
  field NumeroProtocoloANTAQ string
  field NumeroTitulo Integer
  field ObservacoesContribuinte ArrayOfObservacao2 items Observacao
  field OcorreuSinistroAvaria Boolean
  field PDF string
  field PDFBoleto string
  field PercentualIcmsDestinatario TXSDecimal
  field PercentualIcmsRemetente TXSDecimal
  field Peso TXSDecimal
  field PesoCubado TXSDecimal
  field PesoFaturado TXSDecimal
  field PossuiCTeComplementar Boolean
  field PrazoPgtoCliente string
  field PrazoPgtoSacado string
  field ProdutoPredominante string
  field Protocolo Integer
  field ProtocoloAutorizacao string
  field ProtocoloCancelamentoInutilizacao string
  field ProtocoloCarga Integer
  field ProtocolosDePedidos ArrayOfint items int
  field Recebedor Pessoa2
  field Remetente Pessoa2
  field SFCSacado string
  field Serie Integer
  field SituacaoCTeSefaz SituacaoCTeSefaz
  field StatusMDFeVinculado StatusMDFe
  field TipoCTE TipoCTE
  field TipoDocumentoFiscal string
  field TipoIcms string
  field TipoModal TipoModal
  field TipoOperacao TipoOperacao2
  field TipoServico TipoServico
  field TipoTomador TipoTomador
  field Tomador Pessoa2
  field TransportadoraEmitente Empresa2
  field ValorBaseIcms TXSDecimal
  field ValorBaseIcmsDestinatario TXSDecimal
  field ValorBaseIcmsPobreza TXSDecimal
  field ValorBaseIcmsRemetente TXSDecimal
  field ValorFrete FreteValor2
  field ValorIcmsDestinatario TXSDecimal
  field ValorIcmsPobreza TXSDecimal
  field ValorIcmsReduzido TXSDecimal
  field ValorIcmsRemetente TXSDecimal
  field ValorIss TXSDecimal
  field ValorReducao TXSDecimal
  field ValorTaxaFeeder TXSDecimal
  field ValorTotalMercadoria TXSDecimal
  field Veiculo Veiculo2
  field VersaoCTE string
  field XML string
  field XMLAutorizacao string
  field XMLCancelamento string
use ContaContabil2
class Equipamento2 xml Equipamento ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.Frota elem Equipamento
  field AnoFabricacao Integer
  field AnoModelo Integer
  field Ativo Boolean
  field CapacidadeTanque TXSDecimal
  field CentroResultado CentroResultado4
  field Chassi string
  field Codigo Integer
  field Cor string
  field DataAquisicao string
  field Descricao string
  field Hodometro TXSDecimal
  field Horimetro TXSDecimal
  field Marca string
  field Modelo string
  field Numero string
  field Renavan string
  field Segmento string
class Proprietario2 xml Proprietario ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.Frota elem Proprietario
  field CIOT string
  field FornecedorValePedagio Pessoa2
  field NumeroCompraValePedagio string
  field ResponsavelValePedagio Pessoa2
  field TipoTACVeiculo TipoProprietarioVeiculo
  field TransportadorTerceiro Empresa2
  field ValorValePedagio TXSDecimal
class Veiculo2 xml Veiculo ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.Frota elem Veiculo
  field Anexos ArrayOfAnexo items Anexo
  field AnoFabricacao Integer
  field AnoModelo Integer
  field Ativo Boolean
  field CapacidadeKG Integer
  field CapacidadeM3 Integer
  field CapacidadeMaximaTanque TXSDecimal
  field CentroResultado CentroResultado4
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
  field Transportador Empresa2
  field UF string
  field ValorContainerAverbacao TXSDecimal
  field XCampo string
  field XTexto string
class ModalRodoviario2 xml ModalRodoviario ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.CTe elem ModalRodoviario
  field CIOT string
  field DataEntrega string
  field Lotacao Boolean
  field Motoristas ArrayOfMotorista2 items Motorista
  field RNTRC string
  field Veiculos ArrayOfVeiculo items Veiculo
class CentroResultado4 xml CentroResultado ns http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.Financeiro elem CentroResultado2
  field Codigo Integer
  field Descricao string
class RetornoOfPaginacaoOfCTeComplementarpIzbOyUQ51p1vPsU2 xml RetornoOfPaginacaoOfCTeComplementarpIzbOyUQ51p1vPsU ns http://schemas.datacontract.org/2004/07/VUZ.WebService elem RetornoOfPaginacaoOfCTeComplementarpIzbOyUQ51p1vPsU
  field CodigoMensagem Integer
  field DataRetorno string
  field Mensagem string
  field Objeto PaginacaoOfCTeComplementarpIzbOyUQ2
  field Status Boolean
class RetornoOfPaginacaoOfCTepIzbOyUQ51p1vPsU2 xml RetornoOfPaginacaoOfCTepIzbOyUQ51p1vPsU ns http://schemas.datacontract.org/2004/07/VUZ.WebService elem RetornoOfPaginacaoOfCTepIzbOyUQ51p1vPsU
  field CodigoMensagem Integer
  field DataRetorno string
  field Mensagem string
  field Objeto PaginacaoOfCTepIzbOyUQ2
  field Status Boolean
class RetornoOfPaginacaoOfCTeAverbacaopIzbOyUQ51p1vPsU2 xml RetornoOfPaginacaoOfCTeAverbacaopIzbOyUQ51p1vPsU ns http://schemas.datacontract.org/2004/07/VUZ.WebService elem RetornoOfPaginacaoOfCTeAverbacaopIzbOyUQ51p1vPsU
  field CodigoMensagem Integer
  field DataRetorno string
  field Mensagem string
  field Objeto PaginacaoOfCTeAverbacaopIzbOyUQ2
  field Status Boolean
class RetornoOfPaginacaoOfCTeFaturapIzbOyUQ51p1vPsU2 xml RetornoOfPaginacaoOfCTeFaturapIzbOyUQ51p1vPsU ns http://schemas.datacontract.org/2004/07/VUZ.WebService elem RetornoOfPaginacaoOfCTeFaturapIzbOyUQ51p1vPsU
  field CodigoMensagem Integer
  field DataRetorno string
  field Mensagem string
  field Objeto PaginacaoOfCTeFaturapIzbOyUQ2
  field Status Boolean
class RetornoOfDocumentosCTepIzbOyUQ2 xml RetornoOfDocumentosCTepIzbOyUQ ns http://schemas.datacontract.org/2004/07/VUZ.WebService elem RetornoOfDocumentosCTepIzbOyUQ
  field CodigoMensagem Integer
  field DataRetorno string
  field Mensagem string
  field Objeto DocumentosCTe2
  field Status Boolean
class RetornoOfFaturasCTepIzbOyUQ2 xml RetornoOfFaturasCTepIzbOyUQ ns http://schemas.datacontract.org/2004/07/VUZ.WebService elem RetornoOfFaturasCTepIzbOyUQ
  field CodigoMensagem Integer
  field DataRetorno string
  field Mensagem string
  field Objeto FaturasCTe2
  field Status Boolean
use RetornoOfPaginacaoOfint51p1vPsU2
class RetornoOfCTepIzbOyUQ2 xml RetornoOfCTepIzbOyUQ ns http://schemas.datacontract.org/2004/07/VUZ.WebService elem RetornoOfCTepIzbOyUQ
  field CodigoMensagem Integer
  field DataRetorno string
  field Mensagem string
  field Objeto CTe4
  field Status Boolean
class RetornoOfPaginacaoOfTitulopIzbOyUQ51p1vPsU2 xml RetornoOfPaginacaoOfTitulopIzbOyUQ51p1vPsU ns http://schemas.datacontract.org/2004/07/VUZ.WebService elem RetornoOfPaginacaoOfTitulopIzbOyUQ51p1vPsU
  field CodigoMensagem Integer
  field DataRetorno string
  field Mensagem string
  field Objeto PaginacaoOfTitulopIzbOyUQ2
  field Status Boolean
class RetornoOfArrayOfSituacaoCTepIzbOyUQ2 xml RetornoOfArrayOfSituacaoCTepIzbOyUQ ns http://schemas.datacontract.org/2004/07/VUZ.WebService elem RetornoOfArrayOfSituacaoCTepIzbOyUQ
  field CodigoMensagem Integer
  field DataRetorno string
  field Mensagem string
  field Objeto ArrayOfSituacaoCTe items SituacaoCTe
  field Status Boolean
class RetornoOfCTe_S2VakUsz2 xml RetornoOfCTe_S2VakUsz ns http://schemas.datacontract.org/2004/07/VUZ.WebService elem RetornoOfCTe_S2VakUsz
  field CodigoMensagem Integer
  field DataRetorno string
  field Mensagem string
  field Objeto CTe3
  field Status Boolean
class PaginacaoOfCTepIzbOyUQ2 xml PaginacaoOfCTepIzbOyUQ ns http://schemas.datacontract.org/2004/07/VUZ.WebService elem PaginacaoOfCTepIzbOyUQ
  field Itens ArrayOfCTe items CTe
  field NumeroTotalDeRegistro Integer
class PaginacaoOfCTeComplementarpIzbOyUQ2 xml PaginacaoOfCTeComplementarpIzbOyUQ ns http://schemas.datacontract.org/2004/07/VUZ.WebService elem PaginacaoOfCTeComplementarpIzbOyUQ
  field Itens ArrayOfCTeComplementar items CTeComplementar
  field NumeroTotalDeRegistro Integer
class PaginacaoOfCTeAverbacaopIzbOyUQ2 xml PaginacaoOfCTeAverbacaopIzbOyUQ ns http://schemas.datacontract.org/2004/07/VUZ.WebService elem PaginacaoOfCTeAverbacaopIzbOyUQ
  field Itens ArrayOfCTeAverbacao items CTeAverbacao
  field NumeroTotalDeRegistro Integer
class PaginacaoOfCTeFaturapIzbOyUQ2 xml PaginacaoOfCTeFaturapIzbOyUQ ns http://schemas.datacontract.org/2004/07/VUZ.WebService elem PaginacaoOfCTeFaturapIzbOyUQ
  field Itens ArrayOfCTeFatura items CTeFatura
  field NumeroTotalDeRegistro Integer
class PaginacaoOfTitulopIzbOyUQ2 xml PaginacaoOfTitulopIzbOyUQ ns http://schemas.datacontract.org/2004/07/VUZ.WebService elem PaginacaoOfTitulopIzbOyUQ
  field Itens ArrayOfTitulo items Titulo
  field NumeroTotalDeRegistro Integer
use PaginacaoOfint2
use DadosBancarios2
use MesoRegiao2
use Localidade2
use Regiao2
use Pais2
use RetornoOfboolean2
use RetornoOfstring2
use EnderecoDadosComplementares2
use Endereco2
use Pessoa2
use Anexo2
use TipoOperacao2
use Schedule2
use TipoContainer2
use DivisaoCapacidadeModeloVeicular2
use ModeloVeicular2
use TerminalPorto2
use Viagem2
use Navio2
use Container2
use MotoristaContato2
use ICMS2
use Certificado2
use Banco2
use GrupoPessoa2
use TipoComunicacaoRastreador2
use Marca2
use TecnologiaRastreador2
use SegmentoVeiculo2
use Modelo2
use ComponenteAdicional2
use Componente2
use FreteValor2
use ISS2
)";

// The operations in declared order: parameters as name:type, then the result.
const char* const operations = R"(
    BuscarAverbacaoCTes protocolo:Protocolos2 tipoDocumentoRetorno:TipoDocumentoRetorno inicio:Integer limite:Integer -> RetornoOfPaginacaoOfCTeAverbacaopIzbOyUQ51p1vPsU2
    BuscarCTes protocolo:Protocolos2 tipoDocumentoRetorno:TipoDocumentoRetorno inicio:Integer limite:Integer -> RetornoOfPaginacaoOfCTepIzbOyUQ51p1vPsU2
    BuscarCTesTk protocolo:Protocolos2 tipoDocumentoRetorno:TipoDocumentoRetorno token:string inicio:Integer limite:Integer -> RetornoOfPaginacaoOfCTepIzbOyUQ51p1vPsU2
    BuscarCTesPorCarga protocoloIntegracaoCarga:Integer tipoDocumentoRetorno:TipoDocumentoRetorno inicio:Integer limite:Integer -> RetornoOfPaginacaoOfCTepIzbOyUQ51p1vPsU2
    BuscarCTesPorOcorrencia protocoloIntegracaoOcorrencia:Integer tipoDocumentoRetorno:TipoDocumentoRetorno inicio:Integer limite:Integer -> RetornoOfPaginacaoOfCTepIzbOyUQ51p1vPsU2
    BuscarCTesPorBoleto nossoNumeroBoleto:string numeroBanco:string tipoDocumentoRetorno:TipoDocumentoRetorno inicio:Integer limite:Integer -> RetornoOfPaginacaoOfCTepIzbOyUQ51p1vPsU2
    BuscarCTesPorPeriodo dataInicial:string dataFinal:string tipoDocumentoRetorno:TipoDocumentoRetorno inicio:Integer limite:Integer codigoTipoOperacao:string situacao:string -> RetornoOfPaginacaoOfCTepIzbOyUQ51p1vPsU2
    BuscarCTesPorPeriodoTk dataInicial:string dataFinal:string tipoDocumentoRetorno:TipoDocumentoRetorno inicio:Integer limite:Integer codigoTipoOperacao:string situacao:string token:string -> RetornoOfPaginacaoOfCTepIzbOyUQ51p1vPsU2
    BuscarCTesComplementaresAguardandoIntegracao tipoDocumentoRetorno:TipoDocumentoRetorno codificarUTF8:string inicio:Integer limite:Integer -> RetornoOfPaginacaoOfCTeComplementarpIzbOyUQ51p1vPsU2
    ConfirmarIntegracaoCTeComplementar protocoloCTe:Integer -> RetornoOfboolean2
    GerarCCe camposCCe:CamposCCe2 protocoloCTe:Integer -> RetornoOfboolean2
    EnviarCCe cce:CCe2 -> RetornoOfboolean2
    ConfirmarRecebimentoCancelamentoCTeComplementar protocoloCTe:Integer -> RetornoOfboolean2
    BuscarCTePorProtocolo protocoloCTe:Integer tipoDocumentoRetorno:TipoDocumentoRetorno -> RetornoOfCTepIzbOyUQ2
    InformarPrevisaoPagamentoCTe protocoloCTe:Integer dataPrevisaoPagamento:string observacao:string -> RetornoOfboolean2
    ConfirmarPagamentoCTe protocoloCTe:Integer dataPagamento:string observacao:string -> RetornoOfboolean2
    BuscarProtocoloCTesCanceladosAguardandoConfirmacaoConsulta inicio:Integer limite:Integer -> RetornoOfPaginacaoOfint51p1vPsU2
    BuscarTitulosPorPeriodo inicio:Integer limite:Integer dataInicial:string dataFinal:string -> RetornoOfPaginacaoOfTitulopIzbOyUQ51p1vPsU2
    BuscarCTeCanceladoPorProtocolo protocoloCTe:Integer statusCTe:string -> RetornoOfCTepIzbOyUQ2
    ConfirmarConsultaCTeCancelado protocoloCTe:Integer -> RetornoOfboolean2
    BuscarOutrosDocsPorPeriodo dataInicial:string dataFinal:string tipoDocumentoRetorno:TipoDocumentoRetorno inicio:Integer limite:Integer -> RetornoOfPaginacaoOfCTepIzbOyUQ51p1vPsU2
    BuscarFaturaCTes protocolo:Protocolos2 tipoDocumentoRetorno:TipoDocumentoRetorno inicio:Integer limite:Integer -> RetornoOfPaginacaoOfCTeFaturapIzbOyUQ51p1vPsU2
    QuitarTituloCTe codigoTitulo:Integer dataPagamento:string observacao:string valorAcrescimo:TXSDecimal valorDesconto:TXSDecimal -> RetornoOfboolean2
    BuscarFaturasCTePorProtocolo protocoloCTe:Integer -> RetornoOfFaturasCTepIzbOyUQ2
    BuscarNotaFiscal chaveNFe:string -> RetornoOfDocumentosCTepIzbOyUQ2
    BuscarCTesFaturadosPendenteDeIntegracao inicio:Integer limite:Integer -> RetornoOfPaginacaoOfint51p1vPsU2
    ConfirmarIntegracaoCTeFaturado protocoloCTe:Integer -> RetornoOfboolean2
    VerificarSituacaoCTe chavesCTe:ArrayOfstring -> RetornoOfArrayOfSituacaoCTepIzbOyUQ2
    EnviarArquivoXMLCTe arquivo:StreamBody -> RetornoOfstring2
    AnularCTe protocoloCTe:Integer dataEventoDesacordo:string valorCTeSustituicao:TXSDecimal cnpjTomador:string observacaoCTeAnulacao:string observacaoCTeSustituicao:string -> RetornoOfboolean2
    IntegrarDadosCTesAnteriores protocolo:Protocolos2 Ctes:ArrayOfCTe2 -> RetornoOfboolean2
    IntegrarCTesAnteriores protocolo:Protocolos2 TokensXMLCtes:ArrayOfTokenCte -> RetornoOfboolean2
    ReemitirCTesRejeitados protocoloCarga:Integer -> RetornoOfboolean2
    RetornarIntegracaoPagamento retornoIntegracaoPagamento:RetornoIntegracaoPagamento2 -> RetornoOfboolean2
    BuscarCTePorChave chaveCTe:string -> RetornoOfCTe_S2VakUsz2
    EnviarCTeAnterior cte:CTe3 numeroCarga:string numeroBooking:string numeroOS:string -> RetornoOfboolean2
    EnviarDadosAverbacao dadosAverbacao:DadosAverbacao2 numeroCarga:string numeroBooking:string numeroOS:string -> RetornoOfboolean2
    BuscarDadosAverbacao chaveCTe:string -> RetornoOfArrayOfDadosAverbacao_S2VakUsz2
    SalvarDadosDoMercante dadosDoMercante:DadosDoMercante2 -> RetornoOfboolean2
    IntegrarDadosCTeAnteriores dadosCtes:DadosCTes2 -> RetornoOfboolean2
    RealizarAnulacaoGerencial requestAnulacao:RequestAnulacaoGerencial2 -> RetornoOfboolean2
    EnviarCTe cte:CTe3 protocoloCarga:Integer -> RetornoOfboolean2
)";

}  // namespace

// Runs as the WSCTe row of the start-up table, after the invoice service and before the manifest
// one. It has no check of its own against a second call: the guard in that row is what keeps the
// registrations from being repeated while the library stays started. The row has no release, so
// nothing here is undone at shut-down. Exceptions are not caught either; one thrown here leaves
// IniciaServicos and the units below this row do not start. The schema is loaded first, so text
// that fails to load stops the unit before its port or any of its types is registered.
void RegistraWSCTe() {
    // Several classes share an XML name and differ by the digit in their own. CTe3 and CTe4 are
    // both CTe on the wire but in different namespaces and with different fields: ArrayOfCTe holds
    // CTe4, while ArrayOfCTe2, whose XML name is also ArrayOfCTe, holds CTe3. Picking the wrong
    // digit in a field still names a declared type, so it shows only in the XML. Lines may name a
    // type that is declared further down, as ArrayOfCampoCCe does with CampoCCe2. A "use" line
    // draws on text that other services share; to change a type for this service alone, write its
    // declaration here in place of that line.
    const Schema& schema = LoadKept(table);
    // Integers and decimals travel unregistered; the document-type
    // enumeration and the byte stream carry their namespace without flags.
    auto rule = [&schema](const std::string& type) -> ParamRule {
        // The three parts of a rule are whether the type is registered, the attributes it carries
        // and its flags. For BuscarCTePorProtocolo, protocoloCTe is an Integer and stops here with
        // false, no attributes and 0; tipoDocumentoRetorno reaches the enumeration case; the name
        // RetornoOfCTepIzbOyUQ2 falls through to the last return. Only these two built-in types
        // and string have a case of their own. No operation names Boolean or TXSDateTime directly,
        // they occur only as fields; an operation that did would reach the last return and be
        // treated as a type of the table, so settle its case here first.
        if (type == "Integer" || type == "TXSDecimal") return {false, {}, 0};
        // A plain string is registered but is no type of the table, so it has no namespace to
        // carry and its attributes stay empty. It keeps the same flag value as the classes and
        // arrays, unlike the numbers above. Dates pass through here as well, since the operations
        // declare them as text: ConfirmarPagamentoCTe takes dataPagamento as a string, and its
        // format is not checked at this level. An array of strings does not match this test,
        // because the comparison is on the whole name: ArrayOfstring goes to the last return.
        if (type == "string") return {true, {}, 4};
        // StreamBody is tested by name because it is not an enumeration and FindEnum would not
        // pick it out; without that test it would take the flags of an ordinary class. It is used
        // by EnviarArquivoXMLCTe for the uploaded file. Enumerations are recognised through the
        // schema instead, so one newly used as a parameter is covered without touching this line,
        // provided the table declares it. At present TipoDocumentoRetorno is the only one the
        // operations name. This case must stay above the last return, which accepts whatever
        // reaches it.
        if (type == "StreamBody" || schema.FindEnum(type)) return {true, TypeAttributes(schema, type, false), 0};
        // Everything left is taken to be a class or an array of the table: Protocolos2,
        // ArrayOfTokenCte, ArrayOfstring and each result type of the operations arrive here. There
        // is no test for that, so a misspelt name is not told apart at this point and goes on to
        // TypeAttributes like a correct one. The call leaves out the third argument that the case
        // above sets to false, so the two kinds of type do not get their attributes in the same
        // way; keep that difference when merging or reordering the cases.
        return {true, TypeAttributes(schema, type), 4};
    };
    // The same operations text is handed over twice, once for the declared list and once for the
    // platform's, so an operation is added, renamed or moved in one place and both follow.
    // Parameter names are part of that text and keep their exact case, as in Ctes and
    // TokensXMLCtes. The action template ends in %operationName%, which the operation's name
    // replaces: GerarCCe gets an action ending in ICTe/GerarCCe, so renaming an operation also
    // changes the action sent. The namespace passed last is the one carried by the RetornoOf
    // classes spelled out in the type table; the two must be changed together.
    RegisterPort({"ICTe", "{34419398-8DEB-8BCA-3692-08ABF2F5E622}", "http://tempuri.org/", "utf-8",
                  "http://tempuri.org/ICTe/%operationName%", true, DeclaredOperations(operations)},
                 PlatformOperations(operations, rule, "http://schemas.datacontract.org/2004/07/VUZ.WebService"));
    // Its order is free but for each class's item names following it at once
    // and a class with fields coming before its element class.
    RegisterTypes(schema, DeclaredTypes(schema));
}

}  // namespace services::cte
