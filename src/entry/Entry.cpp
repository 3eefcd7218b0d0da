/*
 * Turns the platform's attach and detach reasons into Load and Unload; any other number does
 * nothing.
 */
#include "entry/Entry.h"

#include "entry/Lifecycle.h"

void OnLibraryNotification(unsigned long reason)
{
    switch (static_cast<LibraryNotification>(reason)) {
    case LibraryNotification::ProcessAttach:
        Load();
        break;
    case LibraryNotification::ProcessDetach:
        Unload();
        break;
    default:
        break;
    }
}
