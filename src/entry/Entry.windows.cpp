// Windows calls DllMain when it attaches the library to the process and when it
// detaches it, after the statics are constructed and before they are destroyed.
#if defined(_WIN32)
#include "entry/Entry.h"

#include <windows.h>

// A failed attach is answered with FALSE, the loader's own signal for it: the
// loader then delivers the detach (Unload takes away what Load registered before
// it failed), unloads the library, and LoadLibrary fails with
// ERROR_DLL_INIT_FAILED. An exception let out here would cross the loader's
// frames: under Wine it escapes past the loader's handler to LoadLibrary's
// caller and leaves the loader lock held and the library half loaded, with no
// detach ever delivered.
extern "C" BOOL WINAPI DllMain(HINSTANCE /*instance*/, DWORD reason, LPVOID /*reserved*/)
{
    try {
        OnLibraryNotification(reason);
    } catch (...) {
        return FALSE;
    }
    return TRUE;
}
#endif
