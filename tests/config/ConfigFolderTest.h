#pragma once

#include "support/PluginFolder.h"

#include "Standin.h"
#include "config/ReadConfig.h"

#include <gtest/gtest.h>

#include <exception>
#include <optional>
#include <string>

// A fresh stand-in whose framework directory is a plug-in folder of the test's
// own, for the tests that write config.json there and read it.
class ConfigFolderTest : public ::testing::Test {
protected:
    ConfigFolderTest()
    {
        Standin::Reset();
        Standin::SetCurrentDir(folder.Root().string());
    }

    // Reads config.json; the exception's text, or nullopt when it succeeded.
    static std::optional<std::string> Read()
    {
        try {
            ReadConfig();
            return std::nullopt;
        } catch (const std::exception& error) {
            return std::string(error.what());
        }
    }

    PluginFolder folder;
};
