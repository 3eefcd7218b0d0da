#pragma once

// Sets the plug-in up when its library is attached: logger, configuration,
// commands, hooks. A configuration that cannot be read is logged and thrown on,
// and then nothing is registered.
void Load();

// Takes away every command and hook that Load registered, and nothing else:
// after a failed Load, nothing.
void Unload();
