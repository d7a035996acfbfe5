/*
 * Hands TSingleScreen this screen's exit texts and MemoNewLine as its Enter style.
 */
#include "framework/C_Single_Form5.h"

namespace framework {

TF_Single_Form5::TF_Single_Form5(std::string className)
    : TSingleScreen(std::move(className), "Fechar a tela", "&Sair", EnterStyle::MemoNewLine) {}

}  // namespace framework
