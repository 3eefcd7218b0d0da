#pragma once

// The library's attach and detach notifications, as the operating system
// delivers them; each platform's entry forwards its reason here.
enum class LibraryNotification { ProcessDetach = 0, ProcessAttach = 1, ThreadAttach = 2, ThreadDetach = 3 };

// Runs Load on attach and Unload on detach; thread notifications do nothing.
// An exception from Load leaves this function unchanged.
void OnLibraryNotification(unsigned long reason);
