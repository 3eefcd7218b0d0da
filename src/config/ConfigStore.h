#pragma once

#include "config/ConfigSnapshot.h"

#include <memory>

// The config document in force. A read that succeeds publishes a new snapshot in
// one step; a hook reads through a ConfigReader, which sees one snapshot whole
// for the length of its call, the old one or the new one, never a mix.
void PublishConfig(std::shared_ptr<const ConfigSnapshot> snapshot);

// Pins the snapshot in force for one hook call. Each thread keeps the snapshot
// it last saw and checks it against a generation counter, so a call costs one
// atomic load while nothing is reloaded and threads never write a shared line.
class ConfigReader {
public:
    ConfigReader();
    ~ConfigReader();
    ConfigReader(const ConfigReader&) = delete;
    ConfigReader& operator=(const ConfigReader&) = delete;

    const ConfigSnapshot& operator*() const { return *snapshot; }
    const ConfigSnapshot* operator->() const { return snapshot; }

private:
    const ConfigSnapshot* snapshot;
};
