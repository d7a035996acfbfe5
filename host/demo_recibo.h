#pragma once
// The demo of a write-off without bank movement and its receipt.
#include <filesystem>

#include "library/Exports.h"
#include "platform/db/Connection.h"
#include "platform/ui/Dialogs.h"

// A demo title of its own, written off on the settlement screen by a
// scripted user; the receipt offered afterwards is printed from its preview
// to a PDF in the demo's report folder, and its path printed.
void runReceiptDemo(decltype(&ex_pagamento_titulo) pagamentoTitulo, decltype(&torvo_setup_dialogs) setupDialogs,
                    platform::ui::IDialogService& hostDialogs, platform::db::IConnection& conn,
                    const std::filesystem::path& dir);
