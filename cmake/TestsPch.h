// Precompiled for every test program: GoogleTest and the platform's
// database and screen headers are in most tests and take the longest to
// parse.
#pragma once
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/db/TDatabase.h"
#include "platform/db/TQuery.h"
#include "platform/ui/Application.h"
#include "platform/ui/Component.h"
#include "platform/ui/Dialogs.h"
