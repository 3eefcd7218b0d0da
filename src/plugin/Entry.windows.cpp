// Windows calls DllMain when it attaches the library to the process and when it
// detaches it, after the statics are constructed and before they are destroyed.
#if defined(_WIN32)
#include "plugin/Entry.h"

#include <windows.h>

extern "C" BOOL WINAPI DllMain(HINSTANCE /*instance*/, DWORD reason, LPVOID /*reserved*/)
{
    OnLibraryNotification(reason);
    return TRUE;
}
#endif
