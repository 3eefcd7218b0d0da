#pragma once

#include "support/PluginFolder.h"

#include "PluginLoader.h"

#include <gtest/gtest.h>

// A fresh stand-in host with its own plug-in folder, into which a test attaches
// the real plug-in library.
class AttachedPluginTest : public ::testing::Test {
protected:
    AttachedPluginTest();
    ~AttachedPluginTest() override;

    // Attaches the plug-in; an exception from its attach reaches the test.
    void Attach();
    void Detach();
    // Calls the library's entry directly with `reason`, as Windows would.
    int CallEntry(unsigned long reason);

    PluginFolder folder;
    Standin::PluginLoader loader;
};
